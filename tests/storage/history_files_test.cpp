/*
 * Exercises saving a chart's history and opening it again, as raw bytes on disk and as engine
 * state. A history is a main file of point records at a path the caller picks, plus a column and a
 * grid companion with fixed names in the start directory. Most tests either fill the state and
 * save it, or write record bytes by hand and open them, then compare the state, the repaints
 * counted by the fake host and the signals it received. Opening replays points from the 41st on,
 * and the tests watch this through a callback or run the engine's own replay. The last tests
 * check, without an engine, the messages that say why a history cannot be opened.
 */
#include "storage/history_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "storage_fixture.h"
#include "support/bad_histories.h"

namespace quillmark {
namespace {

using testing::Bytes;

// Each field changes with i, so lost, swapped or shifted records show up in a comparison.
// Points(50), for example, ends at x 245, y -245 and price 1.2549. The fourth field cycles through
// 0, 1 and 2.
std::vector<ChartPoint> Points(int count, int firstX = 0) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(
            {firstX + 5 * i, -5 * i, 1.25 + 0.0001 * i, static_cast<std::int16_t>(i % 3), i});
    return points;
}

// Rows are 0.0003 apart in price, so a centre price read from the wrong row does not compare
// equal: row 37 has 1.2111 and row 38 has 1.2114.
std::vector<GridRow> Grid(int rows) {
    std::vector<GridRow> grid;
    for (int i = 0; i < rows; ++i) grid.push_back({1.2 + 0.0003 * i, 5 * i, 0});
    return grid;
}

// Inside quillmark, testing:: finds the project's own helpers, so GoogleTest's names need the
// leading colons.
class HistoryFiles : public testing::EngineFixture, public ::testing::Test {
protected:
    // Companions are looked up in the fixture's folder whatever the path of the main file, because
    // their names are fixed and do not derive from it.
    std::string Companion(const char* name) const { return dir / name; }

    // Opens a history and notes how many points were loaded at each replay step.
    bool Open(const std::string& mainPath) {
        // The callback takes the place of the engine's replay, so no analysis runs and the tests
        // see only when a step happens. The size is read inside the step, which shows that the
        // point being replayed is already in the chart.
        return OpenHistory(engine, mainPath,
                           [this] { replayedAt.push_back(state.m_points.size()); });
    }
    // Stays empty for a history of 40 points or fewer. It is not cleared between opens, so a
    // second open in the same test would append to it.
    std::vector<std::size_t> replayedAt;
};

TEST_F(HistoryFiles, SaveWritesTheMainFileAndCompanionsInTheStartDirectory) {
    state.m_points = Points(120);
    state.m_column = Points(3);
    state.m_grid = Grid(80);
    // A subfolder and an unusual extension show that the main file goes exactly where it is told
    // while the companions stay in the start directory. Writing an empty file first also creates
    // the subfolder.
    const std::string mainPath = dir.Write("elsewhere/chart.any", "");
    EXPECT_TRUE(SaveHistory(state, mainPath));

    // 24 bytes a point, 16 a grid row.
    EXPECT_EQ(std::filesystem::file_size(mainPath), 2880u);
    EXPECT_EQ(std::filesystem::file_size(Companion(kColumnCompanion)), 72u);
    EXPECT_EQ(std::filesystem::file_size(Companion(kGridCompanion)), 1280u);
    const std::string main = testing::FileText(mainPath);
    // In a 24-byte point the 16-bit field ends at byte 18 and the next int starts at byte 20,
    // which leaves two bytes of padding. They must be written as zeros, or equal charts could give
    // files that differ in stray memory.
    for (std::size_t at = 18; at < main.size(); at += 24) {
        ASSERT_EQ(main.substr(at, 2), std::string(2, '\0')) << "padding of point " << at / 24;
    }
    EXPECT_EQ(main, Bytes(state.m_points.Vector()));
    EXPECT_EQ(testing::FileText(Companion(kColumnCompanion)), Bytes(state.m_column));
    EXPECT_EQ(testing::FileText(Companion(kGridCompanion)), Bytes(state.m_grid.Rows()));
}

TEST_F(HistoryFiles, ChartWithoutPointsSavesNothing) {
    // A filled grid alone is not enough: without points neither the main file nor a companion is
    // created.
    state.m_grid = Grid(80);
    SaveHistory(state, dir / "a.his");
    EXPECT_TRUE(testing::FilesBelow(dir.path()).empty());
}

TEST_F(HistoryFiles, SavedChartOpensEqual) {
    state.m_points = Points(50);
    // The column starts at x 245, where the last of the 50 points lies (5 * 49).
    state.m_column = Points(2, 245);
    state.m_grid = Grid(160);
    SaveHistory(state, dir / "a.his");

    // A second engine with stores and a host of its own shares nothing with the first but the
    // start directory, which it needs to find the companions.
    PatternStores otherStores;
    testing::FakeHost otherHost;
    SignalEngine otherEngine(otherStores, otherHost, state.m_startDir);
    EngineState& other = testing::EngineAccess::State(otherEngine);
    // Values that no saved point carries, so the checks below can tell a kept field from one that
    // was overwritten.
    other.m_high.index = 3;
    other.m_high.price = 9.5;
    ASSERT_TRUE(OpenHistory(otherEngine, dir / "a.his", [] {}));

    EXPECT_EQ(other.m_points, state.m_points);
    EXPECT_EQ(other.m_column, state.m_column);
    EXPECT_EQ(other.m_grid, state.m_grid);
    EXPECT_EQ(other.PointCount(), 50);
    EXPECT_EQ(other.m_price, state.m_points.back().price);
    EXPECT_EQ(other.m_centrePrice, state.m_grid[80].price);  // the middle row
    EXPECT_EQ(other.m_priceDisplay, "1.2549");
    EXPECT_EQ(other.m_high.x, state.m_points.back().x);
    EXPECT_EQ(other.m_low.y, state.m_points.back().y);
    EXPECT_EQ(other.m_high.index, 3);  // only the position is taken
    EXPECT_EQ(other.m_high.price, 9.5);
    EXPECT_EQ(otherHost.invalidations, 1);
}

// Both saves share one start directory, so the second overwrites the companions of the first.
// Opening first.his afterwards would pair its points with the column of second.his.
TEST_F(HistoryFiles, SavingTwoHistoriesLeavesTheSecondsCompanions) {
    state.m_points = Points(2);
    state.m_column = Points(1);
    SaveHistory(state, dir / "first.his");
    state.m_column = Points(2);
    SaveHistory(state, dir / "second.his");
    EXPECT_EQ(testing::FileText(Companion(kColumnCompanion)), Bytes(Points(2)));
}

// The number of points in the main file, and the chart sizes expected at the replay steps: 43
// records give steps at 41, 42 and 43, and 40 give none.
struct ReplayCase {
    int records;
    std::vector<std::size_t> replayedAt;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HistoryReplay : public HistoryFiles, public ::testing::WithParamInterface<ReplayCase> {};

// No companions are written here, and the open still succeeds: a missing column or grid is no
// error at this level.
TEST_P(HistoryReplay, StartsWithTheFortyFirstPoint) {
    const auto path = dir.Write("a.his", Bytes(Points(GetParam().records)));
    EXPECT_TRUE(Open(path));
    EXPECT_EQ(replayedAt, GetParam().replayedAt);
    EXPECT_EQ(state.m_points.size(), static_cast<std::size_t>(GetParam().records));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HistoryReplay,
                         ::testing::Values(ReplayCase{1, {}}, ReplayCase{40, {}},
                                           ReplayCase{41, {41}}, ReplayCase{43, {41, 42, 43}}));

// The short grid is still loaded, so a false result does not mean that the state is untouched.
// What is skipped is the step after it: the centre price and the repaint.
TEST_F(HistoryFiles, GridOfSeventyFourRowsEndsWithTheErrorAndNoRepaint) {
    state.m_centrePrice = 7.0;
    dir.Write(kGridCompanion, Bytes(Grid(74)));
    EXPECT_FALSE(Open(dir / "none.his"));
    EXPECT_EQ(state.m_grid, Grid(74));
    EXPECT_EQ(state.m_centrePrice, 7.0);
    EXPECT_EQ(host.invalidations, 0);

    // One row more reaches the minimum. The middle row is 75 / 2 = 37, and the four bytes of junk
    // are less than a 16-byte row, so they are dropped.
    dir.Write(kGridCompanion, Bytes(Grid(75)) + "junk");
    EXPECT_TRUE(Open(dir / "none.his"));
    EXPECT_EQ(state.m_centrePrice, Grid(75)[37].price);
    EXPECT_EQ(host.invalidations, 1);
}

// A missing file keeps its part of the chart; a main file without a whole
// record empties the points and keeps what the last point would have set.
TEST_F(HistoryFiles, MissingPartsKeepTheChartState) {
    state.m_points = Points(5);
    state.m_column = Points(2);
    state.m_grid = Grid(3);
    state.m_price = state.m_centrePrice = 3.0;
    state.m_priceDisplay = "3.0000";
    // The position matches the last of the five points, x 20 and y -20.
    state.m_high = state.m_low = Extreme{4, 20, -20, 3.5};
    // Captures by reference, so each call checks the state as it is after the latest open.
    const auto unchanged = [&] {
        EXPECT_EQ(state.m_price, 3.0);
        EXPECT_EQ(state.m_centrePrice, 3.0);
        EXPECT_EQ(state.m_priceDisplay, "3.0000");
        EXPECT_EQ(state.m_high.y, -20);
        EXPECT_EQ(state.m_low.x, 20);
        EXPECT_EQ(state.m_column, Points(2));
        EXPECT_EQ(state.m_grid, Grid(3));
    };
    EXPECT_TRUE(Open(dir / "missing.his"));
    EXPECT_EQ(state.m_points, Points(5));
    unchanged();

    // One byte short of a 24-byte record. Unlike a missing file, a file that exists but holds no
    // whole record does replace the points, with none.
    EXPECT_TRUE(Open(dir.Write("short.his", std::string(23, '\x7f'))));
    EXPECT_TRUE(state.m_points.empty());
    EXPECT_EQ(state.PointCount(), 0);
    unchanged();
    // One repaint for each open, even for the one that found no file.
    EXPECT_EQ(host.invalidations, 2);
}

// Four old records give way to the single one in the file, so the column is replaced and not added
// to; the trailing four bytes make no record.
TEST_F(HistoryFiles, ColumnCompanionReplacesTheColumnWithItsWholeRecords) {
    state.m_column = Points(4);
    dir.Write(kColumnCompanion, Bytes(Points(1, 40)) + "part");
    EXPECT_TRUE(Open(dir / "missing.his"));
    EXPECT_EQ(state.m_column, Points(1, 40));
}

// The real replay: a stored buy pattern that the newest points match emits a
// signal once the 41st point is loaded, and not with 40.
TEST_F(HistoryFiles, ReplayWithTheEngineEmitsFromTheFortyFirstPoint) {
    PatternRecord<10> allDown;
    allDown.pattern.fill(Down);
    stores.m_buyStore10.push_back(allDown);
    std::vector<ChartPoint> points(41, ChartPoint{0, 0, 1.25, Down, 0});

    // Forty points match the pattern just as well as 41, so the silence comes from the replay
    // threshold and not from a failed match.
    const std::vector<ChartPoint> firstForty(points.begin(), points.end() - 1);
    EXPECT_TRUE(OpenHistory(engine, dir.Write("forty.his", Bytes(firstForty))));
    EXPECT_TRUE(host.signals.empty());

    // The second open replaces the forty points instead of adding to them, so the replay takes a
    // single step, at 41, and one signal comes out.
    EXPECT_TRUE(OpenHistory(engine, dir.Write("fortyone.his", Bytes(points))));
    ASSERT_EQ(host.signals.size(), 1u);
    EXPECT_EQ(host.signals[0], std::make_pair(Side::Buy, 1));  // base weight of level 10
}

// What the open leaves alone: the signals already emitted (so a position is
// not signalled twice), the matches, the kind, the grid state, and whether
// m_low was ever set, although its position is written.
TEST_F(HistoryFiles, OpenKeepsSignalsMatchesKindAndTheLowRule) {
    PatternRecord<10> allDown;
    allDown.pattern.fill(Down);
    stores.m_buyStore10.push_back(allDown);
    state.m_instrumentKind = 0;
    state.m_gridReady = true;
    // Marks position 41 as already signalled. The replay of 42 points steps through 41 and 42, and
    // both match, so only 42 may emit.
    state.m_dynamicSignals.push_back({41, 1, 1, 1});
    PatternMatch sell;
    sell.patternIndex = 7;
    state.m_sellMatches = {sell};
    std::vector<ChartPoint> points(42, ChartPoint{0, 0, 1.25, Down, 0});
    // Sets the last point apart from the others, which all have x 0, so the check of m_low.x
    // proves that the position came from it.
    points.back().x = 35;

    // Forty points cause no replay step, so this open shows what loading alone does to the
    // matches, before any analysis runs.
    const std::vector<ChartPoint> firstForty(points.begin(), points.begin() + 40);
    EXPECT_TRUE(OpenHistory(engine, dir.Write("forty.his", Bytes(firstForty))));
    ASSERT_EQ(state.m_sellMatches.size(), 1u);
    EXPECT_EQ(state.m_sellMatches[0].patternIndex, 7);

    EXPECT_TRUE(OpenHistory(engine, dir.Write("all.his", Bytes(points))));
    EXPECT_EQ(host.signals, (std::vector<std::pair<Side, int>>{{Side::Buy, 1}}));  // at 42 only
    ASSERT_EQ(state.m_dynamicSignals.size(), 2u);
    EXPECT_EQ(state.m_dynamicSignals[1].pointIndex, 42);
    EXPECT_EQ(state.m_instrumentKind, 0);
    EXPECT_TRUE(state.m_gridReady);
    EXPECT_EQ(state.m_low.x, 35);
    EXPECT_FALSE(state.m_lowSet);
}

// A live chart on a 1000 x 700 page: a grid of 160 rows, whose middle is not row 74.
struct LiveChart {
    // The page is laid out at once, so the chart has its size before the first quote arrives.
    explicit LiveChart(const std::string& startDir) : engine(stores, host, startDir) {
        engine.LayOutChart(1000, 700);
    }
    void Feed(std::vector<std::string>::const_iterator from,
              std::vector<std::string>::const_iterator to) {
        for (; from != to; ++from) engine.AnalyseLine(*from);
    }
    // The engine works on these stores and this host, so both are declared before it: members are
    // built in order of declaration and destroyed in reverse.
    PatternStores stores;
    testing::FakeHost host;
    SignalEngine engine;
};

// A rising zigzag that scrolls the chart up every few columns.
std::vector<std::string> RisingQuotes(int waves) {
    std::vector<std::string> quotes;
    double price = 1.3;
    char text[32];
    for (int wave = 0; wave < waves; ++wave) {
        for (int i = 0; i < 40; ++i) {
            price += i < 30 ? 0.0009 : -0.0006;
            std::snprintf(text, sizeof text, "%.4f", price);
            quotes.push_back(text);
        }
    }
    return quotes;
}

// Saving a chart and opening it before the next quote continues exactly as
// if it had never been closed; the quote the open replaces is left out.
TEST_F(HistoryFiles, ReopenedChartGoesOnAsIfNeverClosed) {
    const auto quotes = RisingQuotes(6);
    // With 240 quotes this points at number 120, counted from zero. The straight chart gets 0 to
    // 119 before the save, the reopened one gets 120 alone before the open, and both go on from
    // 121.
    const auto half = quotes.begin() + static_cast<std::ptrdiff_t>(quotes.size() / 2);
    LiveChart straight(dir.path().string());
    LiveChart reopened(dir.path().string());
    straight.Feed(quotes.begin(), half);
    // Both charts use the same start directory, so the companions written here are the ones the
    // other engine reads.
    SaveHistory(straight.engine.State(), dir / "half.his");
    reopened.Feed(half, half + 1);  // the first cycle: kind, settings, grid
    ASSERT_TRUE(OpenHistory(reopened.engine, dir / "half.his"));
    const double centreAtOpen = reopened.engine.State().m_centrePrice;
    EXPECT_EQ(centreAtOpen, straight.engine.State().m_centrePrice);

    straight.Feed(half + 1, quotes.end());
    reopened.Feed(half + 1, quotes.end());
    const EngineState& a = straight.engine.State();
    const EngineState& b = reopened.engine.State();
    // Guards the comparisons below: had the chart not scrolled, an equal centre price would say
    // nothing about how the reopened grid moves.
    EXPECT_NE(b.m_centrePrice, centreAtOpen);  // the chart scrolled after the open
    EXPECT_EQ(b.m_points, a.m_points);
    EXPECT_EQ(b.m_column, a.m_column);
    EXPECT_EQ(b.m_grid, a.m_grid);
    EXPECT_EQ(b.m_centrePrice, a.m_centrePrice);
}

// Needs no engine, as the fault is found from the path alone. Each bad file brings the ending of
// the message expected for it.
class HistoryFaultOf : public ::testing::TestWithParam<testing::BadHistory> {};

TEST_P(HistoryFaultOf, SaysWhyTheFileHoldsNoChart) {
    testing::TempDir dir;
    const std::string path = testing::MakeBadHistory(GetParam(), dir.path());
    EXPECT_EQ(HistoryFault(path).English(),
              "Cannot open the history \"" + path + "\": " + GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, HistoryFaultOf, ::testing::ValuesIn(testing::BadHistories()),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the file name is cut at its first dot; without a dot,
                             // find gives npos and the whole name stays. The shortened names must
                             // remain unique.
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

// Whole points that a chart places open, trailing bytes or not.
TEST(HistoryFault, NoneForPointsOfAChart) {
    // An empty text means that no fault was found. The three extra bytes are less than a record
    // and are ignored, as they are when a history is opened.
    testing::TempDir dir;
    const std::string points = testing::HistoryBytes(Points(41));
    EXPECT_EQ(HistoryFault(dir.Write("a.his", points)).English(), "");
    EXPECT_EQ(HistoryFault(dir.Write("b.his", points + "xyz")).English(), "");
}

TEST(ShortGridMessage, NamesTheGridItsRowsAndTheMinimum) {
    EXPECT_EQ(ShortGridMessage("/d", 74).English(),
              "Cannot open the history whole: its price grid \"/d/CENHistori1.cen\" holds 74 "
              "rows, fewer than the 75 a chart needs.");
}

// What a start that continues a history is refused with, before any window:
// the main file's own fault first, then the companions beside it. In the
// expected texts, DIR stands for the start folder.
TEST(HistoryProblem, NamesTheFirstPartThatCannotBeOpened) {
    struct Case {
        const char* what;
        // Only the first character counts: an empty text gives an empty file, and anything else
        // gives a file of three points. The word itself is never written.
        const char* main;  // nullptr: no main file
        bool column;
        int gridRows;  // -1: no grid
        std::string problem;
    };
    const Case cases[] = {
        {"whole", "points", true, 75, ""},
        {"main file missing", nullptr, true, 80,
         "Cannot open the history \"DIR/h.his\": cannot read it (No such file or directory)."},
        {"main file empty", "", true, 80,
         "Cannot open the history \"DIR/h.his\": the file is empty."},
        {"column missing", "points", false, 80,
         "Cannot open the history \"DIR/h.his\": cannot read its column \"DIR/COLHistori1.col\"."},
        {"grid missing", "points", true, -1,
         "Cannot open the history \"DIR/h.his\": cannot read its price grid "
         "\"DIR/CENHistori1.cen\"."},
        {"grid too short", "points", true, 74,
         "Cannot open the history whole: its price grid \"DIR/CENHistori1.cen\" holds 74 rows, "
         "fewer than the 75 a chart needs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that a companion from the case before cannot stand in for
        // one that should be missing.
        testing::TempDir dir;
        const std::string start = dir.path().string();
        if (c.main) dir.Write("h.his", *c.main ? testing::HistoryBytes(Points(3)) : "");
        if (c.column) dir.Write("COLHistori1.col", testing::HistoryBytes(Points(1)));
        if (c.gridRows >= 0) {
            const auto grid = EncodeRecords<GridRow>(Grid(c.gridRows));
            dir.Write("CENHistori1.cen", std::string(grid.begin(), grid.end()));
        }
        std::string expected = c.problem;
        // Loops because a text can name the folder twice, as the one for the missing grid does.
        // The search starts again from the front each time, so it relies on the folder's own path
        // not containing DIR.
        for (std::size_t at; (at = expected.find("DIR")) != std::string::npos;)
            expected.replace(at, 3, start);
        EXPECT_EQ(HistoryProblem(start, dir / "h.his").English(), expected);
    }
}

}  // namespace
}  // namespace quillmark
