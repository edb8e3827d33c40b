#include "engine/price_text.h"
#include "oracle/signal_engine.h"

namespace quillmark::oracle {

namespace {
// The replay starts once this many points are loaded, as live matching does.
constexpr std::size_t kReplayFrom = 41;
constexpr int kPriceDisplayChars = 6;
}  // namespace

bool SignalEngine::RestoreChart(const SavedChart& chart) {
    return RestoreChart(chart, [this] {
        MatchPatterns();
        RateSignals();
    });
}

bool SignalEngine::RestoreChart(const SavedChart& chart, const std::function<void()>& replayStep) {
    if (chart.points) {
        m_points.clear();
        m_points.reserve(chart.points->size());
        for (const ChartPoint& point : *chart.points) {
            m_points.push_back(point);
            if (m_points.size() >= kReplayFrom) replayStep();
        }
    }
    if (chart.points && !chart.points->empty()) {
        const ChartPoint& last = chart.points->back();
        m_price = last.price;
        m_centrePrice = last.price;
        m_priceDisplay = Leading(FormatPrice(m_price), kPriceDisplayChars);
        // Only the position: m_low is still chosen afresh if it never was.
        m_high.x = m_low.x = last.x;
        m_high.y = m_low.y = last.y;
    }
    if (chart.column) m_column = *chart.column;
    if (chart.grid) {
        m_grid = *chart.grid;
        if (m_grid.size() < kMinSavedGridRows) return false;
        // Laying the grid puts the centre price on the middle row; taking it
        // from there lets the next scroll lay the grid where it was.
        m_centrePrice = m_grid[m_grid.size() / 2].price;
    }
    m_host.InvalidateView(true);
    return true;
}

}  // namespace quillmark::oracle
