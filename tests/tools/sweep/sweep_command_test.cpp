/*
 * Runs the sweep command in process on short pieces of the bundled series and checks its exit
 * status, both output streams and the CSV table it leaves. The fixture cuts the series and adds
 * the shared options, then passes the arguments to one helper that captures a run. Expected
 * results come from counting settings, from another sweep's table, or from the replay command run
 * with the same options, so few figures are fixed by hand. Table fields are read by position, so
 * moving a column means going through these indexes. Hand-edited or hand-built tables serve the
 * cases where the command must refuse.
 */
#include "tools/sweep/sweep_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>

#include "support/temp_dir.h"
#include "tools/replay/replay_run.h"
#include "tools/sweep/sweep_record.h"
#include "tools/sweep/sweep_table.h"

namespace quillmark {
namespace {

using testing::kBundledSeries;
using testing::Lines;
using testing::Outcome;
using testing::ReadFile;

// Passes no chart object, which is why a --chart argument given through here is refused. The
// streams are local, so runs share no output, and the first two can be compared between runs.
Outcome Sweep(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = SweepCommand(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The first quotes of the bundled series, and settings that give a few
// hundred signals there: enough to tell settings apart, quick to replay.
class SweepOfTheBundledSeries : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so a test may write any file name without meeting
    // another test's series or table settings.
    void SetUp() override {
        const auto lines = Lines(ReadFile(kBundledSeries));
        std::string head;
        for (std::size_t i = 0; i <= 2500 && i < lines.size(); ++i) head += lines[i] + "\n";
        series = dir.Write("USDCHF.csv", head);
    }

    // The shared options ask for 3 sensitivities times 2 profit levels, which is 6 settings, and 2
    // thresholds make that 12 rows. Tests that count rows or lines rest on these numbers.
    Outcome Run(std::vector<std::string> args, const std::string& table) {
        // --table has to stay last in this list, because the path pushed next is its value. The
        // series follows as the one argument without an option.
        for (const char* arg : {"--column", "price", "--sensitivity", "3..5", "--profit", "20,40",
                                "--strength", "1,5", "--cost", "2", "--learn", "1200", "--table"}) {
            args.emplace_back(arg);
        }
        args.push_back(table);
        args.push_back(series);
        return Sweep(args);
    }

    testing::TempDir dir;
    std::string series;
};

TEST_F(SweepOfTheBundledSeries, JobsDoNotChangeTheTable) {
    const Outcome one = Run({"--jobs", "1"}, dir / "one.csv");
    const Outcome four = Run({"--jobs", "4"}, dir / "four.csv");
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(four.status, 0) << four.err;
    const std::string table = ReadFile(dir / "one.csv");
    EXPECT_EQ(table, ReadFile(dir / "four.csv"));
    EXPECT_EQ(one.out, four.out);
    // Progress counts settings, not rows: 3 sensitivities by 2 profit levels give 6, although two
    // thresholds are asked for. It goes to the error stream, which is not compared between the
    // runs.
    EXPECT_NE(four.err.find("6 of 6 settings replayed"), std::string::npos) << four.err;

    // Sorted by the lower end of the hit rate's interval, best first, one row
    // per setting and threshold; the threshold leaves signals out.
    const auto rows = Lines(table);
    // 12 rows after 2 leading lines. The loop below starts at index 2 for the same reason.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_TRUE(
        rows[0].starts_with("# quillmark-sweep sensitivity=3..5 profit=20,40 strength=1,5 "
                            "learn=1200 cost=2 column=price shard=1/1 quotes=2500 bytes="))
        << rows[0];
    // The lower end of a rate's interval cannot exceed 1, so the first row passes whatever it
    // holds. Ties are allowed further down.
    double previous = 1.0;
    std::map<std::string, int> scored[2];
    for (std::size_t i = 2; i < rows.size(); ++i) {
        std::vector<std::string> fields;
        std::istringstream line(rows[i]);
        // getline yields no field after a final comma, so a row whose last field is empty would
        // count 29 here, not 30.
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        ASSERT_EQ(fields.size(), 30u) << rows[i];
        EXPECT_EQ(fields[3], "2500");
        EXPECT_EQ(fields[4], "1200");
        EXPECT_EQ(fields[27], "2");
        EXPECT_GT(std::stoi(fields[6]), 0) << rows[i];
        const double low = std::stod(fields[11]);
        EXPECT_LE(low, previous) << rows[i];
        EXPECT_LE(low, std::stod(fields[10])) << rows[i];
        EXPECT_GE(std::stod(fields[12]), std::stod(fields[10])) << rows[i];
        // Edge means strictly above the base rate in field 15: a lower end equal to the base still
        // has to read "no".
        EXPECT_EQ(fields[16], low > std::stod(fields[15]) ? "yes" : "no") << rows[i];
        previous = low;
        // The comparison picks the map: index 0 for strength 1, index 1 for strength 5. The key
        // joins sensitivity and profit level, such as "3/20", so the same setting can be looked up
        // under both thresholds.
        scored[fields[2] == "5"][fields[0] + "/" + fields[1]] = std::stoi(fields[6]);
    }
    // With 12 rows in total, 6 distinct keys in each map prove that no setting is repeated or left
    // out under either threshold.
    ASSERT_EQ(scored[0].size(), 6u);
    ASSERT_EQ(scored[1].size(), 6u);
    for (const auto& [setting, count] : scored[1]) EXPECT_LT(count, scored[0][setting]) << setting;
}

// Compares bytes, not just figures: merging has to restore the first line, the sorting across
// slices and the printed report as the undivided run gives them.
TEST_F(SweepOfTheBundledSeries, SlicesMergeIntoTheTableOfOneRun) {
    const Outcome whole = Run({"--jobs", "2"}, dir / "whole.csv");
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::vector<std::string> merge = {"--merge", "--table", dir / "merged.csv"};
    for (const char* shard : {"1/3", "2/3", "3/3"}) {
        // The first character of "2/3" is the slice number, which gives slice2.csv. That works
        // while slice numbers have a single digit.
        const std::string table = dir / ("slice" + std::string(1, shard[0]) + ".csv");
        const Outcome slice = Run({"--shard", shard}, table);
        ASSERT_EQ(slice.status, 0) << slice.err;
        // A third of the 12 rows is 4, and the 2 leading lines make 6.
        EXPECT_EQ(Lines(ReadFile(table)).size(), 6u) << shard;
        merge.push_back(table);
    }
    const Outcome merged = Sweep(merge);
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(ReadFile(dir / "merged.csv"), ReadFile(dir / "whole.csv"));
    EXPECT_EQ(merged.out, whole.out);

    // A slice given twice holds its settings twice.
    merge.push_back(merge.back());
    const Outcome twice = Sweep(merge);
    EXPECT_EQ(twice.status, 2);
    EXPECT_NE(twice.err.find("slice 3/3 is given twice"), std::string::npos) << twice.err;
}

// Searching resumes after the inserted text. Replacing " bytes=" by " bytes=9" would otherwise
// find its own result again and never end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Slices that are not the whole of one sweep are refused, naming the table
// or slice, and nothing is written.
TEST_F(SweepOfTheBundledSeries, MergeRefusesWhatIsNotOneWholeSweep) {
    // Real slices are made first and only the middle one is altered, so each refusal can be put
    // down to one change.
    std::string slices[3];
    for (int k = 0; k < 3; ++k) {
        const std::string table = dir / ("slice" + std::to_string(k + 1) + ".csv");
        ASSERT_EQ(Run({"--shard", std::to_string(k + 1) + "/3"}, table).status, 0);
        slices[k] = ReadFile(table);
    }
    const std::string second = slices[1];
    const std::string rows = second.substr(second.find('\n') + 1);
    // The text ends in a newline, so the search starts one character before it and finds the end
    // of the last row but one. Cutting there leaves whole lines, 3 rows of 4, which a check for a
    // broken last line alone would not notice.
    const std::size_t lastRow = second.rfind('\n', second.size() - 2) + 1;
    struct Case {
        const char* name;
        std::string table;  // in place of slice 2
        const char* message;
    };
    // Some changes touch only the rows, so the table contradicts its own first line. Others change
    // both places alike, so the table agrees with itself and can only be caught against slice 1.
    // The case of too many settings keeps the two thresholds: 100000 * 100000 * 2 = 20000000000
    // rows.
    const Case cases[] = {
        {"cut in a line", second.substr(0, second.size() - 7), "is cut short"},
        {"cut after a line", second.substr(0, lastRow),
         "is cut short: 3 rows where slice 2/3 has 4"},
        {"cut in the first line", second.substr(0, 40), "no first line of quillmark-sweep"},
        {"without its first line", rows, "no first line of quillmark-sweep"},
        {"another series", Replace(second, " bytes=", " bytes=9"), "is of another sweep than"},
        {"another quote count", Replace(second, ",2500,1200,", ",2499,1200,"),
         "not those of the first line"},
        {"another quote count throughout",
         Replace(Replace(second, ",2500,1200,", ",2499,1200,"), "quotes=2500", "quotes=2499"),
         "quotes 2500 against 2499"},
        {"another cost", Replace(second, " cost=2 ", " cost=3 "), "not those of the first line"},
        {"the first slice again", Replace(second, "shard=2/3", "shard=1/3"),
         "does not hold its slice"},
        {"a slice of four", Replace(second, "shard=2/3", "shard=2/4"), "does not hold its slice"},
        {"slices beyond counting", Replace(second, "shard=2/3", "shard=2/18446744073709551615"),
         "one of 18446744073709551615 slices, more than 100000"},
        {"settings beyond counting",
         Replace(Replace(second, "sensitivity=3..5 ", "sensitivity=1..100000 "), "profit=20,40 ",
                 "profit=1..100000 "),
         "make 20000000000 rows, more than 10000000"},
        {"another learning count",
         Replace(Replace(second, ",2500,1200,", ",2500,1100,"), "learn=1200", "learn=1100"),
         "learn 1200 against 1100"},
    };
    for (const Case& c : cases) {
        const std::string table = dir.Write("bad.csv", c.table);
        // Slice 1 comes first, so its values are named first in a mismatch, as in "quotes 2500
        // against 2499".
        const Outcome merged = Sweep({"--merge", "--table", dir / "merged.csv", dir / "slice1.csv",
                                      table, dir / "slice3.csv"});
        EXPECT_EQ(merged.status, 2) << c.name;
        EXPECT_NE(merged.err.find(c.message), std::string::npos) << c.name << ": " << merged.err;
        // All cases share one output path, so a table written by one of them would fail this check
        // for the later ones too.
        EXPECT_FALSE(std::filesystem::exists(dir / "merged.csv")) << c.name;
    }

    const Outcome missing =
        Sweep({"--merge", "--table", dir / "merged.csv", dir / "slice1.csv", dir / "slice3.csv"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("slice 2/3 is missing"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "merged.csv"));
}

// Without learning quotes a row is the replay's own judgement of its signals.
TEST_F(SweepOfTheBundledSeries, RowsAreTheReplaysEvaluation) {
    // Strength, cost and learning are left out here, and the row must then show strength 1 and 0
    // learning quotes, with as many signals scored as found.
    const Outcome sweep = Sweep({"--column", "price", "--sensitivity", "4", "--profit", "30",
                                 "--table", dir / "t.csv", series});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const Outcome replay = testing::Replay({"--column", "price", "--sensitivity", "4", "--profit",
                                            "30", "--evaluate", dir / "e.csv", series});
    ASSERT_EQ(replay.status, 0) << replay.err;

    std::size_t wins = 0;
    std::size_t losses = 0;
    std::size_t open = 0;
    const auto signals = Lines(ReadFile(dir / "e.csv"));
    for (const std::string& line : signals) {
        // The commas on both sides make the word match as a whole field.
        wins += line.find(",win,") != std::string::npos;
        losses += line.find(",loss,") != std::string::npos;
        open += line.find(",open,") != std::string::npos;
    }
    const std::string n = std::to_string(signals.size());
    // Ties the number of lines to the replay's own count, which shows that the evaluation has one
    // line per signal and no heading to subtract.
    EXPECT_NE(replay.out.find(" signals=" + n + " "), std::string::npos) << replay.out;
    const std::string row = Lines(ReadFile(dir / "t.csv")).at(2);
    EXPECT_TRUE(row.starts_with("4,30,1,2500,0," + n + ',' + n + ',' + std::to_string(wins) + ',' +
                                std::to_string(losses) + ',' + std::to_string(open) + ','))
        << row;
}

// A row of a threshold and a cost is the replay's evaluation with them.
TEST_F(SweepOfTheBundledSeries, ThresholdRowsAreTheReplaysEvaluation) {
    // The replay below gets the same strength and cost but no learning count, so the test has to
    // leave out the early signals itself.
    const Outcome sweep =
        Sweep({"--column", "price", "--sensitivity", "4", "--profit", "30", "--strength", "8",
               "--cost", "3", "--learn", "1000", "--table", dir / "t.csv", series});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const std::string row = Lines(ReadFile(dir / "t.csv")).at(2);
    std::vector<std::string> f;
    std::istringstream line(row);
    for (std::string field; std::getline(line, field, ',');) f.push_back(field);
    ASSERT_EQ(f.size(), 30u);

    const Outcome replay = testing::Replay({"--column", "price", "--sensitivity", "4", "--profit",
                                            "30", "--min-strength", "8", "--cost", "3",
                                            "--evaluate", dir / "e.csv", series});
    ASSERT_EQ(replay.status, 0) << replay.err;
    // The sweep scores from quote 1000 on what the replay judged there.
    std::size_t scored = 0;
    int wins = 0;
    int losses = 0;
    for (const std::string& signal : Lines(ReadFile(dir / "e.csv"))) {
        // The line's first field is its quote index. Counting starts at 1000 itself: a signal at
        // 999 is skipped, one at 1000 is scored.
        if (std::stoll(signal.substr(0, signal.find(','))) < 1000) continue;
        ++scored;
        wins += signal.find(",win,") != std::string::npos;
        losses += signal.find(",loss,") != std::string::npos;
    }
    EXPECT_EQ(f[2], "8");
    EXPECT_EQ(f[6], std::to_string(scored));
    EXPECT_EQ(f[7], std::to_string(wins));
    EXPECT_EQ(f[8], std::to_string(losses));
    // Must be strictly more, or the row left out nothing and the comparison would not show that
    // learning quotes are kept from the score.
    EXPECT_GT(std::stoi(f[5]), std::stoi(f[6]));
    // Open signals add nothing to the sum. With 10 wins and 8 losses it is 270 - 264 = 6, so wins
    // must pass 33 of 60, or 55%, to earn.
    EXPECT_EQ(f[18], std::to_string(27 * wins - 33 * losses));  // +30 - 3 and -30 - 3
}

// The last line names the best row that clears its base and earns after
// costs, or says that none does.
TEST_F(SweepOfTheBundledSeries, EndsWithTheVerdictOfItsTable) {
    // The expected verdict is worked out from the table this run wrote, so the test holds whether
    // or not some setting earns on the series.
    const Outcome run = Run({"--jobs", "2"}, dir / "t.csv");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = Lines(run.out);
    ASSERT_GT(out.size(), 2u);
    std::string earning;  // the first row, best first, with edge and a gain
    for (const std::string& row : Lines(ReadFile(dir / "t.csv"))) {
        std::vector<std::string> f;
        std::istringstream line(row);
        for (std::string field; std::getline(line, field, ',');) f.push_back(field);
        // The order of the conditions matters: the size check guards the indexes, and "yes" is
        // tested before std::stod, which would throw on a line that has words there. The last
        // condition keeps the first match, which is the best row.
        if (f.size() == 30 && f[16] == "yes" && std::stod(f[17]) > 0 && earning.empty()) {
            earning = "verdict: sensitivity " + f[0] + ", profit level " + f[1] +
                      (f[2] == "1" ? ", every signal" : ", strength " + f[2] + " or more") +
                      " beats blind bets after costs: ";
        }
    }
    if (earning.empty()) {
        EXPECT_EQ(out.back(), "verdict: no setting beats blind bets after costs on this series");
    } else {
        EXPECT_TRUE(out.back().starts_with(earning)) << out.back() << "\n" << earning;
    }
    EXPECT_EQ(run.out.find("too short"), std::string::npos) << run.out;
}

// The first 107 quotes: too few for large boxes, and the verdict says so;
// small boxes make a chart long enough that has no signal all the same.
TEST(Sweep, NamesASeriesTooShortForItsSettings) {
    testing::TempDir dir;
    const auto lines = Lines(ReadFile(kBundledSeries));
    std::string head;
    // The heading and 107 quotes, counted as in the fixture.
    for (std::size_t i = 0; i <= 107; ++i) head += lines[i] + "\n";
    const std::string series = dir.Write("USDCHF.csv", head);
    Outcome run = Sweep({"--column", "price", "--sensitivity", "10..12", "--profit", "50,100",
                         "--table", dir / "t.csv", series});
    ASSERT_EQ(run.status, 0) << run.err;
    auto out = Lines(run.out);
    // 3 sensitivities by 2 profit levels print 6 rows, and 3 more lines surround them, which puts
    // the notice at index 7 and the verdict at 8.
    ASSERT_EQ(out.size(), 9u) << run.out;
    EXPECT_EQ(out[7],
              "too short: the series' 107 quotes are too few for all 6 rows, which decided no "
              "signal: their charts hold fewer than the 40 boxes that signals need, or the price "
              "never moved by the profit level after their signals");
    EXPECT_EQ(out[8], "verdict: the series is too short for these settings");

    // A range and a single value mix in one list, giving sensitivities 1, 2 and 10. Only one of
    // the three rows is too short, so the note stays but the verdict is the ordinary one. No
    // --table is given, as the report is printed without it.
    run = Sweep({"--column", "price", "--sensitivity", "1..2,10", "--profit", "50", series});
    ASSERT_EQ(run.status, 0) << run.err;
    out = Lines(run.out);
    ASSERT_EQ(out.size(), 6u) << run.out;
    EXPECT_TRUE(
        out[4].starts_with("too short: the series' 107 quotes are too few for 1 of the 3 "
                           "rows,"))
        << out[4];
    EXPECT_EQ(out[5], "verdict: no setting beats blind bets after costs on this series");
}

// GoogleTest prints a parameter through its stream operator, so a failing case shows its arguments
// instead of raw bytes.
struct BadInput {
    std::vector<std::string> args;  // "@" stands for the temporary folder
    int status;
    const char* message;
    friend std::ostream& operator<<(std::ostream& out, const BadInput& c) {
        for (const auto& arg : c.args) out << arg << ' ';
        return out;
    }
};

// A table of one row, as a sweep of that row's setting writes it.
std::string TableText(const SweepRow& row) {
    // The record lists just the row's own values, one of each, so the table is a complete sweep of
    // 1 * 1 * 1 row. Size and checksum are the same for all tables built here, leaving the
    // settings and learning count as the difference between them.
    SweepTable table;
    table.record.sensitivities = {row.sensitivity};
    table.record.profits = {row.profit};
    table.record.strengths = {row.minStrength};
    table.record.learn = row.learn;
    table.record.quotes = row.quotes;
    table.record.seriesBytes = 600;
    table.record.checksum = 0x1234;
    table.rows = {row};
    return SweepTableText(table);
}

// Status 1 is for a file that cannot be read or lacks the named column; the other cases, refused
// options and refused contents, expect 2.
class SweepFailure : public ::testing::TestWithParam<BadInput> {};

TEST_P(SweepFailure, SaysWhyAndWritesNothing) {
    testing::TempDir dir;
    // Three quotes, so a learning count of 3 uses up the whole series.
    dir.Write("p.csv", "time,price\n0,1.2000\n1,1.2010\n2,1.2020\n");
    dir.Write("words.txt", "open\nhigh\n\n");
    SweepRow row;
    row.sensitivity = 1;
    row.profit = 20;
    row.quotes = 100;
    row.learn = 10;
    // The counts have to agree for the untouched tables to be valid: 2 wins, 1 loss and 1 open
    // signal make 4 scored out of 5.
    row.signals = 5;
    row.scored = 4;
    row.buy = {1, 0};
    row.sell = {1, 1};
    row.open = 1;
    row.blindBuys = {40, 45};
    row.priceStep = 0.0001;
    dir.Write("a.csv", TableText(row));
    row.sensitivity = 2;
    row.learn = 50;
    const std::string b = TableText(row);
    dir.Write("b.csv", b);
    // Drops the last field but puts the newline back, so the row is refused for its 29 fields and
    // not as a line cut short.
    dir.Write("bad.csv", b.substr(0, b.rfind(',')) + "\n");
    std::string lying = b;
    // 2 wins of 3 decided give 0.6667. The new text has the same 8 characters, so the table stays
    // well formed and only recomputing the rate from the counts can reveal the change.
    lying.replace(lying.find(",0.6667,"), 8, ",0.7000,");
    dir.Write("lying.csv", lying);
    // Each case asks for a table, otherwise its absence at the end would prove nothing.
    std::vector<std::string> args = {"--table", dir / "out.csv"};
    for (const std::string& arg : GetParam().args) {
        // Indexing an empty std::string at 0 gives a null character, so the cases with an empty
        // option value pass through unchanged.
        args.push_back(arg[0] == '@' ? dir / arg.substr(1) : arg);
    }
    const Outcome run = Sweep(args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.csv"));
}

// Messages are matched by a fragment that names the option or the reason, so the rest of the
// wording can change without touching these cases.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SweepFailure,
    ::testing::Values(
        BadInput{{"--column", "price", "--sensitivity", "5..3", "@p.csv"}, 2, "--sensitivity"},
        BadInput{{"--column", "price", "--profit", "", "@p.csv"}, 2, "--profit needs"},
        BadInput{{"--column", "price", "--profit", "fifty", "@p.csv"}, 2, "--profit needs"},
        BadInput{{"--column", "price", "--learn", "3", "@p.csv"}, 2, "leaves no quotes"},
        BadInput{{"@words.txt"}, 2, "holds no prices"}, BadInput{{"@p.csv"}, 2, "needs --column"},
        BadInput{{"--column", "price", "--chart", "@c.png", "@p.csv"}, 2, "needs the Qt layers"},
        BadInput{{"--merge", "@a.csv", "@b.csv"}, 2, "is of another sweep than"},
        BadInput{{"--column", "price", "--shard", "auto", "@p.csv"}, 2, "neither a Slurm"},
        BadInput{{"--merge", "@a.csv", "@bad.csv"}, 2, "30 fields expected"},
        BadInput{{"--merge", "@lying.csv"}, 2, "not those of its counts"},
        BadInput{{"--column", "price", "--cost", "-2", "@p.csv"}, 2, "--cost needs"},
        BadInput{{"--column", "price", "--cost", "x", "@p.csv"}, 2, "--cost needs"},
        BadInput{{"--column", "price", "--strength", "0,5", "@p.csv"}, 2, "--strength needs"},
        BadInput{{"--column", "price", "--strength", "", "@p.csv"}, 2, "--strength needs"},
        BadInput{{"--merge", "@p.csv"}, 2, "no first line of quillmark-sweep"},
        BadInput{{"--merge", "@none.csv"}, 1, "cannot read"},
        BadInput{{"--column", "close", "@p.csv"}, 1, "unknown column"},
        BadInput{{"@missing.csv"}, 1, "missing.csv"}));

}  // namespace
}  // namespace quillmark
