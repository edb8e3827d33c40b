#include <algorithm>
#include <cstdlib>

#include "engine/coordinates.h"
#include "oracle/signal_engine.h"

namespace quillmark::oracle {

namespace {
// Distance from the chart's top and bottom edges at which it scrolls.
constexpr std::int32_t kVerticalMargin = 40;
// Distance from the right edge at which it scrolls one column left.
constexpr std::int32_t kRightMargin = 60;
}  // namespace

void SignalEngine::AddPoint() {
    const ChartPoint point = m_newPoint;
    if (!m_column.empty() && m_column.front().x != point.x) m_column.clear();
    m_column.push_back(point);
    m_points.push_back(point);
    Learn();
    ScrollIntoView(point.y, point.x);
    m_host.InvalidateView(false);
    MatchPatterns();
}

// Scrolling moves the points by whole rows; the grid is laid again around the
// moved centre so that its rows keep lining up with the points. The points
// are not re-seated: a fill point carries another row's price.
void SignalEngine::ScrollIntoView(std::int32_t ny, std::int32_t nx) {
    const std::int64_t half = m_chartHeight / 2;
    if (ny > half - kVerticalMargin) {
        const std::int32_t rows = ClampCoordinate(std::abs(ny - half + kVerticalMargin) / m_cell);
        m_centrePrice += rows * m_boxSize;
        m_host.InvalidateView(true);
        ScrollPointsDown(rows);
        if (rows > 0) LayGridRows(-50, m_chartHeight + 50);
    }
    if (ny < kVerticalMargin - half) {
        const std::int32_t rows = ClampCoordinate((kVerticalMargin - half - ny) / m_cell);
        m_centrePrice -= rows * m_boxSize;
        m_host.InvalidateView(true);
        ScrollPointsUp(rows);
        if (rows > 0) LayGridRows(-50, m_chartHeight + 50);
    }
    if (nx > std::int64_t{m_chartWidth / 2} - kRightMargin) {
        m_scrolledLeft = true;
        ScrollPointsLeft();
    }
}

namespace {
template <typename F>
void MoveAll(std::vector<ChartPoint>& points, std::vector<ChartPoint>& column, Extreme& high,
             Extreme& low, F&& move) {
    for (ChartPoint& point : points) move(point.x, point.y);
    for (ChartPoint& point : column) move(point.x, point.y);
    move(high.x, high.y);
    move(low.x, low.y);
}
}  // namespace

void SignalEngine::ScrollPointsDown(std::int32_t rows) {
    const std::int64_t dy = std::int64_t{rows} * m_cell;
    MoveAll(m_points, m_column, m_high, m_low,
            [dy](std::int32_t&, std::int32_t& y) { y = Offset(y, -dy); });
}

void SignalEngine::ScrollPointsUp(std::int32_t rows) {
    const std::int64_t dy = std::int64_t{rows} * m_cell;
    MoveAll(m_points, m_column, m_high, m_low,
            [dy](std::int32_t&, std::int32_t& y) { y = Offset(y, dy); });
}

void SignalEngine::ScrollPointsLeft() {
    const std::int32_t dx = m_cell;
    MoveAll(m_points, m_column, m_high, m_low,
            [dx](std::int32_t& x, std::int32_t&) { x = Offset(x, -dx); });
}

}  // namespace quillmark::oracle
