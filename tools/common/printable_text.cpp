/*
 * Makes outside text fit to show by writing control bytes as visible escapes. ShownAddress first
 * cuts an address down and then passes the rest through PrintableText.
 */
#include "printable_text.h"

#include <algorithm>
#include <cstdio>

namespace quillmark {

namespace {
void AppendEscaped(std::string& out, unsigned char byte) {
    // Room for the backslash, the "x", two digits and the closing null.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
}
}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            AppendEscaped(out, byte);
        } else if (byte == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // Both bytes of the pair are escaped and the index moves past the second; a 0xc2
            // before any other byte stays as it is.
            AppendEscaped(out, byte);
            AppendEscaped(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ShownAddress(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = url.find("://");
    const std::size_t authority = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t end = std::min(url.find('/', authority), url.size());
    // The last "@" before the path counts, so a password with an "@" in it goes whole.
    const std::size_t at = url.substr(0, end).rfind('@');
    std::string shown(url);
    if (at != std::string_view::npos && at >= authority) shown.erase(authority, at + 1 - authority);
    return PrintableText(shown);
}

}  // namespace quillmark
