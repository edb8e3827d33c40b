/*
 * Checks that text from the command line becomes the expected settings, and that UsageError is
 * thrown for what cannot run. Accepted command lines are compared field by field, while refused
 * ones sit in tables whose loops add the offending text to the failure message. The tests share no
 * state and read no files.
 */
#include "tools/sweep_options.h"

#include <gtest/gtest.h>

#include "tools/replay_options.h"

namespace quillmark {
namespace {

TEST(SweepOptions, ListsAndRangesOfSettings) {
    EXPECT_EQ(ParseSettingList("--profit", "20,50,100,150"), (std::vector<int>{20, 50, 100, 150}));
    EXPECT_EQ(ParseSettingList("--sensitivity", "1..4"), (std::vector<int>{1, 2, 3, 4}));
    // Overlapping items merge and the order typed does not matter: 2 is already in 1..3, and 9
    // ends up last.
    EXPECT_EQ(ParseSettingList("--sensitivity", "9,1..3,2,7..7"),
              (std::vector<int>{1, 2, 3, 7, 9}));
    for (const char* bad :
         {"", "5..3", "a", "0", "-1", "1..", "..5", "1,,2", "1.5", "100001", "1..100001", "3,"}) {
        EXPECT_THROW(ParseSettingList("--profit", bad), UsageError) << bad;
    }
}

TEST(SweepOptions, DefaultsAndSlices) {
    const SweepOptions defaults = ParseSweepOptions({"s.csv"});
    EXPECT_EQ(defaults.sensitivities.size(), 30u);
    EXPECT_EQ(defaults.profits, (std::vector<int>{20, 50, 100, 150}));
    EXPECT_EQ(defaults.learn, 0u);
    EXPECT_EQ(defaults.jobs, 0u);
    EXPECT_EQ(defaults.seriesPath, "s.csv");

    // A value may follow its option after "=" or as the next argument; both forms are mixed here.
    const SweepOptions sliced =
        ParseSweepOptions({"--shard=2/3", "--learn", "100", "--jobs", "4", "s.csv"});
    EXPECT_EQ(sliced.shard, 2u);
    EXPECT_EQ(sliced.shards, 3u);
    EXPECT_EQ(sliced.learn, 100u);
    EXPECT_EQ(sliced.jobs, 4u);

    const SweepOptions merge = ParseSweepOptions({"--merge", "--table", "all.csv", "a", "b"});
    EXPECT_TRUE(merge.merge);
    EXPECT_EQ(merge.mergePaths, (std::vector<std::string>{"a", "b"}));
}

TEST(SweepOptions, CommandLinesThatCannotRun) {
    // An empty command line fails for want of a series, and two paths are accepted only with
    // --merge.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"a.csv", "b.csv"},
        {"--shard", "0/3", "s"},
        {"--shard", "4/3", "s"},
        {"--shard", "1", "s"},
        {"--jobs", "0", "s"},
        {"--learn", "-1", "s"},
        {"--table", "", "s"},
        {"--column", "", "s"},
        {"--bogus", "1", "s"},
        {"--sensitivity"},
        {"--merge"},
        {"--merge", "--learn", "5", "a.csv"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const auto& arg : args) line += arg + ' ';
        EXPECT_THROW(ParseSweepOptions(args), UsageError) << line;
    }
}

}  // namespace
}  // namespace quillmark
