// quillmark-replay with --save-history and --open-history: the program's
// history files, written and read by the storage layer's own functions.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/record_codec.h"
#include "replay_run.h"
#include "storage/history_files.h"
#include "support/bad_histories.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::Lines;
using testing::Outcome;
using testing::ReadFile;
using testing::Replay;

// The rows of the bundled series, without its header.
const std::vector<std::string>& SeriesRows() {
    static const std::vector<std::string> rows = [] {
        auto lines = Lines(ReadFile(testing::kBundledSeries));
        lines.erase(lines.begin());
        return lines;
    }();
    return rows;
}

// A price file of the rows [from, to) of the bundled series.
std::string Csv(std::size_t from, std::size_t to) {
    std::string text = "time,price\n";
    for (std::size_t i = from; i < to; ++i) text += SeriesRows()[i] + "\n";
    return text;
}

template <typename T>
std::string Bytes(const std::vector<T>& records) {
    const auto bytes = EncodeRecords<T>(records);
    return std::string(bytes.begin(), bytes.end());
}

class HistoryRoundTrip : public ::testing::TestWithParam<bool> {};

// The second replay opens the history and saves it again with no quote after
// the open; a quote before it is replaced by the open.
TEST_P(HistoryRoundTrip, GivesThePointsColumnAndGridBackByteForByte) {
    testing::TempDir dir;
    const std::string start = dir.path().string();
    Outcome run =
        Replay({"--column", "price", "--start-dir", start, "--save-history", dir / "a.his",
                "--points", dir / "a.points", dir.Write("USDCHF.csv", Csv(0, 2000))});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string main = ReadFile(dir / "a.his");
    const std::string column = ReadFile(dir / kColumnCompanion);
    const std::string grid = ReadFile(dir / kGridCompanion);
    EXPECT_EQ(main.size(), 24 * Lines(ReadFile(dir / "a.points")).size());
    EXPECT_EQ(grid.size(), 16u * 160);  // the rows of a 700 high page
    ASSERT_FALSE(column.empty());

    std::vector<std::string> args{"--column",       "price",       "--start-dir",    start,
                                  "--open-history", dir / "a.his", "--save-history", dir / "b.his"};
    if (GetParam()) args.push_back(dir.Write("next.csv", Csv(2000, 2001)));
    run = Replay(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / "b.his"), main);
    EXPECT_EQ(ReadFile(dir / kColumnCompanion), column);
    EXPECT_EQ(ReadFile(dir / kGridCompanion), grid);
}

INSTANTIATE_TEST_SUITE_P(Prices, HistoryRoundTrip, ::testing::Bool(), [](const auto& info) {
    return info.param ? "AfterOneQuote" : "WithoutPrices";
});

struct OpenCase {
    int points;
    int gridRows;
    int status;
    const char* events;
};

class HistoryOpen : public ::testing::TestWithParam<OpenCase> {};

// A learned buy pattern of ten falling boxes matches from the 41st point of
// the history on. A grid too short ends the replay after the signals of the
// open, with the program's message and nothing else written.
TEST_P(HistoryOpen, ReplaysFromTheFortyFirstPointWithTickMinusOne) {
    const OpenCase& c = GetParam();
    testing::TempDir dir;
    PatternRecord<10> allDown;
    allDown.pattern.fill(Down);
    dir.Write("signals/EURUSD/Signal_By_10_s1p20.sig", Bytes(std::vector{allDown}));
    dir.Write("h.his", Bytes(std::vector<ChartPoint>(static_cast<std::size_t>(c.points),
                                                     ChartPoint{-400, 100, 1.2101, Down, 0})));
    std::vector<GridRow> grid;
    for (int i = 0; i < c.gridRows; ++i) grid.push_back({1.2 + 0.0001 * i, 5 * i - 395, 0});
    dir.Write(kGridCompanion, Bytes(grid));

    const Outcome run =
        Replay({"--signals", dir / "signals", "--start-dir", dir.path().string(), "--open-history",
                dir / "h.his", "--events", dir / "events", "--points", dir / "points",
                "--save-history", dir / "again.his", dir.Write("EURUSD.dat", "1.3834\n")});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(ReadFile(dir / "events"), c.events);
    const bool written = c.status == 0;
    EXPECT_EQ(std::filesystem::exists(dir / "points"), written);
    EXPECT_EQ(std::filesystem::exists(dir / "again.his"), written);
    if (!written) {
        EXPECT_EQ(run.err,
                  "quillmark-replay: " +
                      ShortGridMessage(dir.path().string(), std::size_t(c.gridRows)).English() +
                      "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Histories, HistoryOpen,
                         ::testing::Values(OpenCase{40, 75, 0, ""},
                                           OpenCase{41, 75, 0, "-1,41,buy,1\n"},
                                           OpenCase{41, 74, 1, "-1,41,buy,1\n"}));

class ReplayOfABadHistory : public ::testing::TestWithParam<testing::BadHistory> {};

// Refused with the program's words and exit status 1, before anything is
// run or written: the companions of the last good history stay as they are.
TEST_P(ReplayOfABadHistory, IsRefusedAndWritesNothing) {
    testing::TempDir dir;
    const std::string column = dir.Write(kColumnCompanion, Bytes(std::vector<ChartPoint>(2)));
    const std::string grid = dir.Write(kGridCompanion, Bytes(std::vector<GridRow>(80)));
    const std::string path = testing::MakeBadHistory(GetParam(), dir.path());
    for (const bool withPrices : {false, true}) {
        std::vector<std::string> args{
            "--start-dir", dir.path().string(), "--open-history", path,
            "--points",    dir / "points",      "--save-history", dir / "again.his"};
        if (withPrices) args.push_back(dir.Write("EURUSD.dat", "1.3834\n"));
        const Outcome run = Replay(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "quillmark-replay: " + HistoryFault(path).English() + "\n");
        EXPECT_NE(run.err.find(GetParam().fault), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(dir / "points"));
        EXPECT_FALSE(std::filesystem::exists(dir / "again.his"));
        EXPECT_EQ(ReadFile(column), Bytes(std::vector<ChartPoint>(2)));
        EXPECT_EQ(ReadFile(grid), Bytes(std::vector<GridRow>(80)));
    }
}

INSTANTIATE_TEST_SUITE_P(BadFiles, ReplayOfABadHistory,
                         ::testing::ValuesIn(testing::BadHistories()), [](const auto& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

// Learn offline, continue later: the history saved halfway through the
// bundled series and opened before its second half ends where one straight
// run ends without the quote that the open replaces.
TEST(ReplayHistory, SecondHalfAfterTheOpenEndsAsOneStraightRun) {
    testing::TempDir dir;
    const std::size_t half = SeriesRows().size() / 2;
    const std::vector<std::string> common{
        "--column", "price", "--sensitivity", "20",
        "--profit", "200",   "--start-dir",   dir.path().string()};
    const auto replay = [&](std::vector<std::string> args) {
        args.insert(args.begin(), common.begin(), common.end());
        const Outcome run = Replay(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run;
    };
    replay({"--save-history", dir / "half.his", dir.Write("first.csv", Csv(0, half))});
    replay({"--open-history", dir / "half.his", "--points", dir / "continued",
            dir.Write("second.csv", Csv(half, SeriesRows().size()))});
    replay(
        {"--points", dir / "straight",
         dir.Write("straight.csv", Csv(0, half) + Csv(half + 1, SeriesRows().size()).substr(11))});

    const std::string points = ReadFile(dir / "continued");
    EXPECT_GT(Lines(points).size(), 1000u);
    EXPECT_TRUE(points == ReadFile(dir / "straight")) << "the chart went another way";
}

}  // namespace
}  // namespace quillmark
