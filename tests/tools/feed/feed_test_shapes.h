// The shapes of the feed's texts, checked without std::regex (whose code
// trips GCC's uninitialised-use warning under the sanitizers).
#pragma once

#include <string_view>

namespace quillmark::testing {

// Whether `text` has the shape of `shape`, where '9' stands for any digit
// and every other character for itself.
inline bool HasShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

inline bool IsUtcMillis(std::string_view text) {
    return HasShape(text, "9999-99-99T99:99:99.999Z");
}

// Digits with at most one point between digits.
inline bool IsPlainPrice(std::string_view text) {
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        if (part.empty()) return false;
        for (const char c : part)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (point == std::string_view::npos) return digits(text);
    return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

}  // namespace quillmark::testing
