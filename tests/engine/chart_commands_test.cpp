/*
 * Runs the shift and cell size commands on an engine whose chart and grid ChartFixture has already
 * laid out. The tests write points and extremes straight into the shared state, call a command,
 * then read the state and the host's repaint count. A shift changes x alone, while a cell size
 * change lays the grid again and moves points in y to the row of their price.
 */
#include <gtest/gtest.h>

#include "chart_fixture.h"

namespace quillmark {
namespace {

using testing::ChartFixture;
using testing::kP0;

TEST(ShiftChart, MovesEveryPointAndTheExtremesSideways) {
    ChartFixture f;
    for (int boxes : {0, 1, 2, -1}) f.Place(f.Boxes(boxes));
    f.state.m_high.x = 7;
    f.state.m_low.x = -3;
    const auto before = f.state.m_points;
    const int repaints = f.host.invalidations;

    for (int i = 0; i < 3; ++i) f.engine.ShiftChart(100);
    ASSERT_EQ(f.state.m_points.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(f.state.m_points[i].x, before[i].x + 300);
        EXPECT_EQ(f.state.m_points[i].y, before[i].y);
    }
    EXPECT_EQ(f.state.m_high.x, 307);
    EXPECT_EQ(f.state.m_low.x, 297);

    for (int i = 0; i < 3; ++i) f.engine.ShiftChart(-100);
    EXPECT_EQ(f.state.m_points, before);
    // Six shifts, three each way, ask for one repaint each.
    EXPECT_EQ(f.host.invalidations, repaints + 6);
}

TEST(ShiftChart, StopsAtTheEdgeOfTheCoordinates) {
    ChartFixture f;
    f.state.m_points = {ChartPoint{2147483600, 0, 1.0, Up, 0}};
    f.engine.ShiftChart(100);
    // The sum would be 2147483700, which is 53 past the largest int, so x stops there instead of
    // wrapping.
    EXPECT_EQ(f.state.m_points[0].x, 2147483647);
}

TEST(ToggleCellSize, LaysTheGridOnTheRowsOfTheNewCell) {
    ChartFixture f;  // page 1000 x 700, cell 5
    f.engine.ToggleCellSize();
    ASSERT_EQ(f.state.m_cell, 10);
    const auto& grid = f.state.m_grid;
    // Rows 10 apart from 30 to 680 make 650 / 10 + 1 = 66. Row 33 carries kP0, with 33 rows before
    // it and 32 after.
    ASSERT_EQ(grid.size(), 66u);
    EXPECT_EQ(grid.front().y, 30 + f.state.m_gridTop);
    EXPECT_EQ(grid.back().y, 680 + f.state.m_gridTop);
    EXPECT_DOUBLE_EQ(grid.front().price, kP0 - 33 * f.state.m_boxSize);
    EXPECT_DOUBLE_EQ(grid.back().price, kP0 + 32 * f.state.m_boxSize);
    EXPECT_EQ(f.host.invalidations, 1);

    f.engine.ToggleCellSize();
    EXPECT_EQ(f.state.m_cell, 5);
    EXPECT_EQ(f.state.m_grid.size(), 132u);
}

TEST(ToggleCellSize, ReseatsPointsByTheirPriceTextOnly) {
    ChartFixture f;
    f.state.m_points = {ChartPoint{1, 11, kP0 + 2 * f.state.m_boxSize, Up, 0},
                        ChartPoint{2, 22, 99.0, Down, 0}};  // no row has this price
    f.engine.ToggleCellSize();
    const auto& grid = f.state.m_grid;
    EXPECT_EQ(f.state.m_points[0].y, grid[33 + 2].y);
    EXPECT_EQ(f.state.m_points[1].y, 22);
    EXPECT_EQ(f.state.m_points[0].x, 1);
}

TEST(ToggleCellSize, OtherCellSizesStayButTheGridIsLaidAgain) {
    ChartFixture f;
    f.state.m_cell = 7;
    f.engine.ToggleCellSize();
    EXPECT_EQ(f.state.m_cell, 7);
    EXPECT_EQ(f.state.m_grid.front().y, 30 + f.state.m_gridTop);
}

}  // namespace
}  // namespace quillmark
