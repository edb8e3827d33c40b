/*
 * Moves the chart sideways and switches the cell between 5 and 10, laying the grid anew and
 * seating the points on it by price.
 */
#include "engine/coordinates.h"
#include "oracle/signal_engine.h"

namespace quillmark::oracle {

void SignalEngine::ShiftChart(std::int32_t dx) {
    for (ChartPoint& point : m_points) point.x = Offset(point.x, dx);
    m_high.x = Offset(m_high.x, dx);
    m_low.x = Offset(m_low.x, dx);
    m_host.InvalidateView(false);
}

void SignalEngine::ToggleCellSize() {
    if (m_cell == 5) {
        m_cell = 10;
    } else if (m_cell == 10) {
        m_cell = 5;
    }
    // At height 700 and cell 10, n is 66 / 2 = 33: the first row lies 33 boxes below the centre
    // price, and prices rise with y.
    std::int64_t n = 0;
    if (m_cell > 0 && m_chartHeight - 20 > 20) n = (m_chartHeight - 20 - 20 + m_cell - 1) / m_cell;
    n /= 2;

    m_grid.clear();
    if (m_cell > 0) {
        for (std::int64_t c = 30; c < m_chartHeight - 10; c += m_cell, --n) {
            GridRow row;
            row.price = m_centrePrice - static_cast<double>(n) * m_boxSize;
            row.y = static_cast<std::int32_t>(c + m_gridTop);
            m_grid.push_back(row);
        }
    }
    ReseatPoints();
    m_host.InvalidateView(true);
}

}  // namespace quillmark::oracle
