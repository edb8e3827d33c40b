#include "price_text.h"

#include <charconv>
#include <system_error>

namespace quillmark {

PriceText::PriceText(double price) {
    const auto result = std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), price,
                                      std::chars_format::fixed, 6);
    length_ = result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - buffer_.data()) : 0;
}

std::string FormatPrice(double price) {
    return std::string(PriceText(price).view());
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
