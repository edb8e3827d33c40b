// quillmark-sweep --chart as the Qt build runs it: no application object and
// no display beforehand.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <sstream>
#include <string>

#include "support/temp_dir.h"
#include "tools/sweep_chart.h"
#include "tools/sweep_command.h"
#include "tools/sweep_record.h"
#include "tools/sweep_table.h"

namespace quillmark {
namespace {

// Counts exact matches only, so pixels blended at the edge of a shape or under text are left out.
int CountPixels(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// Builds a row whose counts agree with each other. With {8, 2} on both sides, 20 signals are
// decided, the open one makes scored 21, and signals becomes 31.
SweepRow Cell(int sensitivity, int profit, HitCount buy, HitCount sell) {
    SweepRow row;
    row.sensitivity = sensitivity;
    row.profit = profit;
    row.quotes = 900;
    row.learn = 100;
    row.buy = buy;
    row.sell = sell;
    row.open = 1;
    // Total() needs buy and sell, so they are assigned before this line.
    row.scored = row.Total().Decided() + row.open;
    row.signals = row.scored + 10;
    row.blindBuys = {400, 400};
    row.priceStep = 0.0001;
    return row;
}

// The record's lists span the grid of two sensitivities by two profit levels that the heat map
// test fills. Learn and quotes repeat the values set in Cell, so change them together.
std::string TableText(const std::vector<SweepRow>& rows) {
    SweepTable table;
    table.record.sensitivities = {1, 2};
    table.record.profits = {20, 50};
    table.record.strengths = {1};
    table.record.learn = 100;
    table.record.quotes = 900;
    table.rows = rows;
    return SweepTableText(table);
}

// A merged table drawn as a heat map: a cell of 0.800 in full green, one of
// 0.100 in full red, one without a decided signal in grey.
TEST(SweepChart, HeatMapOfAMergedTable) {
    // Both sides count towards a cell's share: 8 + 8 hits of 20 give 0.800, and 1 + 2 hits of 30
    // give 0.100. The fourth cell, 10 of 20, lies between the two ends of the scale.
    testing::TempDir dir;
    const std::string table =
        dir.Write("t.csv", TableText({Cell(1, 20, {8, 2}, {8, 2}), Cell(1, 50, {1, 14}, {2, 13}),
                                      Cell(2, 20, {}, {}), Cell(2, 50, {5, 5}, {5, 5})}));
    const auto chart = MakeSweepChart();
    ASSERT_TRUE(chart);
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        SweepCommand({"--merge", "--chart", dir / "map.png", table}, out, err, chart.get());
    ASSERT_EQ(status, 0) << err.str();

    const QImage image(QString::fromStdString(dir / "map.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 2 * image.height() / 3);
    // The red area sets the scale for the green and grey checks below, so they need no fixed cell
    // size.
    const int cell = CountPixels(image, QColor(215, 48, 39));
    EXPECT_GT(cell, 1000);  // a cell, not only the legend's end
    EXPECT_GT(CountPixels(image, QColor(26, 152, 80)), cell / 2);
    EXPECT_GT(CountPixels(image, QColor(200, 200, 200)), cell / 2);
}

TEST(SweepChart, PictureTypesAndFailedWrites) {
    const auto chart = MakeSweepChart();
    // An empty string means the type can be written; otherwise the message names the path.
    EXPECT_EQ(chart->TypeError("map.png"), "");
    EXPECT_NE(chart->TypeError("map.heat").find("map.heat"), std::string::npos);
    EXPECT_THROW(chart->Write("/nonexistent-folder/map.png", {}), std::runtime_error);

    testing::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    // No series.csv is written to the folder, yet the error is about the picture type: a bad
    // --chart is reported ahead of the missing series.
    EXPECT_EQ(
        SweepCommand({"--chart", dir / "map.heat", dir / "series.csv"}, out, err, chart.get()), 2);
    EXPECT_NE(err.str().find("--chart cannot tell the picture type"), std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace quillmark
