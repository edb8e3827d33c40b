#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

#include "chart_fixture.h"

namespace quillmark {
namespace {

using testing::ChartFixture;
using testing::kP0;
using testing::Text;

// Points relative to the first point's cell: (dx, dy, kind).
using Shape = std::vector<std::tuple<int, int, int>>;

Shape ShapeOf(const ChartFixture& f) {
    Shape shape;
    for (const ChartPoint& p : f.state.m_points) shape.emplace_back(p.x - f.x0, p.y - f.y0, p.kind);
    return shape;
}

TEST(PlacePrice, FirstPriceOnARowBecomesTheStartPoint) {
    ChartFixture f;
    f.Place(f.Boxes(3));
    ASSERT_EQ(f.Count(), 1u);
    EXPECT_EQ(ShapeOf(f), (Shape{{0, 15, Start}}));
    EXPECT_EQ(f.state.PointCount(), 1);
    EXPECT_EQ(f.state.m_column, f.state.m_points);
    EXPECT_EQ(f.state.m_priceDisplay, "1.3837");
}

TEST(PlacePrice, PriceBetweenRowsOrFarOffPlacesNothing) {
    ChartFixture f;
    for (double price : {kP0 + 0.00004, 0.0, 5.0}) {
        f.Place(price);
        EXPECT_EQ(f.Count(), 0u) << price;
    }
}

TEST(PlacePrice, EmptyColumnPositionsEndTheStepQuietly) {
    ChartFixture f;
    f.state.m_columnX.clear();
    f.Place(kP0);
    EXPECT_EQ(f.Count(), 0u);
}

// Kind 0, sensitivity 1: four points after three prices.
TEST(PlacePrice, WorkedSequence) {
    ChartFixture f;
    f.Place(kP0);
    f.Place(f.Boxes(2));
    ASSERT_EQ(f.Count(), 3u);
    EXPECT_EQ(Text(f.state.m_points[1].price),
              Text(kP0));  // a fill carries the price it came from
    EXPECT_EQ(f.state.m_column.size(), 2u);
    f.Place(f.Boxes(1));
    EXPECT_EQ(ShapeOf(f), (Shape{{0, 0, Start}, {5, 5, Up}, {5, 10, Up}, {10, 5, Down}}));
    EXPECT_EQ(f.state.m_column.size(), 1u);
    EXPECT_EQ(f.state.PointCount(), 4);
}

TEST(PlacePrice, FullColumnReversesIntoANewColumn) {
    ChartFixture f(3);
    f.Place(kP0);
    f.Place(f.Boxes(4));
    f.Place(f.Boxes(2));
    EXPECT_EQ(ShapeOf(f), (Shape{{0, 0, Start},
                                 {5, 5, Up},
                                 {5, 10, Up},
                                 {5, 15, Up},
                                 {5, 20, Up},
                                 {10, 15, Down},
                                 {10, 10, Down}}));
    EXPECT_EQ(f.state.m_column.size(), 2u);
}

TEST(PlacePrice, ShortColumnAbsorbsAFallBelowItsFirstPoint) {
    ChartFixture f(3);
    f.Place(kP0);
    f.Place(f.Boxes(1));
    f.Place(f.Boxes(2));
    f.Place(f.Boxes(-1));
    EXPECT_EQ(ShapeOf(f),
              (Shape{{0, 0, Start}, {5, 5, Up}, {5, 10, Up}, {5, 0, Down}, {5, -5, Down}}));
}

// Sensitivity 3: prices in boxes from kP0, and the chart they leave.
struct ShortColumnCase {
    const char* name;
    std::vector<int> boxes;
    Shape shape;
    std::size_t columnSize;
    friend std::ostream& operator<<(std::ostream& out, const ShortColumnCase& c) {
        return out << c.name;
    }
};

class ShortColumn : public ::testing::TestWithParam<ShortColumnCase> {};

TEST_P(ShortColumn, ReversesOnATakenRowOrGrowsInPlace) {
    const ShortColumnCase& c = GetParam();
    ChartFixture f(3);
    for (const int boxes : c.boxes) f.Place(f.Boxes(boxes));
    EXPECT_EQ(ShapeOf(f), c.shape);
    EXPECT_EQ(f.state.m_column.size(), c.columnSize);
    EXPECT_EQ(f.state.m_column.back(), f.Last());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ShortColumn,
    ::testing::Values(
        // A fall back onto a row of the short rising column opens a new column.
        ShortColumnCase{"fall onto a taken row",
                        {0, 1, 2, 1},
                        {{0, 0, Start}, {5, 5, Up}, {5, 10, Up}, {10, 5, Down}},
                        1},
        ShortColumnCase{"rise onto the next taken row",
                        {0, -1, -2, -1},
                        {{0, 0, Start}, {5, -5, Down}, {5, -10, Down}, {10, -5, Up}},
                        1},
        // Two rows up: one fill one row above last in the new column.
        ShortColumnCase{"rise onto a taken row two up",
                        {0, -1, -2, -3, -1},
                        {{0, 0, Start},
                         {5, -5, Down},
                         {5, -10, Down},
                         {5, -15, Down},
                         {10, -10, Up},
                         {10, -5, Up}},
                        2},
        // A free row: the rise grows the column above its first point.
        ShortColumnCase{"rise above the column's first point",
                        {0, -1, -2, 1},
                        {{0, 0, Start}, {5, -5, Down}, {5, -10, Down}, {5, 0, Up}, {5, 5, Up}},
                        4}));

TEST(PlacePrice, RiseOfThreeBoxesFillsTwoAndComparesAfterEachPoint) {
    ChartFixture f;
    f.Place(kP0);
    f.Place(f.Boxes(1));
    const auto before = f.engine.ComparisonCount();
    f.Place(f.Boxes(4));
    EXPECT_EQ(ShapeOf(f),
              (Shape{{0, 0, Start}, {5, 5, Up}, {5, 10, Up}, {5, 15, Up}, {5, 20, Up}}));
    EXPECT_EQ(f.engine.ComparisonCount() - before, 3u);
}

TEST(PlacePrice, NoPlacementWithinOneBoxOrOnTheLastRow) {
    ChartFixture f(3);
    f.Place(kP0);
    f.Place(f.Boxes(2));
    const auto points = f.state.m_points;
    for (double price : {f.Boxes(2) + 0.0001, f.Boxes(2) - 0.0002, f.Boxes(2)}) {
        f.Place(price);
        EXPECT_EQ(f.state.m_points, points) << price;
    }
}

// An 11-step move is 11 boxes: the point never lands beyond the real price.
TEST(PlacePrice, SnapCountsWholeBoxes) {
    ChartFixture f;
    f.Place(kP0);
    f.Place(kP0 + 0.0011);
    EXPECT_EQ(Text(f.Last().price), "1.384500");
    EXPECT_EQ(f.Last().y, f.y0 + 55);
    f.Place(kP0 + 0.0011 - 0.00037);  // a fall of 3.7 steps snaps to 3 boxes
    EXPECT_EQ(Text(f.Last().price), "1.384200");
}

struct ScrollCase {
    int boxes;     // the move from kP0 that lands at y = +-170
    int shift;     // how far every point moves
    int centreBy;  // boxes the centre moves
    friend std::ostream& operator<<(std::ostream& out, const ScrollCase& c) {
        return out << c.boxes << " boxes";
    }
};

class VerticalScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(VerticalScroll, KeepsTheNewPointFortyUnitsInsideAndRelaysTheGrid) {
    const ScrollCase& c = GetParam();
    ChartFixture f(1, 1000, 400);
    ASSERT_EQ(f.y0, 5);
    f.Place(kP0);
    f.Place(f.Boxes(c.boxes));
    EXPECT_EQ(f.state.m_points.front().y, 5 + c.shift);
    EXPECT_EQ(f.Last().y, (c.boxes > 0 ? 170 : -170) + c.shift);
    EXPECT_EQ(Text(f.state.m_centrePrice), Text(f.Boxes(c.centreBy)));
    EXPECT_EQ(f.state.m_column.back(), f.Last());
    // The grid lines up with the moved points, so the next box lands next to them.
    const int next = c.boxes + (c.boxes > 0 ? 1 : -1);
    f.Place(f.Boxes(next));
    const auto& points = f.state.m_points;
    EXPECT_EQ(Text(f.Last().price), Text(f.Boxes(next)));
    EXPECT_EQ(f.Last().y - points[points.size() - 2].y, c.boxes > 0 ? 5 : -5);
}

INSTANTIATE_TEST_SUITE_P(Directions, VerticalScroll,
                         ::testing::Values(ScrollCase{33, -10, 2}, ScrollCase{-35, 10, -2}));

TEST(PlacePrice, RightEdgeScrollsOneColumnLeft) {
    ChartFixture f;
    f.state.m_columnX = {445};  // beyond half the width minus 60
    f.Place(kP0);
    EXPECT_EQ(f.Last().x, 440);
    EXPECT_EQ(f.state.m_column.front().x, 440);
    EXPECT_TRUE(f.state.m_scrolledLeft);
}

TEST(PlacePrice, JumpPastTheGridIsFollowedAndScrolledIntoView) {
    ChartFixture f;  // 160 rows: 79 boxes above kP0 at most
    f.Place(kP0);
    f.Place(f.Boxes(1));
    f.Place(f.Boxes(120));
    EXPECT_EQ(Text(f.Last().price), Text(f.Boxes(120)));
    EXPECT_EQ(f.Last().y, 350 - 40);
    EXPECT_EQ(f.Count(), 121u);
    f.Place(f.Boxes(-60));  // and back below the old grid's lower edge
    EXPECT_EQ(Text(f.Last().price), Text(f.Boxes(-60)));
    EXPECT_EQ(f.Last().y, -350 + 40);
}

TEST(PlacePrice, GlitchFurtherThanOneGridHeightIsIgnored) {
    ChartFixture f;
    f.Place(kP0);
    f.Place(f.Boxes(1));
    f.Place(f.Boxes(250));
    f.Place(0.0);
    EXPECT_EQ(f.Count(), 2u);
}

// A damaged history can leave the last point far off the grid: the step ends
// instead of filling millions of boxes or running past the coordinate range.
TEST(PlacePrice, LastPointFarOffTheGridEndsTheStep) {
    for (const int farY : {2'000'000'000, -2'000'000'000}) {
        ChartFixture f;
        f.Place(kP0);
        ChartPoint last = f.Last();
        last.y = farY;
        f.state.m_points.Set(0, last);
        f.state.m_column.back().y = farY;
        f.Place(f.Boxes(farY > 0 ? -3 : 3));
        EXPECT_EQ(f.Count(), 1u) << farY;
    }
}

// Every column is a run of boxes one cell apart, columns sit one cell apart,
// and the newest point carries the newest price.
void ExpectWellFormed(const ChartFixture& f, double price) {
    const auto& points = f.state.m_points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int dx = points[i].x - points[i - 1].x;
        if (dx == 0) {
            ASSERT_EQ(std::abs(points[i].y - points[i - 1].y), 5) << "point " << i;
        } else {
            ASSERT_EQ(dx, 5) << "point " << i;
        }
    }
    EXPECT_EQ(Text(f.Last().price), Text(price));
}

struct SteadyCase {
    int sensitivity;
    int boxesPerTick;
    friend std::ostream& operator<<(std::ostream& out, const SteadyCase& c) {
        return out << "sensitivity " << c.sensitivity << ", " << c.boxesPerTick << " boxes a tick";
    }
};

class SteadyMove : public ::testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyMove, ColumnsStayGapFreeThroughManyScrolls) {
    const SteadyCase& c = GetParam();
    ChartFixture f(c.sensitivity);
    int boxes = 0;
    f.Place(kP0);
    for (const int direction : {1, -1, 1}) {
        for (int tick = 0; tick < 300 / c.boxesPerTick; ++tick) {
            boxes += direction * c.boxesPerTick;
            f.Place(f.Boxes(boxes));
            ExpectWellFormed(f, f.Boxes(boxes));
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GE(f.Count(), 900u);
}

INSTANTIATE_TEST_SUITE_P(Moves, SteadyMove,
                         ::testing::Values(SteadyCase{1, 1}, SteadyCase{1, 3}, SteadyCase{3, 1},
                                           SteadyCase{3, 4}));

}  // namespace
}  // namespace quillmark
