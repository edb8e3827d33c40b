#include <algorithm>
#include <cstdlib>

#include "coordinates.h"
#include "signal_engine.h"

namespace quillmark {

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
void MoveExtreme(Extreme& extreme, std::int64_t dx, std::int64_t dy) {
    extreme.x = Offset(extreme.x, dx);
    extreme.y = Offset(extreme.y, dy);
}
}  // namespace

// The points move by their origin; the column and the extremes are few.
void SignalEngine::MoveChart(std::int64_t dx, std::int64_t dy) {
    m_points.Move(dx, dy);
    for (ChartPoint& point : m_column) {
        point.x = Offset(point.x, dx);
        point.y = Offset(point.y, dy);
    }
    MoveExtreme(m_high, dx, dy);
    MoveExtreme(m_low, dx, dy);
}

void SignalEngine::ScrollPointsDown(std::int32_t rows) {
    MoveChart(0, -std::int64_t{rows} * m_cell);
}

void SignalEngine::ScrollPointsUp(std::int32_t rows) {
    MoveChart(0, std::int64_t{rows} * m_cell);
}

void SignalEngine::ScrollPointsLeft() {
    MoveChart(-std::int64_t{m_cell}, 0);
}

}  // namespace quillmark
