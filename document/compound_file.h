// Compound files read into and written from our tree of streams and
// storages. libgsf does the work; no other file of the program sees it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "compound_storage.h"

namespace quillmark {

// No stream of ours comes near this; a larger one is damage, not data.
inline constexpr std::size_t kMaxCompoundStreamBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxCompoundFileBytes = std::size_t{512} << 20;
// Deeper nesting than any embedded object needs.
inline constexpr int kMaxCompoundDepth = 32;

// The root storage of a compound file; throws DocumentError when the bytes
// are no compound file or a damaged one.
CompoundStorage ParseCompoundFile(std::span<const std::uint8_t> bytes);
// As ParseCompoundFile, for a file; the error names the file.
CompoundStorage ReadCompoundFile(const std::string& path);

// The tree as the bytes of a compound file; throws DocumentError for a name
// a compound file cannot hold.
std::vector<std::uint8_t> EncodeCompoundFile(const CompoundStorage& root);
// Replaces the file whole through a temporary file beside it; on any failure
// the old file stays as it was and DocumentError says why.
void WriteCompoundFile(const std::string& path, const CompoundStorage& root);

}  // namespace quillmark
