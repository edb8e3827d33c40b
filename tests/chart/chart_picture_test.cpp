/*
 * Checks a chart rendered to a QImage and the same chart written to a picture file, reading each
 * file back to compare size, pixels or text. Success is an empty string and failure a message, so
 * the tests compare the result before they open the file.
 */
#include "chart/chart_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "chart/chart_colors.h"
#include "chart/chart_points.h"
#include "engine/engine_fixture.h"

namespace quillmark {
namespace {

using testing::EngineFixture;

struct Picture : EngineFixture {
    Picture() {
        state.m_points = {ChartPoint{-479, 5, 1.0, Start, 0}, ChartPoint{-474, 10, 1.0, Up, 0}};
    }
    QString Path(const char* name) const { return QString::fromStdString(dir / name); }
};

// One pixel per unit, the page's centre in the middle, y up.
TEST(ChartPicture, ImageHasOnePixelPerPageUnit) {
    Picture p;
    const QImage image = ChartImage(p.engine, {1000, 700});
    ASSERT_EQ(image.size(), QSize(1000, 700));
    // 100 dots per inch, divided by 0.0254 metres per inch, gives 3937 dots per metre.
    EXPECT_EQ(image.dotsPerMeterX(), 3937);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(500 - 480, 350 - 100), chart_colors::kGrid);  // x = -480
    EXPECT_EQ(image.pixelColor(500 + 2, 350 - 335), chart_colors::kGrid);    // y = 335
    // Unit (x, y) is pixel (500 + x, 350 - y), so this reads pixel (26, 341). It lies one row
    // below the grid line at y = 10, inside the second point's cell.
    EXPECT_EQ(image.pixelColor(500 - 474, 350 - 9), PointColoursOn(Qt::black).rising);
    EXPECT_EQ(p.state.m_chartWidth, 1000);  // the picture laid out the chart
}

TEST(ChartPicture, TypeFollowsTheExtension) {
    Picture p;
    ASSERT_EQ(WriteChartPicture(p.Path("chart.PNG"), p.engine, {1000, 700}), QString());
    const QImage png(p.Path("chart.PNG"));
    EXPECT_EQ(png.size(), QSize(1000, 700));
    EXPECT_EQ(png.pixelColor(500 - 480, 350 - 100), chart_colors::kGrid);

    ASSERT_EQ(WriteChartPicture(p.Path("chart.svg"), p.engine, {1000, 700}), QString());
    QFile svg(p.Path("chart.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<?xml")) << text.left(100).toStdString();
    EXPECT_TRUE(text.contains("viewBox=\"0 0 1000 700\""));
    EXPECT_TRUE(text.contains("stroke=\"#3d3e43\""));  // the grid's colour

    // JPEG is lossy, so only the size is compared here, not exact colours as for the PNG.
    ASSERT_EQ(WriteChartPicture(p.Path("chart.jpg"), p.engine, {400, 300}), QString());
    EXPECT_EQ(QImage(p.Path("chart.jpg")).size(), QSize(400, 300));
}

TEST(ChartPicture, UnknownTypesAndUnwritableFilesAreRefused) {
    Picture p;
    // "bmpz" and "svgz" show that a longer extension is not accepted for the known one it begins
    // with.
    for (const char* name : {"x.bmpz", "x", "x.svgz"}) {
        const QString error = ChartPictureTypeError(p.Path(name));
        EXPECT_TRUE(error.contains(QStringLiteral("picture type"))) << error.toStdString();
        EXPECT_EQ(WriteChartPicture(p.Path(name), p.engine, {100, 100}), error);
        EXPECT_FALSE(QFile::exists(p.Path(name)));
    }
    EXPECT_EQ(ChartPictureTypeError(p.Path("x.svg")), QString());
    EXPECT_EQ(ChartPictureTypeError(p.Path("x.Png")), QString());

    // Both types are known, so the error has to come from the missing folder.
    for (const char* name : {"no/such/folder/x.png", "no/such/folder/x.svg"}) {
        const QString error = WriteChartPicture(p.Path(name), p.engine, {100, 100});
        EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write \""))) << error.toStdString();
    }
}

}  // namespace
}  // namespace quillmark
