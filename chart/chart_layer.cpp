#include "chart_layer.h"

#include <QPen>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "chart_colors.h"
#include "chart_fonts.h"
#include "chart_points.h"
#include "chart_text.h"
#include "engine/match_strength.h"

namespace quillmark {

namespace {

QString MatchText(const PatternMatch& match) {
    return QString::fromStdString(MatchLabel(match) + '-' + RepeatText(match));
}

QPoint PagePoint(std::int64_t x, std::int64_t y) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return QPoint(static_cast<int>(std::clamp(x, kMin, kMax)),
                  static_cast<int>(std::clamp(y, kMin, kMax)));
}

struct Edges {
    int lx, rx, yb, yt;
};

Edges EdgesOf(QSize page) {
    const int cx = page.width();
    const int cy = page.height();
    return {-(cx / 2), cx - cx / 2, -(cy / 2), cy - cy / 2};
}

// Vertical lines, then horizontal rows that alternate between long and
// short; `longRow` carries the alternation on to the next paint.
void DrawGrid(QPainter& painter, QSize page, const Edges& e, int cell, bool& longRow) {
    if (cell <= 0) return;
    painter.setPen(QPen(chart_colors::kGrid, 1));
    for (int k = 20; k < page.width() - 40; k += cell)
        painter.drawLine(e.lx + k, e.yb + 20, e.lx + k, e.yt - 10);
    for (int k = 20; k < page.height() - 10; k += cell) {
        painter.drawLine(e.lx + 20, e.yb + k, longRow ? e.rx - 30 : e.rx - 42, e.yb + k);
        longRow = !longRow;
    }
}

// One side's matches, each listed at the top of the page and beside the
// newest point: the k-th at `topX(k)` and at `besideX + 95 k`.
template <typename TopX>
void DrawMatches(QPainter& painter, const std::vector<PatternMatch>& matches, TopX topX, int topY,
                 std::int64_t besideX, std::int64_t besideY, const QFont& font,
                 const QColor& colour) {
    std::int64_t k = 1;
    for (const PatternMatch& match : matches) {
        const QString text = MatchText(match);
        DrawPageText(painter, PagePoint(topX(k), topY), text, font, colour);
        DrawPageText(painter, PagePoint(besideX + 95 * k, besideY), text, font, colour);
        ++k;
    }
}

// A strength bar: the outline of a 10 unit wide rectangle drawn with a
// 10 unit pen, which fills it, with round ends as wide pens have on the
// platform the chart was drawn for; a sum of 0 leaves a stub. It never needs
// to reach past the page's edge, and the raster engine's fixed point
// overflows on huge sums.
void DrawBar(QPainter& painter, QSize page, const Edges& e, const QColor& colour, double y,
             double height) {
    const double reach = page.height() / 2.0 + 20;
    painter.setPen(QPen(colour, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRect(QRectF(e.lx + 4, y, 10, std::clamp(height, -reach, reach)));
}

}  // namespace

ChartLayer::ChartLayer()
    : m_labelFont(ChartFont(12, 0)),
      m_matchFont(ChartFont(12, 700)),
      m_priceFont(ChartFont(14, 1000)) {}

int ChartLayer::DrawChart(QPainter& painter, SignalEngine& engine, QSize pageSize,
                          const QColor& paper) {
    engine.LayOutChart(pageSize.width(), pageSize.height());
    const EngineState& state = engine.State();
    const Edges e = EdgesOf(pageSize);
    const int cell = state.m_cell;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackground(paper);
    painter.setBrush(Qt::NoBrush);
    DrawGrid(painter, pageSize, e, cell, m_longRow);
    painter.setBackgroundMode(Qt::TransparentMode);

    DrawPoints(painter, state.m_points, cell, QRect(QPoint(e.lx, e.yb), pageSize),
               PointColoursOn(paper));

    const int signalCount = SignalCount(engine.Stores());

    std::int32_t sellSum = 0;
    std::int32_t buySum = 0;
    if (!state.m_points.empty()) {
        const ChartPoint& last = state.m_points.back();
        // In 64 bits: the newest point may lie at the limits of int.
        const std::int64_t textX = std::int64_t{last.x} + 2 * cell;
        DrawPageText(painter, PagePoint(textX, last.y),
                     QString::fromStdString(state.m_priceDisplay), m_priceFont,
                     chart_colors::kPrice);

        sellSum = MatchStrength(state.m_sellMatches, state.m_sellWeight, state.m_sellMultiplier);
        DrawMatches(
            painter, state.m_sellMatches, [&](std::int64_t k) { return e.lx + 95 * k; }, e.yt,
            textX, std::int64_t{last.y} - 20, m_matchFont, chart_colors::kSellMatch);
        buySum = MatchStrength(state.m_buyMatches, state.m_buyWeight, state.m_buyMultiplier);
        DrawMatches(
            painter, state.m_buyMatches, [&](std::int64_t k) { return e.rx - 95 * k - 50; }, e.yt,
            textX, std::int64_t{last.y} + 20, m_matchFont, chart_colors::kBuyMatch);
    }

    const QFont& sumFont = state.m_points.empty() ? m_labelFont : m_matchFont;
    DrawBar(painter, pageSize, e, chart_colors::kSellBar, -20, -static_cast<double>(sellSum));
    DrawPageText(painter, QPoint(e.lx + 2, 0), QString::number(sellSum), sumFont,
                 chart_colors::kSellSum);
    DrawBar(painter, pageSize, e, chart_colors::kBuyBar, 20, static_cast<double>(buySum));
    DrawPageText(painter, QPoint(e.lx + 2, 15), QString::number(buySum), sumFont,
                 chart_colors::kBuySum);

    m_musicButtonRect = {e.lx + 430, e.yb - 5, e.lx + 450, e.yb + 19};
    painter.restore();
    return signalCount;
}

}  // namespace quillmark
