#include "tools/feed/feed_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "feed_test_shapes.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FeedOutput, UtcTimeWithMilliseconds) {
    using namespace std::chrono;
    const system_clock::time_point time{milliseconds(1'700'000'000'123)};
    EXPECT_EQ(FormatUtcMillis(time), "2023-11-14T22:13:20.123Z");
    EXPECT_EQ(FormatUtcMillis(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
}

TEST(FeedOutput, PriceFileAndRecord) {
    testing::TempDir dir;
    dir.Write("rec.csv", "time,price\n2020-01-01T00:00:00.000Z,1.0\n");  // an earlier session
    std::vector<std::string> said;
    FeedOutput output(dir / "out.dat", dir / "rec.csv", {},
                      [&](const std::string& message) { said.push_back(message); });
    ASSERT_EQ(output.OpenRecord(), "");
    output.Write("1.3834");
    output.Write("43210.12");
    output.Write("12345.6");
    EXPECT_EQ(Content(dir / "out.dat"), "12345.6\n");
    EXPECT_EQ(output.written(), 3u);
    ASSERT_EQ(said.size(), 1u);  // the kind warning, once
    EXPECT_NE(said[0].find("--scale 0.1"), std::string::npos);

    std::istringstream record(Content(dir / "rec.csv"));
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(record, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "time,price");
    EXPECT_EQ(lines[1], "2020-01-01T00:00:00.000Z,1.0");
    const char* prices[] = {"1.3834", "43210.12", "12345.6"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(testing::IsUtcMillis(lines[2 + i].substr(0, 24))) << lines[2 + i];
        EXPECT_EQ(lines[2 + i].substr(24), std::string(",") + prices[i]);
    }
}

TEST(FeedOutput, UnwritableFolderSkipsUntilItCanWrite) {
    testing::TempDir dir;
    std::vector<std::string> said;
    FeedOutput output(dir / "later/out.dat", "", {},
                      [&](const std::string& message) { said.push_back(message); });
    output.Write("1.1");
    output.Write("1.2");
    EXPECT_EQ(output.written(), 0u);
    ASSERT_EQ(said.size(), 1u);  // once, not for every price
    EXPECT_NE(said[0].find("cannot write"), std::string::npos);
    std::filesystem::create_directory(dir / "later");
    output.Write("1.3");
    EXPECT_EQ(Content(dir / "later/out.dat"), "1.3\n");
    EXPECT_EQ(output.written(), 1u);
    EXPECT_NE(said.back().find("after 2 skipped"), std::string::npos);
}

// A fast source: every price is recorded, OUT.dat gets only the newest of
// each flush, and the count holds them all, written or superseded.
TEST(FeedOutput, FlushWritesTheNewestOfThePricesTaken) {
    testing::TempDir dir;
    std::vector<std::string> said;
    FeedOutput output(dir / "later/out.dat", dir / "rec.csv", {},
                      [&](const std::string& message) { said.push_back(message); });
    ASSERT_EQ(output.OpenRecord(), "");
    for (const char* price : {"1.1", "1.2", "1.3"}) output.Take(price);
    output.Flush();  // the folder is missing: all three skipped
    EXPECT_EQ(output.written(), 0u);
    std::filesystem::create_directory(dir / "later");
    for (const char* price : {"1.4", "1.5"}) output.Take(price);
    EXPECT_FALSE(std::filesystem::exists(dir / "later/out.dat"));  // not before the flush
    output.Flush();
    output.Flush();  // nothing new: nothing written
    EXPECT_EQ(Content(dir / "later/out.dat"), "1.5\n");
    EXPECT_EQ(output.written(), 2u);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said.back().find("after 3 skipped prices"), std::string::npos) << said.back();
    std::istringstream record(Content(dir / "rec.csv"));
    std::string line;
    std::vector<std::string> prices;
    while (std::getline(record, line)) prices.push_back(line.substr(line.find(',') + 1));
    EXPECT_EQ(prices, (std::vector<std::string>{"price", "1.1", "1.2", "1.3", "1.4", "1.5"}));
}

// A price 1,900 times the last (a line cut short) never reaches OUT.dat when
// the next quote does not confirm it; the record keeps every quote.
TEST(FeedOutput, JumpIsRecordedButNotWrittenUnlessConfirmed) {
    testing::TempDir dir;
    std::vector<std::string> said;
    FeedOutput output(
        dir / "out.dat", dir / "rec.csv", {},
        [&](const std::string& message) { said.push_back(message); }, 10);
    ASSERT_EQ(output.OpenRecord(), "");
    output.Write("1.2300");
    output.Write("2345");
    EXPECT_EQ(Content(dir / "out.dat"), "1.2300\n");
    output.Write("1.2301");
    EXPECT_EQ(Content(dir / "out.dat"), "1.2301\n");
    EXPECT_EQ(output.written(), 2u);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "2345 is not confirmed by 1.2301: skipped");
    EXPECT_NE(Content(dir / "rec.csv").find(",2345\n"), std::string::npos);
}

TEST(FeedOutput, RecordThatCannotBeOpened) {
    testing::TempDir dir;
    FeedOutput output(dir / "out.dat", dir / "no/rec.csv", {}, [](const std::string&) {});
    EXPECT_NE(output.OpenRecord().find("rec.csv"), std::string::npos);
}

}  // namespace
}  // namespace quillmark
