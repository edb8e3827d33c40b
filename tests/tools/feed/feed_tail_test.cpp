#include "tools/feed/feed_tail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/temp_dir.h"

namespace quillmark {
namespace {

void Append(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

struct Follow {
    explicit Follow(const std::string& path, bool wantsHeader = false)
        : follower(path, wantsHeader,
                   {[this](std::string_view line) { lines.emplace_back(line); },
                    [this](std::string_view header) { headers.emplace_back(header); },
                    [this](const std::string& message) { said.push_back(message); }}) {}
    bool Said(const char* part) const {
        for (const auto& message : said)
            if (message.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines, headers, said;
    TailFollower follower;
};

TEST(TailFollower, NewCompleteLinesOnly) {
    testing::TempDir dir;
    const std::string path = dir.Write("ticks.txt", "1.0900\n1.0950\n");
    Follow f(path);
    ASSERT_EQ(f.follower.Open(), "");
    f.follower.Poll();
    EXPECT_TRUE(f.lines.empty());  // what the file held before is history
    Append(path, "1.1000\n1.10");
    f.follower.Poll();
    EXPECT_EQ(f.lines, (std::vector<std::string>{"1.1000"}));
    Append(path, "05\r\n");
    f.follower.Poll();
    EXPECT_EQ(f.lines, (std::vector<std::string>{"1.1000", "1.1005"}));
    EXPECT_TRUE(f.said.empty());
}

TEST(TailFollower, TruncatedAndReplacedFilesFromTheirStart) {
    testing::TempDir dir;
    const std::string path = dir.Write("ticks.csv", "time,bid\n1,1.1000\n");
    Follow f(path, true);
    ASSERT_EQ(f.follower.Open(), "");
    EXPECT_EQ(f.headers, (std::vector<std::string>{"time,bid"}));

    // Truncated and written again: the new start, header included.
    dir.Write("ticks.csv", "time,bid\n2,1.2\n");
    f.follower.Poll();
    EXPECT_TRUE(f.Said("truncated"));
    EXPECT_EQ(f.lines, (std::vector<std::string>{"2,1.2"}));

    // Rotated: the rest of the old file first, then the new one from its start.
    Append(path, "3,1.3\n");
    std::filesystem::rename(path, dir / "ticks.csv.1");
    dir.Write("ticks.csv", "time,bid\n4,1.4\n");
    f.follower.Poll();
    EXPECT_TRUE(f.Said("replaced"));
    EXPECT_EQ(f.lines, (std::vector<std::string>{"2,1.2", "3,1.3", "4,1.4"}));
    EXPECT_EQ(f.headers.size(), 3u);
}

// A file rewritten in place, as some programs keep a "last ticks" file: read
// again from its start, never a new line glued to the tail of an old one,
// and a rewrite of the same size is not missed.
TEST(TailFollower, FileRewrittenInPlaceIsReadFromItsStart) {
    testing::TempDir dir;
    const std::string path = dir.Write("ticks.txt", "1.2300\n");
    Follow f(path);
    ASSERT_EQ(f.follower.Open(), "");
    const auto rewrite = [&path](const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::in) << text;  // same inode
    };
    rewrite("1.23\n1.2345\n");  // longer: no "2345" from the old line's end
    f.follower.Poll();
    EXPECT_EQ(f.lines, (std::vector<std::string>{"1.23", "1.2345"}));
    EXPECT_TRUE(f.Said("rewritten"));
    for (const char* text : {"1.2400\n1.2401\n", "1.2500\n1.2501\n"}) {  // the same size
        rewrite(text);
        f.follower.Poll();
    }
    EXPECT_EQ(f.lines,
              (std::vector<std::string>{"1.23", "1.2345", "1.2400", "1.2401", "1.2500", "1.2501"}));
    f.follower.Poll();  // unchanged: nothing again
    Append(path, "1.2502\n");
    f.follower.Poll();
    EXPECT_EQ(f.lines.back(), "1.2502");
    EXPECT_EQ(f.lines.size(), 7u);
}

TEST(TailFollower, DeletedFileIsWaitedFor) {
    testing::TempDir dir;
    const std::string path = dir.Write("ticks.txt", "");
    Follow f(path);
    ASSERT_EQ(f.follower.Open(), "");
    Append(path, "1.1\n1.2");  // the partial line goes with the file
    std::filesystem::remove(path);
    f.follower.Poll();
    f.follower.Poll();
    EXPECT_EQ(f.lines, (std::vector<std::string>{"1.1"}));
    EXPECT_TRUE(f.Said("gone"));
    EXPECT_EQ(f.said.size(), 1u);  // said once, not on every poll
    dir.Write("ticks.txt", "1.3\n");
    f.follower.Poll();
    EXPECT_TRUE(f.Said("back"));
    EXPECT_EQ(f.lines, (std::vector<std::string>{"1.1", "1.3"}));
}

TEST(TailFollower, MissingFileAtTheStartIsAnError) {
    testing::TempDir dir;
    Follow missing(dir / "none.txt");
    EXPECT_NE(missing.follower.Open().find("none.txt"), std::string::npos);
    Follow folder(dir.path().string());
    EXPECT_NE(folder.follower.Open(), "");
}

}  // namespace
}  // namespace quillmark
