// Price texts. Prices are compared as their "%f" texts (six decimals); these
// helpers do that formatting and the reverse reading without depending on the
// process locale, which a GUI toolkit may have changed.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillmark {

// A price printed as "%f" would print it.
class PriceText {
public:
    explicit PriceText(double price);
    std::string_view view() const { return {buffer_.data(), length_}; }
    bool operator==(const PriceText& other) const { return view() == other.view(); }

private:
    // "%f" of the largest double has 309 integer digits.
    std::array<char, 330> buffer_{};
    std::size_t length_ = 0;
};

std::string FormatPrice(double price);

// Whether two prices print as the same "%f" text, mostly without printing
// them: away from the halfway points between texts, and for prices below a
// million, rounding the price in millionths decides it.
bool PrintAlike(double a, double b);

// Reads the longest leading decimal number the way atof does (leading white
// space skipped, optional sign); 0 when the text does not start with one.
double ParsePrice(std::string_view text);

// The first n characters of text, or all of it when it is shorter.
std::string_view Leading(std::string_view text, int n);

}  // namespace quillmark
