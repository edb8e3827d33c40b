/*
 * Runs the replay command on small files in temporary folders and on the bundled series, then
 * checks its status, summary line, error text and the files it writes. Command lines go in through
 * the Replay helper, and Counts gives the summary without its running time, which differs from run
 * to run. Some tests chain runs through files: settings saved earlier are merged into new ones,
 * and patterns learned in one run are loaded by the next.
 */
#include "tools/replay/replay_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <regex>

#include "replay_run.h"
#include "storage/chart_settings.h"
#include "support/temp_dir.h"
#include "tools/replay/replay_session.h"

namespace quillmark {
namespace {

using testing::Counts;
using testing::kBundledSeries;
using testing::Lines;
using testing::Outcome;
using testing::ReadFile;
using testing::Replay;

TEST(Replay, RunsTheLiveCycleOnEveryLine) {
    testing::TempDir dir;
    const std::string prices = dir.Write("EURUSD.dat", "1.3834\n1.3836\n1.3835\n");
    const Outcome run = Replay({"--points", dir / "points.csv", prices});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Counts(run.out), "ticks=3 points=4 buy_patterns=0 sell_patterns=0 signals=0");
    // The seconds vary, so just their form is checked: three decimals and the end of the line.
    EXPECT_TRUE(std::regex_match(run.out, std::regex(".* seconds=[0-9]+\\.[0-9]{3}\n")));
    // The fields are x, y, price and kind. The rise to 1.3836 stacks two points in the column at
    // -474, the second 5 units above the first. The fall to 1.3835 starts a new column at -469, 5
    // units to the right and 5 units lower.
    EXPECT_EQ(ReadFile(dir / "points.csv"),
              "-479,5,1.383400,0\n-474,10,1.383400,2\n-474,15,1.383600,2\n-469,10,1.383500,1\n");
}

TEST(Replay, PathWithIbmGivesKindFour) {
    testing::TempDir dir;
    // These are the quotes 1.3834 and 1.3836 again, which place three points under the name EURUSD
    // in the next test but a single one here.
    const std::string prices = dir.Write("IBM.csv", "t,p\n0,1.3834\n1,1.3836\n");
    const Outcome run = Replay({"--column", "p", prices});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Counts(run.out), "ticks=2 points=1 buy_patterns=0 sell_patterns=0 signals=0");
}

TEST(Replay, TicksBeforeTheKindIsKnownPlaceNothing) {
    testing::TempDir dir;
    // The unreadable line and the blank one still count as ticks, hence 4, while the three points
    // are those of the two real quotes.
    const std::string prices = dir.Write("EURUSD.dat", "garbage\n\n1.3834\n1.3836\n");
    const Outcome run = Replay({prices});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Counts(run.out), "ticks=4 points=3 buy_patterns=0 sell_patterns=0 signals=0");
}

// A trailing .dat goes first and then one more extension, so a.csv.dat becomes a. A name that is
// nothing but an extension is kept whole, so that the symbol is not empty.
TEST(Replay, SymbolLosesFoldersDatAndExtension) {
    EXPECT_EQ(ReplaySymbol("data/EURUSD.dat"), "EURUSD");
    EXPECT_EQ(ReplaySymbol("/x/usdchf.csv"), "usdchf");
    EXPECT_EQ(ReplaySymbol("a.txt"), "a");
    EXPECT_EQ(ReplaySymbol("a.csv.dat"), "a");
    EXPECT_EQ(ReplaySymbol(".csv"), ".csv");
}

struct FailureCase {
    std::vector<std::string> args;  // "@" stands for the temporary folder
    int status;
    const char* message;
    // GoogleTest prints a failing case through this operator, which shows the arguments as they
    // were typed in the table.
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
        for (const auto& arg : c.args) out << arg << ' ';
        return out;
    }
};

class ReplayFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReplayFailure, IsReportedOnStandardErrorWithAStatus) {
    testing::TempDir dir;
    dir.Write("p.csv", "time,price\n0,1.2\n");
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) {
        // "@p.csv" becomes a path in the temporary folder and "@" alone the folder itself. An
        // empty argument passes through unchanged: arg[0] of an empty std::string is the null
        // character, not an out-of-range read.
        args.push_back(arg[0] == '@' ? dir / arg.substr(1) : arg);
    }
    const Outcome run = Replay(args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // A failed run must not print a summary, so a script reading the output cannot take it for a
    // result.
    EXPECT_TRUE(run.out.empty());
}

// Status 2 means the command line itself is wrong; status 1 means that it was understood but a
// file or its contents failed, as with a column the header lacks. A bare "@" names a folder, which
// can be neither written nor read as a file. The cost "nan" has its own case because it parses as
// a number and compares false with everything, so a plain test for values below zero would let it
// pass.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReplayFailure,
    ::testing::Values(
        FailureCase{{"@missing.csv"}, 1, "missing.csv"},
        FailureCase{{"--column", "close", "@p.csv"}, 1, "unknown column \"close\""},
        FailureCase{{"--page", "big", "@p.csv"}, 2, "--page"},
        FailureCase{{"--signals", "", "@p.csv"}, 2, "--signals needs a folder"},
        FailureCase{{"--points", "@no/such/dir/p", "@p.csv"}, 1, "cannot write"},
        FailureCase{{"--events", "@", "@p.csv"}, 1, "cannot write"},
        FailureCase{{"--evaluate", "", "@p.csv"}, 2, "--evaluate needs a file name"},
        FailureCase{{"--evaluate", "@e.csv", "--cost", "-1", "@p.csv"}, 2, "--cost needs"},
        FailureCase{{"--evaluate", "@e.csv", "--cost", "two", "@p.csv"}, 2, "--cost needs"},
        FailureCase{{"--evaluate", "@e.csv", "--cost", "nan", "@p.csv"}, 2, "--cost needs"},
        FailureCase{
            {"--evaluate", "@e.csv", "--min-strength", "0", "@p.csv"}, 2, "--min-strength needs"},
        FailureCase{{"--cost", "2", "@p.csv"}, 2, "--evaluate, which is missing"},
        FailureCase{{"--save-settings", "--open-history", "@none.his"},
                    2,
                    "--save-settings needs a price file"},
        FailureCase{{"--column", "price", "--start-dir", "@no/such", "--save-settings", "@p.csv"},
                    1,
                    "cannot write the settings"},
        FailureCase{
            {"--column", "price", "--evaluate", "@no/such/e.csv", "@p.csv"}, 1, "cannot write"},
        FailureCase{{"--open-history", "@none.his", "@p.csv"}, 1, "cannot read"},
        FailureCase{{"--open-history", "@"}, 1, "cannot read"},
        FailureCase{
            {"--column", "price", "--start-dir", "@", "--save-history", "@no/such/h.his", "@p.csv"},
            1,
            "cannot write the history"},
        FailureCase{
            {"--signals", "@s", "--open-history", "@none.his"}, 2, "--signals needs a price file"},
        // ReplayCommand is given no chart pictures here, as in a
        // build without the Qt layers.
        FailureCase{{"--chart", "@c.png", "@p.csv"}, 2, "--chart needs the Qt layers"}));

// One row of the table: how much of the series to replay, with which settings, and the note
// expected.
struct ShortSeriesCase {
    std::size_t quotes;  // the first ones of the bundled series
    int sensitivity;
    int profit;
    const char* note;  // on the error output; empty for none
};

class ReplayOfAShortSeries : public ::testing::TestWithParam<ShortSeriesCase> {};

// A series too short for the settings is named as such, beside the summary.
TEST_P(ReplayOfAShortSeries, SaysSoOnTheErrorOutput) {
    // The note goes to the error output while the status stays 0 and the output keeps its single
    // summary line: a short series is no failure.
    const ShortSeriesCase& c = GetParam();
    testing::TempDir dir;
    const auto lines = Lines(ReadFile(kBundledSeries));
    std::string head;
    for (std::size_t i = 0; i <= c.quotes; ++i) head += lines[i] + "\n";
    const Outcome run = Replay({"--column", "price", "--sensitivity", std::to_string(c.sensitivity),
                                "--profit", std::to_string(c.profit), "--evaluate", dir / "e.csv",
                                dir.Write("USDCHF.csv", head)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u);
    // Without a note the error output must be quite empty, so any other warning fails the case
    // too.
    EXPECT_EQ(run.err, *c.note ? "quillmark-replay: " + std::string(c.note) + "\n" : "");
}

// The notes tell two shortages apart: a chart still below the 40 boxes that signals need, and
// signals after which the price never moved by the profit level. The second has a singular and a
// plural wording, hence the cases with one signal and with three. The 2000 quotes that are too few
// at profit level 300 are enough at 200, where no note is due.
INSTANTIATE_TEST_SUITE_P(
    Series, ReplayOfAShortSeries,
    ::testing::Values(
        ShortSeriesCase{29, 5, 20,
                        "the series is too short for sensitivity 5 and profit level 20: its 29 "
                        "quotes built 20 boxes, and signals come only once the chart has 40"},
        ShortSeriesCase{1000, 5, 200,
                        "the series is too short to judge its signals: after its signal the "
                        "price moved less than the profit level either way before the last "
                        "quote"},
        ShortSeriesCase{2000, 5, 300,
                        "the series is too short to judge its signals: after each of its 3 "
                        "signals the price moved less than the profit level either way before "
                        "the last quote"},
        ShortSeriesCase{2000, 5, 200, ""}, ShortSeriesCase{107, 1, 20, ""}));

// The settings the program opens with: the replay's sensitivity and profit
// level, the rest of an earlier settings file kept.
TEST(Replay, SavesTheSettingsTheProgramOpensWith) {
    // The earlier file differs from the command line in sensitivity, 1 against 7, and profit
    // level, 20 against 50, so a replaced value can be told from a kept one. The alarm level and
    // the divisor have no option in this run and must come through as 3 and 2.
    testing::TempDir dir;
    ChartSettings earlier;
    earlier.sensitivity = 1;
    earlier.profitLevel = 20;
    earlier.alarmLevel = 3;
    earlier.strengthDivisor = 2;
    // The file name is built from the symbol, and the replay takes its symbol from EURUSD.dat; the
    // two must agree for the earlier settings to be found.
    const std::string path = dir / SettingsFileName("EURUSD");
    ASSERT_TRUE(SaveSettingsFile(path, earlier));
    const Outcome run =
        Replay({"--start-dir", dir.path().string(), "--sensitivity", "7", "--profit", "50",
                "--save-settings", dir.Write("EURUSD.dat", "1.2000\n1.2010\n1.1990\n")});
    ASSERT_EQ(run.status, 0) << run.err;
    ChartSettings saved;
    ASSERT_TRUE(LoadSettingsFile(path, saved));
    EXPECT_EQ(saved.sensitivity, 7);
    EXPECT_EQ(saved.profitLevel, 50);
    EXPECT_EQ(saved.alarmLevel, 3);
    EXPECT_EQ(saved.strengthDivisor, 2);
    // The test puts no symbol into the earlier settings, so this one has to come from the replay.
    EXPECT_EQ(FieldText(saved.symbol), "EURUSD");
}

// A second run over the same series learns the same lessons again: each
// record loaded from the signal files absorbs them, so no record is added and
// every count c becomes 2c + 1.
TEST(Replay, SignalFilesCarryTheLearnedPatternsIntoTheNextRun) {
    testing::TempDir dir;
    const auto series = Lines(ReadFile(kBundledSeries));
    std::string head;
    // The header counts as one of the 4000 lines.
    for (std::size_t i = 0; i < 4000 && i < series.size(); ++i) head += series[i] + "\n";
    const std::string prices = dir.Write("USDCHF.csv", head);

    // Both runs share the signals folder, where the second finds what the first has learned. Each
    // writes its stores to a file of its own, so that the first result is still there to compare.
    std::vector<std::string> stores[2];
    for (int i = 0; i < 2; ++i) {
        const std::string out = dir / ("stores" + std::to_string(i));
        const Outcome run = Replay({"--column", "price", "--sensitivity", "5", "--profit", "50",
                                    "--signals", dir / "signals", "--stores", out, prices});
        ASSERT_EQ(run.status, 0) << run.err;
        stores[i] = Lines(ReadFile(out));
    }
    // The folder is named after the symbol, and the file name ends in the sensitivity and profit
    // level of the run, s5p50.
    EXPECT_TRUE(std::filesystem::exists(dir / "signals/USDCHF/Signal_By_25_s5p50.sig"));
    ASSERT_FALSE(stores[0].empty());
    // Records are compared line by line below, so the second run must keep their order as well as
    // their number.
    ASSERT_EQ(stores[0].size(), stores[1].size());
    // The groups are the store's name with the number after it, the count, and the pattern's
    // digits. Everything but the count must be the same in both runs.
    const std::regex record("([a-z0-9]+,[0-9]+),([0-9]+),([0-2]+)");
    for (std::size_t k = 0; k < stores[0].size(); ++k) {
        std::smatch first, second;
        ASSERT_TRUE(std::regex_match(stores[0][k], first, record)) << stores[0][k];
        ASSERT_TRUE(std::regex_match(stores[1][k], second, record)) << stores[1][k];
        EXPECT_EQ(first[1], second[1]);
        EXPECT_EQ(first[3], second[3]);
        // A count of 0 becomes 1, and a count of 3 becomes 7.
        EXPECT_EQ(std::stoi(second[2]), 2 * std::stoi(first[2]) + 1) << stores[0][k];
    }
}

// The whole bundled series, twice: the same files each time. Coarse boxes keep
// the run short in the sanitizer build.
TEST(Replay, BundledSeriesIsDeterministic) {
    testing::TempDir dir;
    std::string outputs[2];
    std::string summary[2];
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        const Outcome run =
            Replay({"--column", "price", "--sensitivity", "50", "--profit", "500", "--points",
                    dir / ("points" + n), "--events", dir / ("events" + n), "--stores",
                    dir / ("stores" + n), kBundledSeries});
        ASSERT_EQ(run.status, 0) << run.err;
        // The seconds are left out here, or two equal runs would hardly ever compare equal.
        summary[i] = Counts(run.out);
        outputs[i] = ReadFile(dir / ("points" + n)) + ReadFile(dir / ("events" + n)) +
                     ReadFile(dir / ("stores" + n));
    }
    EXPECT_EQ(summary[0], summary[1]);
    EXPECT_EQ(outputs[0], outputs[1]);
    // Every quote of the file counts as a tick; the header does not.
    EXPECT_TRUE(summary[0].starts_with("ticks=62496 ")) << summary[0];

    // One run's files are enough for checking the format, as both runs must have written the same
    // text. The checks for emptiness keep the loops from passing on nothing.
    const auto events = Lines(ReadFile(dir / "events0"));
    ASSERT_FALSE(events.empty());
    const std::regex event("[0-9]+,[0-9]+,(buy|sell),-?[0-9]+");
    for (const std::string& line : events) EXPECT_TRUE(std::regex_match(line, event)) << line;
    const auto stores = Lines(ReadFile(dir / "stores0"));
    ASSERT_FALSE(stores.empty());
    // The groups are the side, the pattern's size and its digits.
    const std::regex record("(buy|sell)(10|15|20|25),[0-9]+,[0-9]+,([0-2]+)");
    for (const std::string& line : stores) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, record)) << line;
        // The size in the store's name is the number of digits in the pattern: a record of buy10
        // has ten of them, each from 0 to 2.
        EXPECT_EQ(std::to_string(m[3].length()), m[2].str()) << line;
    }
}

}  // namespace
}  // namespace quillmark
