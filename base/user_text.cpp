/*
 * English texts are composed here by one scan over a pattern, which the other functions reach
 * through English().
 */
#include "user_text.h"

#include <utility>

namespace quillmark {

std::string UserText::FilledIn(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder without an argument is copied as it stands: "%1 of %2" with the single
            // argument "3" gives "3 of %2".
            if (n < args.size()) {
                text += args[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

UserText Verbatim(std::string text) {
    // Passed as an argument, not as the pattern, so that a "%1" inside the text is not replaced.
    return {nullptr, "%1", {std::move(text)}};
}

std::string JoinedEnglish(const std::vector<UserText>& texts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += texts[i].English();
    }
    return joined;
}

}  // namespace quillmark
