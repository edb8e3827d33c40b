// The variant types a property can hold and how each is stored after its
// type field. A type outside this list is refused: its size is unknown, so
// nothing after it could be found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quillmark::vt {

inline constexpr std::uint32_t kEmpty = 0;
inline constexpr std::uint32_t kI2 = 2;
inline constexpr std::uint32_t kI4 = 3;
inline constexpr std::uint32_t kR4 = 4;
inline constexpr std::uint32_t kR8 = 5;
inline constexpr std::uint32_t kCurrency = 6;
inline constexpr std::uint32_t kDate = 7;
inline constexpr std::uint32_t kBstr = 8;
inline constexpr std::uint32_t kBool = 11;
inline constexpr std::uint32_t kVariant = 12;
inline constexpr std::uint32_t kI8 = 20;
inline constexpr std::uint32_t kLpstr = 30;
inline constexpr std::uint32_t kLpwstr = 31;
inline constexpr std::uint32_t kFileTime = 64;
inline constexpr std::uint32_t kBlob = 65;
inline constexpr std::uint32_t kClipboardData = 71;
inline constexpr std::uint32_t kClassId = 72;
// Added to an element type: a 32-bit count, then that many elements.
inline constexpr std::uint32_t kVector = 0x1000;

enum class Storage {
    Fixed,    // `size` bytes
    Counted,  // a 32-bit length n, then n bytes
    Wide,     // a 32-bit length n, then 2 x n bytes
};

struct Layout {
    Storage storage;
    std::size_t size;  // for Fixed
};

// How a value of a type without the vector flag is stored; none for a
// refused type.
std::optional<Layout> LayoutOf(std::uint32_t type);

inline bool IsStringType(std::uint32_t type) {
    return type == kBstr || type == kLpstr;
}

}  // namespace quillmark::vt
