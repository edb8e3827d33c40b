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

namespace quillmark {
namespace {

int CountPixels(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// A merged table drawn as a heat map: a cell of 0.800 in full green, one of
// 0.200 in full red, one without a decided signal in grey.
TEST(SweepChart, HeatMapOfAMergedTable) {
    testing::TempDir dir;
    const std::string table = dir.Write(
        "t.csv",
        "sensitivity,profit,quotes,learn,signals,scored,wins,losses,open,hit_rate,buy_wins,"
        "buy_losses,sell_wins,sell_losses\n"
        "1,20,900,100,30,20,16,4,0,0.8000,8,2,8,2\n"
        "1,50,900,100,30,12,2,8,2,0.2000,1,4,1,4\n"
        "2,20,900,100,3,1,0,0,1,,0,0,0,0\n");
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
    const int cell = CountPixels(image, QColor(215, 48, 39));
    EXPECT_GT(cell, 1000);  // a cell, not only the legend's end
    EXPECT_GT(CountPixels(image, QColor(26, 152, 80)), cell / 2);
    EXPECT_GT(CountPixels(image, QColor(200, 200, 200)), cell / 2);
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
