/*
 * Builds the quoted names and system reasons that error messages are put together from.
 */
#include "error_text.h"

#include <cstdio>
#include <cstring>

namespace quillmark {

namespace {

constexpr std::size_t kMaxShown = 64;

}  // namespace

std::string QuotedName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name.substr(0, kMaxShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char escape[8];
            // Three octal digits hold any byte: 5 becomes \005, and a quote becomes \042 so that
            // it cannot seem to end the name.
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    if (name.size() > kMaxShown) quoted += "...";
    return quoted + "\"";
}

std::string QuotedPath(const std::string& path) {
    return "\"" + path + "\"";
}

std::string SystemReason(int error) {
    return error ? std::string(": ") + std::strerror(error) : "";
}

}  // namespace quillmark
