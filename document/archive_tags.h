// The tags of the tagged-object archive that both its writer and its reader
// use. Classes and objects share one index sequence starting at 1.
#pragma once

#include <cstdint>

namespace quillmark::archive_tags {

inline constexpr std::uint16_t kNullTag = 0;
inline constexpr std::uint16_t kNewClassTag = 0xFFFF;
// Bit 15 of a 16-bit tag marks a class index.
inline constexpr std::uint16_t kClassTag = 0x8000;
// An index this large or larger follows as 32 bits, bit 31 marking a class.
inline constexpr std::uint16_t kBigIndexTag = 0x7FFF;
inline constexpr std::uint32_t kBigClassTag = 0x80000000;
inline constexpr std::uint32_t kMaxIndex = 0x7FFFFFFF;
// A count this large or larger follows as 32 bits.
inline constexpr std::uint16_t kBigCountTag = 0xFFFF;

}  // namespace quillmark::archive_tags
