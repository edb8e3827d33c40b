// a * b / c with a 64-bit intermediate, rounded to the nearest integer with
// halves away from zero: the arithmetic of page sizes and dialog units.
#pragma once

#include <cstdint>
#include <limits>

namespace quillmark {

// -1 when c is 0 or the result does not fit an int, as the platform's own
// conversion answers.
constexpr int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -std::int64_t{c} : c;
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    const std::int64_t result = (product < 0) != (c < 0) ? -quotient : quotient;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

static_assert(MulDiv(5, 1, 2) == 3 && MulDiv(-5, 1, 2) == -3 && MulDiv(7, 1, -2) == -4);
static_assert(MulDiv(1000, 96, 100) == 960 && MulDiv(1, 1, 0) == -1);

}  // namespace quillmark
