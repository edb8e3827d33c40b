// Runs the quillmark-feed program itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace quillmark {
namespace {

struct FeedRun {
    int exitCode;
    std::string errors;
};

FeedRun Feed(const testing::TempDir& dir, const std::string& arguments) {
    const std::string errors = dir / "stderr.txt";
    const std::string command =
        std::string(QUILLMARK_FEED) + " " + arguments + " >/dev/null 2>" + errors;
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PriceFeed, EndsWithTheLastPriceAsTheWholeFile) {
    testing::TempDir dir;
    const std::string series =
        dir.Write("series.csv", "time,price\n1,1.1000\n2,1.1005\n3,1.1010\n");
    dir.Write("out.dat", "an older, longer content\nwith a second line\n");
    const FeedRun run =
        Feed(dir, "--column price --interval-ms 1 " + series + " " + (dir / "out.dat"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Content(dir / "out.dat"), "1.1010\n");
    // Nothing but the series, the price file and the captured errors is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              3);
}

TEST(PriceFeed, WholeLinesWithoutAColumn) {
    testing::TempDir dir;
    const std::string series = dir.Write("series.txt", "1.3834\n1.3840\n");
    EXPECT_EQ(Feed(dir, "--interval-ms 1 " + series + " " + (dir / "out.dat")).exitCode, 0);
    EXPECT_EQ(Content(dir / "out.dat"), "1.3840\n");
}

struct BadInput {
    const char* name;
    const char* arguments;  // "{dir}" stands for the test's folder
    const char* message;    // part of what the feed says
};

void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

class PriceFeedBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(PriceFeedBadInput, FailsWithAMessage) {
    testing::TempDir dir;
    dir.Write("series.csv", "time,price\n1,1.1000\n");
    dir.Write("empty.txt", "");
    std::string arguments = GetParam().arguments;
    for (auto at = arguments.find("{dir}"); at != std::string::npos; at = arguments.find("{dir}")) {
        arguments.replace(at, 5, dir.path().string());
    }
    const FeedRun run = Feed(dir, arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PriceFeedBadInput,
    ::testing::Values(
        BadInput{"MissingSeries", "{dir}/none.csv {dir}/out.dat", "none.csv"},
        BadInput{"UnknownColumn", "--column volume {dir}/series.csv {dir}/out.dat", "volume"},
        BadInput{"EmptySeries", "{dir}/empty.txt {dir}/out.dat", "no prices"},
        BadInput{"BadInterval", "--interval-ms fast {dir}/series.csv {dir}/out.dat", "fast"},
        BadInput{"OutputFolderMissing", "{dir}/series.csv {dir}/no/such/out.dat", "cannot write"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmark
