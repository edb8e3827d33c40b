/*
 * Checks how LayOutChart turns a page size and a cell size into the grid's top edge and evenly
 * spaced column positions, starting from stale columns that must be gone afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine_fixture.h"

namespace quillmark {
namespace {

struct GeometryCase {
    int cx, cy, cell;
    int gridTop;
    std::size_t columns;
    int firstColumn, lastColumn;
    friend std::ostream& operator<<(std::ostream& out, const GeometryCase& c) {
        return out << c.cx << "x" << c.cy << " cell " << c.cell;
    }
};

class LayOutChartTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(LayOutChartTest, DerivesEdgesAndColumns) {
    const GeometryCase& c = GetParam();
    testing::EngineFixture f;
    f.state.m_cell = c.cell;
    f.state.m_columnX = {1, 2, 3};  // emptied first
    f.engine.LayOutChart(c.cx, c.cy);

    EXPECT_EQ(f.state.m_chartWidth, c.cx);
    EXPECT_EQ(f.state.m_chartHeight, c.cy);
    EXPECT_EQ(f.state.m_gridTop, c.gridTop);
    ASSERT_EQ(f.state.m_columnX.size(), c.columns);
    // front() and back() need a non-empty list, so the page too narrow for any column stops here.
    if (c.columns == 0) return;
    EXPECT_EQ(f.state.m_columnX.front(), c.firstColumn);
    EXPECT_EQ(f.state.m_columnX.back(), c.lastColumn);
    for (std::size_t i = 1; i < c.columns; ++i)
        EXPECT_EQ(f.state.m_columnX[i] - f.state.m_columnX[i - 1], c.cell);
}

// The last column is the first plus the cells between them: -479 + 187 * 5 = 456. The odd height
// 701 still halves to 350, and one more unit of width, 1001, lets in a 189th column at 461.
INSTANTIATE_TEST_SUITE_P(Pages, LayOutChartTest,
                         ::testing::Values(GeometryCase{1000, 700, 5, -350, 188, -479, 456},
                                           GeometryCase{1000, 701, 5, -350, 188, -479, 456},
                                           GeometryCase{1000, 700, 10, -350, 94, -479, 451},
                                           GeometryCase{1001, 700, 5, -350, 189, -479, 461},
                                           GeometryCase{60, 700, 5, -350, 0, 0, 0}));

}  // namespace
}  // namespace quillmark
