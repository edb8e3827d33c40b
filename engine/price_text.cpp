#include "price_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

namespace quillmark {

namespace {
// The millionths a price prints as, when arithmetic can tell: below a million
// the product a * 1e6 is off by less than 2e-4, so a fraction that is not
// within 1e-3 of one half rounds as the exact value does.
std::optional<double> Millionths(double price) {
    if (!(std::fabs(price) < 1e6)) return std::nullopt;  // also NaN
    const double scaled = price * 1e6;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-3) return std::nullopt;
    return fraction > 0.5 ? whole + 1 : whole;
}
}  // namespace

PriceText::PriceText(double price) {
    char* const first = buffer_.data();
    char* const last = first + buffer_.size();
    const auto millionths = Millionths(price);
    if (!millionths) {
        const auto result = std::to_chars(first, last, price, std::chars_format::fixed, 6);
        length_ = result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - first) : 0;
        return;
    }
    // Printed from the whole number of millionths; a negative price keeps its
    // sign even when it rounds to zero.
    const auto units = static_cast<std::uint64_t>(std::fabs(*millionths));
    char* at = first;
    if (std::signbit(price)) *at++ = '-';
    at = std::to_chars(at, last, units / 1'000'000).ptr;
    *at++ = '.';
    std::uint64_t fraction = units % 1'000'000;
    for (char* digit = at + 5; digit >= at; --digit, fraction /= 10)
        *digit = static_cast<char>('0' + fraction % 10);
    length_ = static_cast<std::size_t>(at + 6 - first);
}

std::string FormatPrice(double price) {
    return std::string(PriceText(price).view());
}

bool PrintAlike(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return PriceText(a) == PriceText(b);
    // A negative price prints its sign, even one that rounds to zero.
    if (std::signbit(a) != std::signbit(b)) return false;
    if (a == b) return true;
    const auto ma = Millionths(a);
    const auto mb = Millionths(b);
    if (ma && mb) return *ma == *mb;
    return PriceText(a) == PriceText(b);
}

double ParsePrice(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A sign must be followed by the number itself.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec != std::errc{} && result.ec != std::errc::result_out_of_range) return 0.0;
    return negative ? -value : value;
}

std::string_view Leading(std::string_view text, int n) {
    return text.substr(0, static_cast<std::size_t>(n));
}

}  // namespace quillmark
