// A fixed chart, grown from a fixed series until it has scrolled far past
// the page's left edge and up and down, painted as the view paints it and
// compared pixel for pixel with its picture in fixed_chart.png. Changes of
// the paint that mean to draw the same must keep the picture.
//
// QUILLMARK_WRITE_FIXED_CHART=<path> writes the painted picture there.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageWriter>
#include <cstdint>
#include <string>

#include "chart/chart_picture.h"
#include "engine/chart_fixture.h"
#include "support/match_text.h"

namespace quillmark {
namespace {

using testing::ChartFixture;

constexpr QSize kPage{480, 360};

PatternMatch Match(const char* label, const char* repeat) {
    return testing::ReadMatchText(label, repeat).value();
}

// A walk of whole boxes from a fixed generator: runs up and down long
// enough to reverse, with drifts that scroll the chart up and down.
struct FixedChart : ChartFixture {
    FixedChart() : ChartFixture(1, kPage.width(), kPage.height()) {
        std::uint32_t seed = 12345;
        const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
        // A triangle wave of 25 boxes' height with noise of up to 3 boxes,
        // and a slow climb that makes the chart scroll up now and then.
        for (int i = 0; i < 3000; ++i) {
            const int phase = i % 400;
            const int wave = (phase < 200 ? phase : 400 - phase) / 8 - 12;
            const int noise = static_cast<int>(next() % 7) - 3;
            Place(Boxes(wave + noise + i / 150));
        }
        state.m_sellMatches = {Match("DS|10|3", "2"), Match("DS|20|7", "3")};
        state.m_buyMatches = {Match("DB|15|1", "4")};
        state.m_sellWeight = {1, 2, 8, 4};
        state.m_sellMultiplier = {1, 1, 16, 1};
        state.m_buyWeight = {1, 5, 1, 1};
        state.m_buyMultiplier = {1, 2, 1, 1};
    }
};

bool SameHalves(const QImage& image, bool leftRight) {
    const int w = image.width();
    const int h = image.height();
    const QImage a = leftRight ? image.copy(0, 0, w / 2, h) : image.copy(0, 0, w, h / 2);
    const QImage b =
        leftRight ? image.copy(w - w / 2, 0, w / 2, h) : image.copy(0, h - h / 2, w, h / 2);
    return a == b;
}

TEST(FixedChart, PaintsAsItsPicture) {
    FixedChart chart;
    // The chart has moved on far past the page: most points lie off it.
    ASSERT_GT(chart.Count(), 2000u);
    ASSERT_LT(chart.state.m_points.front().x, -10 * kPage.width());

    const QImage painted = ChartImage(chart.engine, kPage).convertToFormat(QImage::Format_RGB32);
    if (const QByteArray out = qgetenv("QUILLMARK_WRITE_FIXED_CHART"); !out.isEmpty()) {
        QImageWriter writer(QString::fromLocal8Bit(out), "png");
        ASSERT_TRUE(writer.write(painted)) << writer.errorString().toStdString();
    }
    const QImage picture =
        QImage(QStringLiteral(QUILLMARK_FIXED_CHART)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), kPage) << "cannot read " QUILLMARK_FIXED_CHART;
    EXPECT_FALSE(SameHalves(picture, true));
    EXPECT_FALSE(SameHalves(picture, false));

    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < kPage.height(); ++y) {
        for (int x = 0; x < kPage.width(); ++x) {
            if (painted.pixel(x, y) == picture.pixel(x, y)) continue;
            if (differing++ == 0) first = {x, y};
        }
    }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << ", " << first.y()
                            << "; set QUILLMARK_WRITE_FIXED_CHART to see the painting";
}

}  // namespace
}  // namespace quillmark
