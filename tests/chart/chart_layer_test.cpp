#include "chart/chart_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "chart/chart_colors.h"
#include "chart_canvas.h"

namespace quillmark {
namespace {

using testing::ChartCanvas;
namespace colours = chart_colors;

// Units along a row (or a column) painted in the grid colour.
std::vector<int> GridAlongRow(const ChartCanvas& c, int y) {
    std::vector<int> xs;
    for (int x = -500; x < 500; ++x)
        if (c.At(x, y) == colours::kGrid) xs.push_back(x);
    return xs;
}
std::vector<int> GridAlongColumn(const ChartCanvas& c, int x) {
    std::vector<int> ys;
    for (int y = -349; y <= 350; ++y)
        if (c.At(x, y) == colours::kGrid) ys.push_back(y);
    return ys;
}
std::vector<int> Steps(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step) values.push_back(v);
    return values;
}

// On a 1000 x 700 page the lines run at x = -480 ... while k < 960 and at
// y = -330 ... while k < 690. Row 102 and column 2 lie between lines.
TEST(ChartGrid, LinesLieOneCellApartAndCtrlMTwiceReturnsTheCell) {
    ChartCanvas c;
    EXPECT_EQ(c.Paint(), 0);
    EXPECT_EQ(GridAlongRow(c, 102), Steps(-480, 455, 5));
    EXPECT_EQ(GridAlongColumn(c, 2), Steps(-330, 335, 5));

    c.engine.ToggleCellSize();
    c.Paint();
    EXPECT_EQ(GridAlongRow(c, 102), Steps(-480, 450, 10));
    EXPECT_EQ(GridAlongColumn(c, 2), Steps(-330, 330, 10));
    EXPECT_EQ(c.state.m_columnX.front(), -479);  // the paint laid out the columns
    EXPECT_EQ(c.state.m_columnX.back(), 451);

    c.engine.ToggleCellSize();
    EXPECT_EQ(c.state.m_cell, 5);
    c.Paint();
    EXPECT_EQ(GridAlongRow(c, 102), Steps(-480, 455, 5));
}

// Rows alternate between reaching Rx - 30 and Rx - 42; x = 465 lies between.
// With an odd number of rows the alternation carries over and the next
// paint starts with the other kind.
struct RowCase {
    int pageHeight;
    int rows;
    bool secondPaintStartsLong;
    friend std::ostream& operator<<(std::ostream& out, const RowCase& c) {
        return out << "page height " << c.pageHeight;
    }
};

class ChartRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChartRows, AlternateLongAndShortAcrossPaints) {
    ChartCanvas c;
    c.page = {1000, GetParam().pageHeight};
    const int first = -(c.page.height() / 2) + 20;
    const auto isLong = [&](int row) { return c.At(465, first + 5 * row) == colours::kGrid; };
    ASSERT_FALSE(c.layer.m_longRow);

    c.Paint();
    for (int row = 0; row < GetParam().rows; ++row) {
        EXPECT_EQ(isLong(row), row % 2 == 1) << row;
        EXPECT_EQ(c.At(455, first + 5 * row), colours::kGrid) << row;  // short ones reach here
    }
    EXPECT_EQ(c.At(465, first + 5 * GetParam().rows), QColor(Qt::black));  // no row after them
    EXPECT_EQ(c.layer.m_longRow, GetParam().secondPaintStartsLong);

    c.Paint();
    EXPECT_EQ(isLong(0), GetParam().secondPaintStartsLong);
    EXPECT_EQ(isLong(1), !GetParam().secondPaintStartsLong);
}

INSTANTIATE_TEST_SUITE_P(Pages, ChartRows,
                         ::testing::Values(RowCase{700, 134, false}, RowCase{705, 135, true}));

TEST(ChartLayer, WithoutPointsShowsTwoEmptyBarsAndZeroSumsInTheLabelFont) {
    ChartCanvas c;
    EXPECT_EQ(c.Paint(), 0);
    // A sum of 0 leaves the pen's own 10 units of each bar.
    EXPECT_EQ(c.Ink(colours::kSellBar, ChartCanvas::Area(-491, -491, -100, 0)).count, 10);
    EXPECT_EQ(c.Ink(colours::kBuyBar, ChartCanvas::Area(-491, -491, 0, 100)).count, 10);
    const auto sellText = ChartCanvas::Area(-498, -480, -12, 0);
    const auto buyText = ChartCanvas::Area(-498, -480, 3, 15);
    // Thin strokes of the normal weight leave no pixel of the full colour.
    EXPECT_GT(c.Weight(qGreen, sellText), 4 * 190);
    EXPECT_GT(c.Weight(qRed, buyText), 4 * 190);
    for (const QColor& colour : {colours::kPrice, colours::kSellMatch, colours::kBuyMatch})
        EXPECT_EQ(c.Ink(colour, c.Page()).count, 0);
    const long labelInk = c.Weight(qGreen, sellText);

    // One point and no matches: the same 0, now in the bold match font.
    c.state.m_points = {ChartPoint{-479, 5, 1.0, Up, 0}};
    c.Paint();
    EXPECT_GT(c.Weight(qGreen, sellText), labelInk * 5 / 4);
}

TEST(ChartLayer, BarsAreAsLongAsTheSumsAndMatchesAreListedTwice) {
    ChartCanvas c;
    c.state.m_points = {ChartPoint{-479, 5, 1.0, Start, 0}, ChartPoint{-474, 10, 1.0, Up, 0}};
    c.state.m_priceDisplay = "1.3834";
    // Level 20 adds 8 + 3 x 16 = 56 per match; level 10 adds 1 + 5 x 4 = 21.
    c.state.m_sellMatches = {ChartCanvas::Match("DS|20|7", "3"),
                             ChartCanvas::Match("DS|20|7", "3")};
    c.state.m_buyMatches = {ChartCanvas::Match("DB|10|0", "5")};
    c.Paint();

    // The pen adds 5 units at either end of a bar.
    EXPECT_EQ(c.Ink(colours::kSellBar, ChartCanvas::Area(-491, -491, -300, 0)).count, 112 + 10);
    EXPECT_EQ(c.Ink(colours::kBuyBar, ChartCanvas::Area(-491, -491, 0, 300)).count, 21 + 10);
    const auto sellBar = c.Ink(colours::kSellBar, ChartCanvas::Area(-510, -470, -300, 0));
    EXPECT_EQ(sellBar.top, -15);
    EXPECT_EQ(sellBar.bottom, -20 - 112 - 5 + 1);

    // Texts hang below and right of their anchors; the same text shows the
    // same ink, 95 units further on for the next match.
    const auto near = [&](const QColor& colour, int x, int y) {
        return c.Ink(colour, ChartCanvas::Area(x, x + 80, y - 14, std::min(y + 2, 350)));
    };
    const auto expectAt = [&](const ChartCanvas::InkBox& ink, int x, int y) {
        EXPECT_GT(ink.count, 0) << x << "," << y;
        EXPECT_GE(ink.left, x);
        EXPECT_LE(ink.left, x + 3);
        EXPECT_LE(ink.top, y);
        EXPECT_GE(ink.top, y - 4);
        EXPECT_GE(ink.bottom, y - 12);
    };
    const int textX = -474 + 2 * 5;
    expectAt(near(colours::kPrice, textX, 10), textX, 10);
    const auto topFirst = near(colours::kSellMatch, -500 + 95, 350);
    expectAt(topFirst, -405, 350);
    EXPECT_EQ(near(colours::kSellMatch, -500 + 190, 350).left, topFirst.left + 95);
    expectAt(near(colours::kSellMatch, textX + 95, 10 - 20), textX + 95, -10);
    expectAt(near(colours::kSellMatch, textX + 190, 10 - 20), textX + 190, -10);
    expectAt(near(colours::kBuyMatch, 500 - 95 - 50, 350), 355, 350);
    expectAt(near(colours::kBuyMatch, textX + 95, 10 + 20), textX + 95, 30);
    EXPECT_EQ(near(colours::kBuyMatch, textX + 190, 30).count, 0);

    // The sums, bold: "112" is wider than "21".
    const auto sellSum = c.Ink(colours::kSellSum, ChartCanvas::Area(-498, -450, -12, 0));
    const auto buySum = c.Ink(colours::kBuySum, ChartCanvas::Area(-498, -450, 3, 15));
    EXPECT_GT(sellSum.right - sellSum.left, buySum.right - buySum.left);
}

TEST(ChartLayer, ReturnsTheSignalCountOfTheLevel25Stores) {
    ChartCanvas c;
    c.stores.m_buyStore25.resize(2);
    c.stores.m_sellStore25.resize(3);
    c.stores.m_buyStore10.resize(4);
    c.stores.m_sellStore20.resize(6);
    EXPECT_EQ(c.Paint(), 5);
}

TEST(ChartLayer, MusicButtonRectLiesNearTheBottomLeft) {
    ChartCanvas c;
    EXPECT_EQ(c.layer.m_musicButtonRect, PageRect{});
    c.Paint();
    EXPECT_EQ(c.layer.m_musicButtonRect, (PageRect{-70, -355, -50, -331}));
    EXPECT_TRUE(c.layer.m_musicButtonRect.Contains({-70, -355}));
    EXPECT_TRUE(c.layer.m_musicButtonRect.Contains({-51, -332}));
    EXPECT_FALSE(c.layer.m_musicButtonRect.Contains({-50, -340}));
    EXPECT_FALSE(c.layer.m_musicButtonRect.Contains({-60, -331}));
    EXPECT_FALSE(c.layer.m_musicButtonRect.Contains({-71, -340}));

    c.page = {800, 601};
    c.Paint();
    EXPECT_EQ(c.layer.m_musicButtonRect, (PageRect{30, -305, 50, -281}));
}

// A chart shifted to the end of the coordinates, and a sum at the limit of
// the strength: nothing overflows, and what lies on the page is still drawn.
TEST(ChartLayer, ExtremeCoordinatesAndSumsStayOnThePage) {
    ChartCanvas c;
    c.state.m_points = {ChartPoint{2147483647, -2147483647 - 1, 1.0, Down, 0},
                        ChartPoint{2147483647, 2147483647, 1.0, Up, 0}};
    c.state.m_sellMatches = {ChartCanvas::Match("DS|25|1", "2147483647")};
    c.Paint();
    EXPECT_EQ(c.Ink(colours::kPrice, c.Page()).count, 0);
    EXPECT_GT(c.Ink(colours::kSellMatch, ChartCanvas::Area(-405, -320, 336, 350)).count, 0);
    // From 15 units below the centre to the page's lower edge.
    EXPECT_EQ(c.Ink(colours::kSellBar, ChartCanvas::Area(-491, -491, -349, 0)).count, 335);
}

}  // namespace
}  // namespace quillmark
