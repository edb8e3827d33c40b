// Compound files read into and written from our tree of streams and
// storages. libgsf does the work; no other file of the program sees it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "compound_directory.h"
#include "compound_storage.h"

namespace quillmark {

// No stream of ours comes near this; a larger one is damage, not data.
inline constexpr std::size_t kMaxCompoundStreamBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxCompoundFileBytes = std::size_t{512} << 20;
// Deeper nesting than any embedded object needs.
inline constexpr int kMaxCompoundDepth = 32;

// What the reader accepts. The writer holds to the same, so that every file
// saved can be opened again.
struct CompoundLimits {
    std::size_t fileBytes = kMaxCompoundFileBytes;
    std::size_t streamBytes = kMaxCompoundStreamBytes;
    std::size_t directoryEntries = kMaxCompoundDirectoryEntries;
    int depth = kMaxCompoundDepth;
};

// The root storage of a compound file; throws DocumentError when the bytes
// are no compound file, a damaged one, or one beyond the limits.
CompoundStorage ParseCompoundFile(std::span<const std::uint8_t> bytes,
                                  const CompoundLimits& limits = {});
// As ParseCompoundFile, for a file; the error names the file.
CompoundStorage ReadCompoundFile(const std::string& path, const CompoundLimits& limits = {});

// The tree as the bytes of a compound file; throws DocumentError for a name
// a compound file cannot hold, or when the file would pass a limit (the
// message names the limit).
std::vector<std::uint8_t> EncodeCompoundFile(const CompoundStorage& root,
                                             const CompoundLimits& limits = {});
// Replaces the file whole through a temporary file beside it; on any failure
// (a limit passed included, found before anything is written) the old file
// stays as it was and DocumentError says why.
void WriteCompoundFile(const std::string& path, const CompoundStorage& root,
                       const CompoundLimits& limits = {});

// "512 MiB" or "1000 bytes", for messages about limits.
std::string SizeText(std::size_t bytes);

}  // namespace quillmark
