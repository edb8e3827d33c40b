// quillmark-sweep --chart as the Qt build runs it: no application object and
// no display beforehand.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <sstream>
#include <string>

#include "support/temp_dir.h"
#include "tools/sweep/sweep_chart.h"
#include "tools/sweep/sweep_command.h"
#include "tools/sweep/sweep_record.h"
#include "tools/sweep/sweep_table.h"

namespace quillmark {
namespace {

int CountPixels(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// A row whose blind buys won `blindWins` of 1000.
SweepRow Cell(int sensitivity, int profit, int strength, HitCount buy, HitCount sell,
              int blindWins = 500) {
    SweepRow row;
    row.sensitivity = sensitivity;
    row.profit = profit;
    row.minStrength = strength;
    row.quotes = 900;
    row.learn = 100;
    row.buy = buy;
    row.sell = sell;
    row.open = 1;
    row.scored = row.Total().Decided() + row.open;
    row.signals = 2000;
    row.blindBuys = {blindWins, 1000 - blindWins};
    row.cost = 2;
    row.priceStep = 0.0001;
    return row;
}

// The table of sensitivities 1 and 2, profit levels 20 and 50.
QImage Draw(const std::vector<int>& strengths, const std::vector<SweepRow>& rows) {
    testing::TempDir dir;
    SweepTable table;
    table.record.sensitivities = {1, 2};
    table.record.profits = {20, 50};
    table.record.strengths = strengths;
    table.record.learn = 100;
    table.record.quotes = 900;
    table.record.cost = 2;
    table.rows = rows;
    const std::string path = dir.Write("t.csv", SweepTableText(table));
    const auto chart = MakeSweepChart();
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        SweepCommand({"--merge", "--chart", dir / "map.png", path}, out, err, chart.get());
    EXPECT_EQ(status, 0) << err.str();
    return QImage(QString::fromStdString(dir / "map.png"));
}

const QColor kFullGreen(26, 152, 80);
const QColor kFullRed(215, 48, 39);
const QColor kGrey(200, 200, 200);

// Colour follows the edge over the base rate, not the rate: a buy signal's
// 0.55 is red beside blind buys that won 0.80, a sell signal's 0.80 green
// beside blind sells that won 0.20. The second map, strength 5 or more, holds
// a few signals each: too few to tell from blind bets, so no colour.
TEST(SweepChart, MapsColourTheEdgeOverTheBaseRate) {
    const QImage image =
        Draw({1, 5}, {Cell(1, 20, 1, {550, 450}, {}, 800), Cell(1, 50, 1, {}, {16, 4}, 800),
                      Cell(2, 20, 1, {}, {}, 800), Cell(2, 50, 1, {5, 5}, {5, 5}, 800),
                      Cell(1, 20, 5, {3, 0}, {}, 800), Cell(1, 50, 5, {}, {1, 1}, 800),
                      Cell(2, 20, 5, {}, {0, 1}, 800), Cell(2, 50, 5, {1, 1}, {0, 2}, 800)});
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), image.height());  // two maps side by side
    const int red = CountPixels(image, kFullRed);
    EXPECT_GT(red, 1000);  // a cell, not only the legend's end
    EXPECT_LT(red, 4000);  // one cell
    const int green = CountPixels(image, kFullGreen);
    EXPECT_GT(green, 1000);
    EXPECT_LT(green, 4000);
    EXPECT_GT(CountPixels(image, kGrey), 1000);
    EXPECT_LT(CountPixels(image, kGrey), 4000);
}

TEST(SweepChart, AFewLuckySignalsGetNoColour) {
    const QImage image = Draw({1}, {Cell(1, 20, 1, {3, 0}, {}), Cell(1, 50, 1, {}, {0, 3}),
                                    Cell(2, 20, 1, {5, 1}, {}), Cell(2, 50, 1, {1, 0}, {1, 5})});
    ASSERT_FALSE(image.isNull());
    EXPECT_LT(CountPixels(image, kFullGreen), 200);  // the legend's end only
    EXPECT_LT(CountPixels(image, kFullRed), 200);
    EXPECT_GT(CountPixels(image, QColor(247, 247, 247)), 4 * 2000);
}

TEST(SweepChart, PictureTypesAndFailedWrites) {
    const auto chart = MakeSweepChart();
    EXPECT_EQ(chart->TypeError("map.png"), "");
    EXPECT_NE(chart->TypeError("map.heat").find("map.heat"), std::string::npos);
    EXPECT_THROW(chart->Write("/nonexistent-folder/map.png", {}), std::runtime_error);

    testing::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        SweepCommand({"--chart", dir / "map.heat", dir / "series.csv"}, out, err, chart.get()), 2);
    EXPECT_NE(err.str().find("--chart cannot tell the picture type"), std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace quillmark
