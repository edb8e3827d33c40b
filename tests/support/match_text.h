// A match read back from its texts, as the engine once kept it: label
// ("DS|10|7") and repeat text. The level is that of the first of "|10|",
// "|15|", "|20|", "|25|" found after the label's first character, the
// repeat count the repeat text as strtoll reads it, held to 32 bits. A label
// without a level tag is no match of any store: it reads as none, as it
// added nothing to a rating.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records.h"

namespace quillmark::testing {

inline std::optional<PatternMatch> ReadMatchText(std::string_view label,
                                                 std::string_view repeatText) {
    static constexpr std::array<std::pair<std::string_view, int>, 4> kTags{
        {{"|10|", 10}, {"|15|", 15}, {"|20|", 20}, {"|25|", 25}}};
    for (const auto& [tag, level] : kTags) {
        const std::size_t at = label.find(tag, 1);
        if (at == std::string_view::npos) continue;
        PatternMatch match;
        match.matched = 1;
        match.side = label.size() > 1 && label[1] == 'S' ? Side::Sell : Side::Buy;
        match.level = level;
        const auto number = [](std::string_view text) {
            constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(
                std::strtoll(std::string(text).c_str(), nullptr, 10), -kMax - 1, kMax));
        };
        match.patternIndex = number(label.substr(at + tag.size()));
        match.repeatCount = number(repeatText);
        return match;
    }
    return std::nullopt;
}

}  // namespace quillmark::testing
