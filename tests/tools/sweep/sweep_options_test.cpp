/*
 * Checks how the sweep's command line becomes options: lists of settings, slices of the work, and
 * command lines that must be refused with UsageError. Setting lists are tested in both directions,
 * parsed from text and written back. The scheduler cases hand ParseSweepOptions a lambda in place
 * of the process environment, so "--shard auto" is resolved from a map and does not depend on the
 * machine that runs the test.
 */
#include "tools/sweep/sweep_options.h"

#include <gtest/gtest.h>

#include <map>

#include "tools/replay/replay_options.h"
#include "tools/sweep/sweep_record.h"

namespace quillmark {
namespace {

TEST(SweepOptions, ListsAndRangesOfSettings) {
    EXPECT_EQ(ParseSettingList("--profit", "20,50,100,150"), (std::vector<int>{20, 50, 100, 150}));
    EXPECT_EQ(ParseSettingList("--sensitivity", "1..4"), (std::vector<int>{1, 2, 3, 4}));
    // The parsed list is sorted and free of duplicates: 2 comes both from 1..3 and alone but is
    // kept once, 9 moves to the end, and 7..7 is a range of one value.
    EXPECT_EQ(ParseSettingList("--sensitivity", "9,1..3,2,7..7"),
              (std::vector<int>{1, 2, 3, 7, 9}));
    // Zero, negatives, fractions, empty items and reversed or half-open ranges are refused. 100001
    // is refused both alone and as the end of a range.
    for (const char* bad :
         {"", "5..3", "a", "0", "-1", "1..", "..5", "1,,2", "1.5", "100001", "1..100001", "3,"}) {
        EXPECT_THROW(ParseSettingList("--profit", bad), UsageError) << bad;
    }
}

TEST(SweepOptions, ListsReadBackFromTheirText) {
    for (const std::vector<int>& list : std::vector<std::vector<int>>{
             {1}, {1, 2}, {1, 2, 3}, {20, 50, 100, 150}, {1, 2, 3, 5, 7, 8, 9, 10, 40}}) {
        // The lists must be ascending and without duplicates for the comparison to hold, because
        // parsing sorts and merges: {3, 1} would come back as {1, 3}.
        EXPECT_EQ(ParseSettingList("--strength", FormatSettingList(list)), list)
            << FormatSettingList(list);
    }
    // A long run folds into a range, while the pair 20,21 stays written out.
    EXPECT_EQ(FormatSettingList({1, 2, 3, 4, 5, 20, 21}), "1..5,20,21");
}

TEST(SweepOptions, DefaultsAndSlices) {
    const SweepOptions defaults = ParseSweepOptions({"s.csv"});
    EXPECT_EQ(defaults.sensitivities.size(), 30u);
    EXPECT_EQ(defaults.profits, (std::vector<int>{20, 50, 100, 150}));
    EXPECT_EQ(defaults.learn, 0u);
    // 0 stands for "not given"; an explicit "--jobs 0" is refused, as the last test checks.
    EXPECT_EQ(defaults.jobs, 0u);
    EXPECT_EQ(defaults.seriesPath, "s.csv");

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

// One environment with the slice expected from it, k of n. Slices count from 1, which leaves k = 0
// free to mark a case that must throw; n is not looked at then.
struct SchedulerCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::size_t shards;  // --shards, 0 when not given
    std::size_t k;       // 0: refused
    std::size_t n;
};

TEST(SweepOptions, SlicesFromTheScheduler) {
    // For Slurm the slice is the id less the minimum, plus one: id 12 from minimum 10 is slice 3,
    // and n is the count or else maximum - minimum + 1. The stepped case is refused because ids 1
    // to 7 span seven while the count says 4. A completion index starts at 0 and takes n from
    // --shards, so index 3 of 4 is slice 4 and index 4 is out of range.
    const SchedulerCase cases[] = {
        {"slurm min max",
         {{"SLURM_ARRAY_TASK_ID", "3"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_MAX", "4"}},
         0,
         3,
         4},
        {"slurm from zero",
         {{"SLURM_ARRAY_TASK_ID", "0"},
          {"SLURM_ARRAY_TASK_MIN", "0"},
          {"SLURM_ARRAY_TASK_MAX", "7"},
          {"SLURM_ARRAY_TASK_COUNT", "8"}},
         8,
         1,
         8},
        {"slurm count",
         {{"SLURM_ARRAY_TASK_ID", "12"},
          {"SLURM_ARRAY_TASK_MIN", "10"},
          {"SLURM_ARRAY_TASK_COUNT", "5"}},
         0,
         3,
         5},
        {"kubernetes", {{"JOB_COMPLETION_INDEX", "0"}}, 4, 1, 4},
        {"kubernetes last", {{"JOB_COMPLETION_INDEX", "3"}}, 4, 4, 4},
        {"neither", {}, 0, 0, 0},
        {"slurm without range", {{"SLURM_ARRAY_TASK_ID", "3"}}, 0, 0, 0},
        {"slurm stepped",
         {{"SLURM_ARRAY_TASK_ID", "3"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_MAX", "7"},
          {"SLURM_ARRAY_TASK_COUNT", "4"}},
         0,
         0,
         0},
        {"slurm outside",
         {{"SLURM_ARRAY_TASK_ID", "9"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_MAX", "4"}},
         0,
         0,
         0},
        {"slurm against shards",
         {{"SLURM_ARRAY_TASK_ID", "1"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_MAX", "4"}},
         5,
         0,
         0},
        {"slurm garbage",
         {{"SLURM_ARRAY_TASK_ID", "x"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_MAX", "4"}},
         0,
         0,
         0},
        {"kubernetes without shards", {{"JOB_COMPLETION_INDEX", "0"}}, 0, 0, 0},
        {"kubernetes beyond", {{"JOB_COMPLETION_INDEX", "4"}}, 4, 0, 0},
        {"kubernetes negative", {{"JOB_COMPLETION_INDEX", "-1"}}, 4, 0, 0},
        {"both",
         {{"JOB_COMPLETION_INDEX", "0"},
          {"SLURM_ARRAY_TASK_ID", "1"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_MAX", "4"}},
         4,
         0,
         0},
    };
    for (const SchedulerCase& c : cases) {
        // A variable missing from the map comes back as nullopt, which keeps "not set" apart from
        // "set but empty".
        const Environment environment = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.variables.find(name);
            if (found == c.variables.end()) return std::nullopt;
            return found->second;
        };
        std::vector<std::string> args = {"--shard", "auto", "s.csv"};
        // Inserted at the front so that "--shard" stays next to its value "auto".
        if (c.shards != 0) args.insert(args.begin(), {"--shards", std::to_string(c.shards)});
        if (c.k == 0) {
            EXPECT_THROW(ParseSweepOptions(args, environment), UsageError) << c.name;
            continue;
        }
        const SweepOptions options = ParseSweepOptions(args, environment);
        EXPECT_EQ(options.shard, c.k) << c.name;
        EXPECT_EQ(options.shards, c.n) << c.name;
    }
    // A number of shards alone does not say which slice to run.
    EXPECT_THROW(ParseSweepOptions({"--shards", "4", "s.csv"}), UsageError);
}

TEST(SweepOptions, CommandLinesThatCannotRun) {
    // Slices must lie within 1 to n and name both numbers. --merge needs at least one table and
    // does not go with --learn.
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
