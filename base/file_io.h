// Whole-file reads and writes for the program's own files. A write never
// leaves a half-written file: it goes to a temporary file in the same folder,
// which replaces the old file only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "large_memory.h"

namespace quillmark {

// The file's bytes, at most maxBytes of them; nothing when it cannot be
// opened or read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(
    const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// The same into `bytes`, whose memory serves again when one buffer reads
// file after file; false when the file cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// A buffer for big files, read one after the other.
using LargeBytes = std::vector<std::uint8_t, LargeBufferAllocator<std::uint8_t>>;
// The whole file into `bytes`, read straight into the buffer, whose memory
// serves again for the next file; false when it cannot be opened or read,
// with errno telling why.
bool ReadWholeFile(const std::string& path, LargeBytes& bytes);

// Replaces the file whole; false (and the old file untouched) on any failure,
// with the system's reason in `reason` when asked for. The new file keeps the
// old one's permissions (and owner, where the process may give it); a
// symbolic link stays and its target is replaced.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* reason = nullptr);
bool WriteFileAtomically(const std::string& path, std::string_view text,
                         std::string* reason = nullptr);
// The same without waiting for the disk: readers still see the old contents
// or the new, never a part, but a power cut may lose the change. For files
// that are rewritten every few moments and stale soon after.
bool WriteFileAtomicallyUnsynced(const std::string& path, std::string_view text,
                                 std::string* reason = nullptr);
// For a file replaced many times a second (a price file): one sync, of the
// contents before the rename, so that a power cut leaves the old file or the
// new one, never an empty one; the rename itself is not waited for, since a
// newer file follows in a moment. No scan of the folder either: call
// RemoveStaleTemporaryFiles once before the first write.
bool WriteFileAtomicallyOften(const std::string& path, std::string_view text,
                              std::string* reason = nullptr);
// Removes the temporary files that writes of `path` killed before their
// rename left behind, once they are too old to belong to a write in progress.
void RemoveStaleTemporaryFiles(const std::string& path);

// Joins a folder and a name; a name alone when the folder is empty.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace quillmark
