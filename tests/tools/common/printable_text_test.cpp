/*
 * Two tables pair each input with the exact text expected: PrintableText writes control characters
 * out as \x and two hex digits, and ShownAddress cuts a URL down before it is shown.
 */
#include "tools/common/printable_text.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

TEST(PrintableText, ControlCharactersAreWrittenOut) {
    // The length 5 keeps the NUL and the x after it in the view. The control c2 9b is escaped as a
    // pair, while the no-break space c2 a0 and a cut-off c2 pass unchanged.
    const struct {
        std::string_view text;
        const char* printable;
    } kCases[] = {
        {"Not Found", "Not Found"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"a\rb\nc\td", "a\\x0db\\x0ac\\x09d"},
        {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
        {std::string_view("nul\0x", 5), "nul\\x00x"},
        {"\xc2\x9b"
         "31m C1 CSI",
         "\\xc2\\x9b31m C1 CSI"},
        {"Z\xc3\xbcrich \xc2\xa0 \xe2\x82\xac", "Z\xc3\xbcrich \xc2\xa0 \xe2\x82\xac"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const auto& c : kCases) EXPECT_EQ(PrintableText(c.text), c.printable) << c.printable;
}

TEST(ShownAddress, LeavesOutWhatMayBeSecret) {
    const struct {
        const char* url;
        const char* shown;
    } kCases[] = {
        {"https://api.test/v1/q?symbol=X&key=k", "https://api.test/v1/q"},
        {"wss://me:pw@api.test:9443/ws#frag", "wss://api.test:9443/ws"},
        {"http://user@h.test", "http://h.test"},
        {"http://h.test/a@b/c", "http://h.test/a@b/c"},
        {"no address?x=1", "no address"},
        {"ftp://h.test/\x1b]0;title\x07", "ftp://h.test/\\x1b]0;title\\x07"},
    };
    for (const auto& c : kCases) EXPECT_EQ(ShownAddress(c.url), c.shown) << c.url;
}

}  // namespace
}  // namespace quillmark
