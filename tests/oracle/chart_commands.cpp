/*
 * Moves the placed points sideways, or switches the cell between 5 and 10 and lays the grid again
 * before calling ReseatPoints. Both commands finish by invalidating the host's view.
 */
#include <algorithm>
#include <limits>

#include "oracle/signal_engine.h"

namespace quillmark::oracle {

namespace {
// A shift never wraps a coordinate around, however often it is pressed.
std::int32_t Shifted(std::int32_t x, std::int32_t dx) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::int64_t{x} + dx, kMin, kMax));
}
}  // namespace

void CSignalEngine::ShiftChart(std::int32_t dx) {
    for (S_PUNKT& point : m_points) point.x = Shifted(point.x, dx);
    m_high.x = Shifted(m_high.x, dx);
    m_low.x = Shifted(m_low.x, dx);
    m_host.InvalidateView(false);
}

void CSignalEngine::ToggleCellSize() {
    if (m_cell == 5) {
        m_cell = 10;
    } else if (m_cell == 10) {
        m_cell = 5;
    }
    std::int64_t n = 0;
    // Rounding up counts the rows the loop below lays. Height 700 and cell 10 give 66, halved to
    // 33, so the row at index 33 meets n = 0 and carries exactly the centre price.
    if (m_cell > 0 && m_chartHeight - 20 > 20) n = (m_chartHeight - 20 - 20 + m_cell - 1) / m_cell;
    n /= 2;

    m_grid.clear();
    if (m_cell > 0) {
        for (std::int64_t c = 30; c < m_chartHeight - 10; c += m_cell, --n) {
            S_CENA row;
            row.price = m_centrePrice - static_cast<double>(n) * m_boxSize;
            row.y = static_cast<std::int32_t>(c + m_gridTop);
            m_grid.push_back(row);
        }
    }
    ReseatPoints();
    m_host.InvalidateView(true);
}

}  // namespace quillmark::oracle
