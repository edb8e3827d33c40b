#include "storage/history_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage_fixture.h"

namespace quillmark {
namespace {

using testing::Bytes;

std::vector<S_PUNKT> Points(int count, int firstX = 0) {
    std::vector<S_PUNKT> points;
    for (int i = 0; i < count; ++i)
        points.push_back(
            {firstX + 5 * i, -5 * i, 1.25 + 0.0001 * i, static_cast<std::int16_t>(i % 3), i});
    return points;
}

std::vector<S_CENA> Grid(int rows) {
    std::vector<S_CENA> grid;
    for (int i = 0; i < rows; ++i) grid.push_back({1.2 + 0.0003 * i, 5 * i, 0});
    return grid;
}

class HistoryFiles : public testing::EngineFixture, public ::testing::Test {
protected:
    std::string Companion(const char* name) const { return dir / name; }

    // Opens a history and notes how many points were loaded at each replay step.
    bool Open(const std::string& mainPath) {
        return OpenHistory(engine, mainPath,
                           [this] { replayedAt.push_back(state.m_points.size()); });
    }
    std::vector<std::size_t> replayedAt;
};

TEST_F(HistoryFiles, SaveWritesTheMainFileAndCompanionsInTheStartDirectory) {
    state.m_points = Points(120);
    state.m_column = Points(3);
    state.m_grid = Grid(80);
    const std::string mainPath = dir.Write("elsewhere/chart.any", "");
    SaveHistory(state, mainPath);

    EXPECT_EQ(std::filesystem::file_size(mainPath), 2880u);
    EXPECT_EQ(testing::FileText(mainPath), Bytes(state.m_points));
    EXPECT_EQ(testing::FileText(Companion(kColumnCompanion)), Bytes(state.m_column));
    EXPECT_EQ(testing::FileText(Companion(kGridCompanion)), Bytes(state.m_grid));
}

TEST_F(HistoryFiles, ChartWithoutPointsSavesNothing) {
    state.m_grid = Grid(80);
    SaveHistory(state, dir / "a.his");
    EXPECT_TRUE(testing::FilesBelow(dir.path()).empty());
}

TEST_F(HistoryFiles, SavedChartOpensEqual) {
    state.m_points = Points(50);
    state.m_column = Points(2, 245);
    state.m_grid = Grid(75);
    SaveHistory(state, dir / "a.his");

    CPatternStores otherStores;
    testing::FakeHost otherHost;
    CSignalEngine otherEngine(otherStores, otherHost, state.m_startDir);
    EngineState& other = testing::EngineAccess::State(otherEngine);
    other.m_high.index = 3;
    other.m_high.price = 9.5;
    ASSERT_TRUE(OpenHistory(otherEngine, dir / "a.his", [] {}));

    EXPECT_EQ(other.m_points, state.m_points);
    EXPECT_EQ(other.m_column, state.m_column);
    EXPECT_EQ(other.m_grid, state.m_grid);
    EXPECT_EQ(other.PointCount(), 50);
    EXPECT_EQ(other.m_price, state.m_points.back().price);
    EXPECT_EQ(other.m_centrePrice, state.m_grid[74].price);
    EXPECT_EQ(other.m_priceDisplay, "1.2549");
    EXPECT_EQ(other.m_high.x, state.m_points.back().x);
    EXPECT_EQ(other.m_low.y, state.m_points.back().y);
    EXPECT_EQ(other.m_high.index, 3);  // only the position is taken
    EXPECT_EQ(other.m_high.price, 9.5);
    EXPECT_EQ(otherHost.invalidations, 1);
}

TEST_F(HistoryFiles, SavingTwoHistoriesLeavesTheSecondsCompanions) {
    state.m_points = Points(2);
    state.m_column = Points(1);
    SaveHistory(state, dir / "first.his");
    state.m_column = Points(2);
    SaveHistory(state, dir / "second.his");
    EXPECT_EQ(testing::FileText(Companion(kColumnCompanion)), Bytes(Points(2)));
}

struct ReplayCase {
    int records;
    std::vector<std::size_t> replayedAt;
};

class HistoryReplay : public HistoryFiles, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(HistoryReplay, StartsWithTheFortyFirstPoint) {
    const auto path = dir.Write("a.his", Bytes(Points(GetParam().records)));
    EXPECT_TRUE(Open(path));
    EXPECT_EQ(replayedAt, GetParam().replayedAt);
    EXPECT_EQ(state.m_points.size(), static_cast<std::size_t>(GetParam().records));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HistoryReplay,
                         ::testing::Values(ReplayCase{1, {}}, ReplayCase{40, {}},
                                           ReplayCase{41, {41}}, ReplayCase{43, {41, 42, 43}}));

TEST_F(HistoryFiles, GridOfSeventyFourRowsEndsWithTheErrorAndNoRepaint) {
    state.m_centrePrice = 7.0;
    dir.Write(kGridCompanion, Bytes(Grid(74)));
    EXPECT_FALSE(Open(dir / "none.his"));
    EXPECT_EQ(state.m_grid, Grid(74));
    EXPECT_EQ(state.m_centrePrice, 7.0);
    EXPECT_EQ(host.invalidations, 0);

    dir.Write(kGridCompanion, Bytes(Grid(75)) + "junk");
    EXPECT_TRUE(Open(dir / "none.his"));
    EXPECT_EQ(state.m_centrePrice, Grid(75)[74].price);
    EXPECT_EQ(host.invalidations, 1);
}

// A missing file, or a main file without a whole record, keeps that part of the chart.
TEST_F(HistoryFiles, MissingPartsKeepTheChartState) {
    state.m_points = Points(5);
    state.m_column = Points(2);
    state.m_grid = Grid(3);
    state.m_price = 3.0;
    EXPECT_TRUE(Open(dir.Write("short.his", std::string(23, '\x7f'))));
    EXPECT_TRUE(Open(dir / "missing.his"));
    EXPECT_EQ(state.m_points, Points(5));
    EXPECT_EQ(state.PointCount(), 5);
    EXPECT_EQ(state.m_price, 3.0);
    EXPECT_EQ(state.m_column, Points(2));
    EXPECT_EQ(state.m_grid, Grid(3));
    EXPECT_EQ(host.invalidations, 2);
}

TEST_F(HistoryFiles, ColumnCompanionReplacesTheColumnWithItsWholeRecords) {
    state.m_column = Points(4);
    dir.Write(kColumnCompanion, Bytes(Points(1, 40)) + "part");
    EXPECT_TRUE(Open(dir / "missing.his"));
    EXPECT_EQ(state.m_column, Points(1, 40));
}

// The real replay: a stored buy pattern that the newest points match emits a
// signal once the 41st point is loaded, and not with 40.
TEST_F(HistoryFiles, ReplayWithTheEngineEmitsFromTheFortyFirstPoint) {
    T_P_B_10 allDown;
    allDown.pattern.fill(Down);
    stores.m_buyStore10.push_back(allDown);
    std::vector<S_PUNKT> points(41, S_PUNKT{0, 0, 1.25, Down, 0});

    const std::vector<S_PUNKT> firstForty(points.begin(), points.end() - 1);
    EXPECT_TRUE(OpenHistory(engine, dir.Write("forty.his", Bytes(firstForty))));
    EXPECT_TRUE(host.signals.empty());

    EXPECT_TRUE(OpenHistory(engine, dir.Write("fortyone.his", Bytes(points))));
    ASSERT_EQ(host.signals.size(), 1u);
    EXPECT_EQ(host.signals[0], std::make_pair(0, 1));  // buy, base weight of level 10
}

}  // namespace
}  // namespace quillmark
