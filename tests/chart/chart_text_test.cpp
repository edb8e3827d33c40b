#include "chart/chart_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "chart/chart_fonts.h"
#include "chart/page_mapping.h"

namespace quillmark {
namespace {

struct Ink {
    int top = -1, bottom = -1;  // device rows
    int topWidth = 0, bottomWidth = 0;
};

// "T" at the page centre on a page of 200 x 200 units at `dpi`.
Ink DrawT(int dpi) {
    const QSize page(200, 200);
    QImage image(PageSizeInPixels(page, dpi, dpi), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setTransform(PageToDevice(page, dpi, dpi, {}));
    DrawPageText(painter, QPoint(0, 0), QStringLiteral("T"), ChartFont(12, 700), Qt::white);
    painter.end();

    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        int width = 0;
        for (int x = 0; x < image.width(); ++x) width += qGray(image.pixel(x, y)) > 128;
        if (width == 0) continue;
        if (ink.top < 0) {
            ink.top = y;
            ink.topWidth = width;
        }
        ink.bottom = y;
        ink.bottomWidth = width;
    }
    return ink;
}

// The page is drawn with y flipped; text must still stand upright, hang
// below its point and grow with the device's scale.
TEST(PageText, HangsBelowItsPointUprightAtTheDevicesScale) {
    const Ink one = DrawT(100);
    ASSERT_GE(one.top, 0);
    EXPECT_GE(one.top, 100);  // the page centre's row
    EXPECT_LE(one.bottom, 100 + 12);
    EXPECT_GT(one.topWidth, 2 * one.bottomWidth);  // the bar of the T is on top

    const Ink two = DrawT(200);
    EXPECT_GE(two.top, 200);
    EXPECT_LE(two.bottom, 200 + 24);
    const int height = one.bottom - one.top + 1;
    EXPECT_NEAR(two.bottom - two.top + 1, 2 * height, 2);
    EXPECT_GT(two.topWidth, 2 * two.bottomWidth);
}

TEST(ChartFonts, CellHeightFitsTheScaledHeight) {
    for (const double scale : {0.96, 1.0, 2.0}) {
        for (const QFont& font : {ChartFont(12, 0), ChartFont(12, 700), ChartFont(14, 1000)}) {
            const QFont scaled = ScaledFont(font, scale);
            EXPECT_LE(QFontMetrics(scaled).height(), std::lround(font.pixelSize() * scale));
            EXPECT_GE(QFontMetrics(scaled).height(), std::lround(font.pixelSize() * scale) - 3);
        }
    }
    EXPECT_EQ(ChartFont(12, 0).weight(), QFont::Normal);
    EXPECT_EQ(ChartFont(12, 700).weight(), QFont::Bold);
    EXPECT_EQ(ChartFont(14, 1000).weight(), QFont::Black);
}

}  // namespace
}  // namespace quillmark
