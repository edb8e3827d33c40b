// A text the windows show in the user's language: an English pattern with
// %1 to %9 in place of its data, and the data. The layers below the windows
// make these without Qt; a window translates the pattern and fills it in,
// while logs, files and the tools use the English text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a pattern for lupdate, as Qt's own macro of the same name does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quillmark {

struct UserText {
    // The pattern's context in the translations; none: shown as it is.
    const char* context = nullptr;
    const char* pattern = "";
    std::vector<std::string> args;

    bool empty() const { return English().empty(); }
    std::string English() const { return FilledIn(pattern, args); }
    bool operator==(const UserText& other) const { return English() == other.English(); }

    // The pattern with each %N replaced by the Nth argument, in one pass, so
    // that an argument holding "%1" stays as it is.
    static std::string FilledIn(std::string_view pattern, const std::vector<std::string>& args);
};

// A text that is data: a file's, another program's, or already composed.
UserText Verbatim(std::string text);

// The English texts joined, as a caption joins its parts.
std::string JoinedEnglish(const std::vector<UserText>& texts, std::string_view separator);

}  // namespace quillmark
