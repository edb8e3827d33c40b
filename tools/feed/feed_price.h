// A received price as the feed writes it: checked, scaled and rounded, and
// held against the instrument kinds the program knows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmark {

struct PriceRules {
    std::optional<int> decimals;  // none: as received, or as few as the value needs
    double scale = 1.0;
};

// The price text to write, or why the input is no price (`error` not empty).
struct PriceResult {
    std::string text;
    std::string error;
};

// From a line or a JSON string: a positive finite decimal number, surrounded
// by blanks at most. Kept as written when neither rounding nor scaling asks
// for a new text and it is plain digits with one point at most.
PriceResult PriceFromText(std::string_view text, const PriceRules& rules);
// From a JSON number.
PriceResult PriceFromNumber(double value, const PriceRules& rules);

// What to tell the user, once, about a price text the program would not read
// as meant; empty when it reads the text as it stands.
std::string PriceTextAdvice(const std::string& text, const PriceRules& rules);

}  // namespace quillmark
