/*
 * ReadFeedHeaders returns either the parsed headers or an error text, and both outcomes are
 * checked here on files in a temporary folder.
 */
#include "tools/feed/feed_headers.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quillmark {
namespace {

TEST(FeedHeaders, NameValueLines) {
    testing::TempDir dir;
    // The name ends at the first colon, so s3cr:et keeps its own, and the blanks around a value
    // are trimmed.
    const auto read = ReadFeedHeaders(
        dir.Write("key.txt", "# the exchange's key\r\nX-Api-Key:  s3cr:et \r\n\nAccept: */*\n"));
    ASSERT_TRUE(std::holds_alternative<FeedHeaders>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<FeedHeaders>(read),
              (FeedHeaders{{"X-Api-Key", "s3cr:et"}, {"Accept", "*/*"}}));
}

TEST(FeedHeaders, ErrorsNeverShowAValue) {
    testing::TempDir dir;
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {dir / "none.txt", "cannot read header file"},
        {dir.path().string(), "folder"},
        {dir.Write("a.txt", "X-Key secret-value\n"), "line 1 of header file"},
        {dir.Write("b.txt", "\nBad Name: secret-value\n"), "line 2 of header file"},
        {dir.Write("c.txt", ": secret-value\n"), "line 1"},
        {dir.Write("d.txt", std::string("X-Key: secret-value\x01\n")), "line 1"},
        {dir.Write("e.txt", std::string(70 * 1024, '#')), "larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        const auto read = ReadFeedHeaders(c.path);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.path;
        const std::string& error = std::get<std::string>(read);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // The four malformed lines each hold this word, so finding it would mean the error quoted
        // the file.
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace quillmark
