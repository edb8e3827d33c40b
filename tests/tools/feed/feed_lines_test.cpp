/*
 * LineSplitter turns pieces of input into whole lines, handed to one callback, and reports the
 * length of each overlong line to another. LineField then picks the price text out of a line, by
 * column name, by number or as the whole line.
 */
#include "tools/feed/feed_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmark {
namespace {

// The callbacks capture this object's address, so it must not be copied or moved: they would still
// fill the first one's vectors.
struct Collected {
    std::vector<std::string> lines;
    std::vector<std::size_t> longLines;
    LineSplitter splitter{[this](std::string_view line) { lines.emplace_back(line); },
                          [this](std::size_t length) { longLines.push_back(length); }};
};

TEST(LineSplitter, CompleteLinesOnlyWhateverThePieces) {
    Collected c;
    c.splitter.Add("1.10");
    EXPECT_TRUE(c.lines.empty());
    EXPECT_TRUE(c.splitter.HasPartialLine());
    c.splitter.Add("00\r\n1.1005\n\n1.");
    EXPECT_EQ(c.lines, (std::vector<std::string>{"1.1000", "1.1005", ""}));
    c.splitter.Add("1010\n");
    EXPECT_EQ(c.lines.back(), "1.1010");
    EXPECT_FALSE(c.splitter.HasPartialLine());
    c.splitter.Add("1.2");
    // Without the reset the next line would come out as 1.21.3.
    c.splitter.Reset();
    c.splitter.Add("1.3\n");
    EXPECT_EQ(c.lines.back(), "1.3");
}

TEST(LineSplitter, DropsLinesLongerThan4KiBWhole) {
    Collected c;
    const std::string limit(kMaxLineBytes, '1');
    c.splitter.Add(limit + "\r\n");  // the "\r" is not counted
    c.splitter.Add(std::string(3000, '7'));
    c.splitter.Add(std::string(3000, '7'));  // grows past the limit in pieces
    // The three pieces are reported once, as 9000 bytes, and the 1.5 behind them still arrives.
    c.splitter.Add(std::string(3000, '7') + "\n1.5\n");
    c.splitter.Add(std::string(kMaxLineBytes + 1, '8') + "\n");
    EXPECT_EQ(c.lines, (std::vector<std::string>{limit, "1.5"}));
    EXPECT_EQ(c.longLines, (std::vector<std::size_t>{9000, kMaxLineBytes + 1}));
}

TEST(LineField, WholeLinesOrACsvField) {
    LineField whole("");
    EXPECT_FALSE(whole.NeedsHeader());
    EXPECT_EQ(whole.Take("1.2,3"), "1.2,3");

    LineField named("bid");
    EXPECT_TRUE(named.NeedsHeader());
    EXPECT_EQ(named.SetHeader("time,\"bid\",ask"), std::nullopt);
    EXPECT_FALSE(named.NeedsHeader());
    EXPECT_EQ(named.Take("10:00,1.3834,1.3836"), "1.3834");
    EXPECT_EQ(named.Take("time,\"bid\",ask"), std::nullopt);  // the header again
    // A row too short for the column gives an empty text, unlike the nullopt of a repeated header.
    EXPECT_EQ(named.Take("10:00"), "");

    // Column numbers count from 1.
    LineField numbered("3");
    EXPECT_FALSE(numbered.NeedsHeader());
    EXPECT_EQ(numbered.Take("a,b,1.3836"), "1.3836");

    LineField missing("last");
    EXPECT_NE(missing.SetHeader("time,bid"), std::nullopt);
}

}  // namespace
}  // namespace quillmark
