#include "chart/chart_points.h"

#include <gtest/gtest.h>

#include "chart/chart_colors.h"
#include "chart_canvas.h"

namespace quillmark {
namespace {

using testing::ChartCanvas;

double Luminance(const QColor& c) {
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

// Each point is drawn inside its cell, clear of the grid lines that bound
// the cell on the left and at the top, in a colour that stands out from the
// paper.
class ChartPoints : public ::testing::TestWithParam<QColor> {};

TEST_P(ChartPoints, SitInsideTheirCellsInColoursThatStandOut) {
    ChartCanvas c;
    c.paper = GetParam();
    // Columns lie one unit right of the vertical lines, rows on the horizontal ones.
    c.state.m_points = {ChartPoint{-479, 5, 1.0, Start, 0}, ChartPoint{-474, 10, 1.0, Up, 0},
                        ChartPoint{-469, 5, 1.0, Down, 0}};
    c.Paint();
    const PointColours colours = PointColoursOn(c.paper);
    for (const QColor& colour : {colours.rising, colours.falling, colours.start})
        EXPECT_GT(std::abs(Luminance(colour) - Luminance(c.paper)), 100)
            << colour.name().toStdString();

    struct Expected {
        QColor colour;
        int x, y;
    };
    for (const Expected& e : {Expected{colours.start, -479, 5}, Expected{colours.rising, -474, 10},
                              Expected{colours.falling, -469, 5}}) {
        const auto ink = c.Ink(e.colour, c.Page());
        EXPECT_GT(ink.count, 4);
        // Between the line at x - 1 and the next, and between the line at y and the next below.
        EXPECT_GE(ink.left, e.x);
        EXPECT_LE(ink.right, e.x + 3);
        EXPECT_LE(ink.top, e.y - 1);
        EXPECT_GE(ink.bottom, e.y - 4);
    }
    EXPECT_EQ(c.At(-480, 4), chart_colors::kGrid);  // the lines stay visible
    EXPECT_EQ(c.At(-478, 5), chart_colors::kGrid);
}

INSTANTIATE_TEST_SUITE_P(Papers, ChartPoints,
                         ::testing::Values(QColor(Qt::black), QColor(Qt::white), QColor(0, 0, 128),
                                           QColor(255, 255, 160)));

// With the larger cell the shapes are told apart: an X crosses at its
// centre, an O is hollow there.
TEST(ChartPoints, RisingIsACrossAndFallingARing) {
    ChartCanvas c;
    c.engine.ToggleCellSize();
    c.state.m_points = {ChartPoint{-479, 10, 1.0, Up, 0}, ChartPoint{-469, 0, 1.0, Down, 0}};
    c.Paint();
    const PointColours colours = PointColoursOn(c.paper);
    const auto rising = c.Ink(colours.rising, c.Page());
    const auto falling = c.Ink(colours.falling, c.Page());
    EXPECT_EQ(c.At(-479 + 4, 10 - 5), colours.rising);
    EXPECT_NE(c.At(-469 + 4, 0 - 5), colours.falling);
    EXPECT_GE(rising.left, -478);  // a unit of margin inside the cell
    EXPECT_LE(rising.right, -472);
    EXPECT_GE(falling.left, -468);
    EXPECT_LE(falling.top, -2);
    EXPECT_GE(falling.bottom, -8);
}

TEST(ChartPoints, OnlyThoseOnThePageAreDrawn) {
    ChartCanvas c;
    c.state.m_points = {ChartPoint{-600, 5, 1.0, Up, 0}, ChartPoint{100, 900, 1.0, Up, 0},
                        ChartPoint{-2147483647 - 1, 5, 1.0, Down, 0}};
    c.Paint();
    const PointColours colours = PointColoursOn(c.paper);
    EXPECT_EQ(c.Ink(colours.rising, c.Page()).count, 0);
    EXPECT_EQ(c.Ink(colours.falling, c.Page()).count, 0);
}

// Points out of order of x, as a history file may hold them: a point on the
// page after points far right and far left of it is still drawn.
TEST(ChartPoints, PointsOutOfOrderAreFoundOnThePage) {
    ChartCanvas c;
    c.state.m_points = {ChartPoint{-600, 5, 1.0, Down, 0}, ChartPoint{900, 5, 1.0, Down, 0},
                        ChartPoint{-479, 10, 1.0, Up, 0}, ChartPoint{-2000, 5, 1.0, Down, 0},
                        ChartPoint{100, 20, 1.0, Up, 0}};
    c.Paint();
    const PointColours colours = PointColoursOn(c.paper);
    EXPECT_GT(c.Ink(colours.rising, ChartCanvas::Area(-479, -475, 5, 10)).count, 0);
    EXPECT_GT(c.Ink(colours.rising, ChartCanvas::Area(100, 104, 15, 20)).count, 0);
    EXPECT_EQ(c.Ink(colours.falling, c.Page()).count, 0);
}

}  // namespace
}  // namespace quillmark
