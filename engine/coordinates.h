// Chart coordinates are 32-bit page units. A chart opened from a damaged
// history can hold points anywhere in that range, so arithmetic on them is
// done in 64 bits and a coordinate never wraps around: it stops at the edge.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillmark {

constexpr std::int32_t ClampCoordinate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// v moved by d.
constexpr std::int32_t Offset(std::int32_t v, std::int64_t d) {
    return ClampCoordinate(v + d);
}

// The distance between two coordinates.
constexpr std::int64_t Gap(std::int32_t a, std::int32_t b) {
    return a > b ? std::int64_t{a} - b : std::int64_t{b} - a;
}

}  // namespace quillmark
