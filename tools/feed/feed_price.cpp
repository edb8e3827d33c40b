/*
 * Turns received text or a JSON number into the price text to write, or into an error message.
 * Both entry points share one path that checks the value, scales it, formats it and checks the
 * rounded result again. The advice function works on the finished text: it holds it against the
 * instrument kinds and proposes a --scale or --decimals that would fit.
 */
#include "feed_price.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/instrument.h"

namespace quillmark {

namespace {

constexpr std::size_t kShownChars = 40;
// Digits kept without --decimals: more than any quote carries, fewer than
// the noise of a scaled double.
constexpr int kSignificantDigits = 12;

// Appended piece by piece: GCC 12 at -O3 takes a chain of + for an
// overlapping copy (-Wrestrict).
std::string Shown(std::string_view text) {
    std::string shown = "\"";
    shown += text.substr(0, kShownChars);
    // Text of up to 40 characters is quoted whole; one of 50 shows its first 40, then the count of
    // 50.
    if (text.size() <= kShownChars) return shown += '"';
    shown += "...\" (";
    shown += std::to_string(text.size());
    return shown += " characters)";
}

// Accepts "12" and "0.5", but not ".5", "5.", "-1" or "1e3"; those have to be written anew by
// Format.
bool IsPlainDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !whole.empty() && digits(whole) && digits(fraction) &&
           (point == std::string_view::npos || !fraction.empty());
}

std::string Format(double value, std::optional<int> decimals) {
    int places = 0;
    if (decimals) {
        places = *decimals;
    } else {
        // The value must be positive for the logarithm. 1234.5 has 4 whole digits and gets 8
        // places; 0.00012 counts as -3 and gets 15. From 12 whole digits on, no places are left.
        const int wholeDigits = static_cast<int>(std::floor(std::log10(value))) + 1;
        places = std::clamp(kSignificantDigits - wholeDigits, 0, 17);
    }
    // Room for the largest double, 309 whole digits, with the point and 17 places.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    std::string text = buffer;
    // Zeros go only behind a point, or "100" would shrink to "1". With --decimals they stay, as in
    // "1.50".
    if (!decimals && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

PriceResult Checked(double value, std::string_view shown, const PriceRules& rules) {
    if (!std::isfinite(value)) return {{}, std::string(shown) + " is not a finite number"};
    if (value <= 0) return {{}, std::string(shown) + " is not a positive price"};
    const double scaled = value * rules.scale;
    // Scaling can overflow to infinity or underflow to zero even when the value itself was fine.
    if (!std::isfinite(scaled) || scaled <= 0) {
        return {{}, std::string(shown) + " scaled is out of range"};
    }
    std::string text = Format(scaled, rules.decimals);
    // Rounding can leave nothing: 0.004 with 2 decimals becomes "0.00".
    if (std::strtod(text.c_str(), nullptr) <= 0) {
        return {{}, std::string(shown) + " rounds to " + text + ", no price"};
    }
    return {std::move(text), {}};
}

}  // namespace

PriceResult PriceFromText(std::string_view text, const PriceRules& rules) {
    // The "\r" covers lines that end in CRLF.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {{}, "an empty price"};
    text = text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return {{}, Shown(text) + " is out of range"};
    if (error != std::errc() || end != text.data() + text.size()) {
        return {{}, Shown(text) + " is not a number"};
    }
    PriceResult result = Checked(value, Shown(text), rules);
    // Keeps the digits as received: "1.50" stays so, where Format would give "1.5". Checked has
    // still run first, so its errors stand.
    if (result.error.empty() && !rules.decimals && rules.scale == 1.0 && IsPlainDecimal(text)) {
        result.text = std::string(text);
    }
    return result;
}

// The %g text, six significant digits, serves only the messages; the price is formatted from the
// full value.
PriceResult PriceFromNumber(double value, const PriceRules& rules) {
    char shown[64];
    std::snprintf(shown, sizeof shown, "%g", value);
    return Checked(value, shown, rules);
}

std::string PriceTextAdvice(const std::string& text, const PriceRules& rules) {
    const InstrumentKind kind = KindFromPriceLine(text);
    const double value = std::strtod(text.c_str(), nullptr);
    if (kind == KIND_UNSET) {
        std::string advice = "the price text \"" + text +
                             "\" fits no instrument kind of Quillmark: its first \".\" must stand "
                             "at index 1 to 4 (or it is four digits without a point)";
        // The mildest power of ten that makes it fit, with the text it would give.
        for (int power = 1; power <= 12; ++power) {
            // Shrinking is tried before growing at each power: 0.1, 10, 0.01, 100 and so on. For
            // "123456.78", 0.1 leaves the point at index 5, and 0.01 brings it to 4.
            for (const int sign : {-1, 1}) {
                const double factor = std::pow(10.0, sign * power);
                const std::string scaled = Format(value * factor, rules.decimals);
                if (KindFromPriceLine(scaled) == KIND_UNSET) continue;
                char factorText[32];
                // The text was already scaled, so the factor multiplies the present scale: 0.1 in
                // use and a factor of 0.01 give 0.001. Twelve digits hide the noise of the
                // product.
                std::snprintf(factorText, sizeof factorText, "%.12g", rules.scale * factor);
                return advice + "; --scale " + factorText + " would write \"" + scaled + "\"";
            }
        }
        return advice;
    }
    const auto kept = static_cast<std::size_t>(PriceTextLength(kind));
    if (text.size() > kept) {
        return "Quillmark reads only the first " + std::to_string(kept) +
               " characters of the price text \"" + text + "\", \"" + text.substr(0, kept) +
               "\"; --decimals " + std::to_string(kept - text.find('.') - 1) +
               " rounds instead of cutting";
    }
    return {};
}

}  // namespace quillmark
