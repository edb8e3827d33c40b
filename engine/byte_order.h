// Little-endian field access for the program's binary files, independent of
// the host's byte order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace quillmark {

// Writes the sizeof(T) bytes of value lowest byte first; out must have room for them. The 16-bit
// value 0x1234 becomes 34 12.
template <typename T>
void StoreLE(std::uint8_t* out, T value) {
    static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
    using U = std::make_unsigned_t<
        std::conditional_t<std::is_floating_point_v<T>,
                           std::conditional_t<sizeof(T) == 8, std::int64_t, std::int32_t>, T>>;
    // Shifting needs an integer, so a float's bit pattern is carried over unchanged.
    const U bits = std::bit_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <typename T>
T LoadLE(const std::uint8_t* in) {
    static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
    using U = std::make_unsigned_t<
        std::conditional_t<std::is_floating_point_v<T>,
                           std::conditional_t<sizeof(T) == 8, std::int64_t, std::int32_t>, T>>;
    U bits = 0;
    // The byte is widened to U first: promoted to int alone, it could not be shifted by the 32 or
    // more bits an 8-byte type needs.
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(U{in[i]} << (8 * i));
    return std::bit_cast<T>(bits);
}

}  // namespace quillmark
