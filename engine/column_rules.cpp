// The program's point-and-figure rules: a reversal needs a full column, and a
// short column absorbs a move against its direction in the same x.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "coordinates.h"
#include "signal_engine.h"
#include "step_end.h"

namespace quillmark {

// Searches m_column alone, so the same y elsewhere in m_points does not count. An empty column has
// no row taken.
bool SignalEngine::RowTaken(std::int32_t y) const {
    return std::any_of(m_column.begin(), m_column.end(),
                       [y](const ChartPoint& point) { return point.y == y; });
}

// Short: one of the S points before the last one lies in another column.
bool SignalEngine::IsShort(std::int32_t lastX) const {
    const std::int64_t last = PointCount() - 1;
    // With S = 3 this looks at the three points before the last. Reaching the first point ends the
    // search, so a chart still in its first column is not short, however few points it holds.
    for (std::int64_t i = last - 1; i >= 0 && i >= last - m_sensitivity; --i) {
        if (ElementAt(m_points, i).x != lastX) return true;
    }
    return false;
}

// True tells PlaceAfter to keep the new point at move.nx; false drops it, but fill points already
// appended stay.
bool SignalEngine::FallingRules(Move& move) {
    m_newPoint.kind = Down;
    const ChartPoint& last = move.last;
    if (last.kind == Down) {
        // The fill stops before move.ny, which the new point itself takes: with cell 10, a fall
        // from 100 to 70 fills 90 and 80.
        if (Gap(last.y, move.ny) != m_cell) Fill(last.x, Offset(last.y, -m_cell), move.ny, Down);
        move.nx = last.x;
        return true;
    }
    return IsShort(last.x) ? ShortColumnFalls(move) : FullColumnFalls(move);
}

bool SignalEngine::ShortColumnFalls(Move& move) {
    const ChartPoint& last = move.last;
    const std::int32_t c = m_cell;
    const std::int32_t r = m_reversal;
    if (RowTaken(move.ny)) {
        if (std::ssize(m_column) <= r) return false;
        // The row is inside the column, so the fall must reverse or be dropped. With cell 10, r =
        // 3 and the newest column point at 100, row 70 opens the next column, while row 80 is only
        // two cells away and is refused.
        if (Gap(move.ny, m_column.back().y) / c < r) return false;
        move.nx = Offset(last.x, c);
        return true;
    }
    // After an Up point the fill starts under the column's first point, not under the last one. A
    // column that began at 100 and rose to 120 gets 90 and 80 for a fall to 70.
    if (Gap(last.y, move.ny) < std::int64_t{r} * c || last.kind == Up) {
        // The falling points grow the column below its first point.
        Fill(last.x, Offset(ElementAt(m_column, 0).y, -c), move.ny, Down);
    } else if (!FillUntilTaken(last.x, Offset(last.y, -c), move.ny, Down)) {
        return false;
    }
    move.nx = last.x;
    return true;
}

bool SignalEngine::FullColumnFalls(Move& move) {
    const ChartPoint& last = move.last;
    const std::int32_t c = m_cell;
    const std::int32_t r = m_reversal;
    const std::int64_t gap = Gap(last.y, move.ny);
    if (move.n < m_sensitivity) {
        if (last.kind != Start) {
            move.nx = last.x;
        } else {
            if (gap != c) {
                m_column.clear();
                Fill(Offset(last.x, c), Offset(last.y, -c), move.ny, Down);
            }
            move.nx = Offset(last.x, c);
        }
    }
    // S + 2 points are needed for index S + 1 to exist. The count includes points the fill above
    // has just added.
    if (std::ssize(m_points) >= std::int64_t{m_sensitivity} + 2) {
        // An early point of the chart, counted from its first point.
        if (ElementAt(m_points, m_sensitivity + 1).x == move.nx) return false;
        if (gap == c) {
            move.nx = Offset(last.x, c);
        } else if (gap < std::int64_t{r} * c) {
            return false;
        } else {
            // The fill starts r cells away: with cell 10 and r = 3, a fall from 200 to 150 fills
            // 170 and 160. Fill empties m_column only when it places a row, so a gap of exactly r
            // cells leaves the column list as it was.
            Fill(Offset(last.x, c), Offset(last.y, -std::int64_t{r} * c), move.ny, Down, true);
            move.nx = Offset(last.x, c);
        }
        return true;
    }
    if (last.kind == Start && gap != c) {
        m_column.clear();
        Fill(Offset(last.x, c), Offset(last.y, -std::int64_t{r} * c), move.ny, Down);
    }
    // On a chart of fewer than S + 2 points the fall moves one column over whatever its gap,
    // replacing any x set above.
    move.nx = Offset(last.x, c);
    return true;
}

bool SignalEngine::RisingRules(Move& move) {
    m_newPoint.kind = Up;
    const ChartPoint& last = move.last;
    const std::int64_t gap = Gap(last.y, move.ny);
    if (last.kind == Up) {
        // Unlike a continued fall, a continued rise stops at a taken row. Going from 100 to 130
        // with 120 taken, 110 is appended and stays, and the new point is refused.
        if (gap != m_cell && !FillUntilTaken(last.x, Offset(last.y, m_cell), move.ny, Up))
            return false;
        move.nx = last.x;
        return true;
    }
    // Handled before the column tests, so a rise from a Start point needs no reversal distance.
    if (last.kind == Start) {
        if (gap != m_cell) {
            m_column.clear();
            Fill(Offset(last.x, m_cell), Offset(last.y, m_cell), move.ny, Up);
        }
        move.nx = Offset(last.x, m_cell);
        return true;
    }
    return IsShort(last.x) ? ShortColumnRises(move) : FullColumnRises(move);
}

bool SignalEngine::ShortColumnRises(Move& move) {
    const ChartPoint& last = move.last;
    const std::int32_t c = m_cell;
    const std::int32_t r = m_reversal;
    const std::int64_t gap = Gap(last.y, move.ny);
    // RowTaken comes first and proves the column is not empty, which back() relies on. The
    // division drops part cells: a gap of 29 with cell 10 counts as 2.
    const bool reverses =
        RowTaken(move.ny) && std::ssize(m_column) > r && Gap(move.ny, m_column.back().y) / c >= r;
    if (reverses) {
        if (gap == c) {
            move.nx = Offset(last.x, c);
        } else if (gap < std::int64_t{r} * c) {
            return false;
        } else {
            Fill(Offset(last.x, c), Offset(last.y, std::int64_t{r} * c), move.ny, Up, true);
            move.nx = Offset(last.x, c);
        }
        return true;
    }
    // The rising points grow the column above its first point. (The last
    // point is always Down here, so the rule for other kinds never applies.)
    if (RowTaken(move.ny)) return false;
    // If the column began at 100 and fell to 80, a rise to 120 fills only 110, as the rows from 80
    // to 100 are already behind it.
    if (gap != c) Fill(last.x, Offset(ElementAt(m_column, 0).y, c), move.ny, Up);
    move.nx = last.x;
    return true;
}

bool SignalEngine::FullColumnRises(Move& move) {
    const ChartPoint& last = move.last;
    const std::int32_t c = m_cell;
    const std::int32_t r = m_reversal;
    const std::int64_t gap = Gap(last.y, move.ny);
    // The rise must span at least S move units before any distance in cells is considered.
    if (move.n < m_sensitivity) return false;
    if (std::ssize(m_points) < std::int64_t{m_sensitivity} + 2) {
        move.nx = Offset(last.x, c);
        return true;
    }
    if (ElementAt(m_points, m_sensitivity + 1).x == move.nx) return false;
    if (gap == c) {
        move.nx = Offset(last.x, c);
        return true;
    }
    m_column.clear();
    if (gap < std::int64_t{r} * c) return false;
    // With cell 10 and r = 3, a rise from 100 to 150 fills 130 and 140 before the new point.
    Fill(Offset(last.x, c), Offset(last.y, std::int64_t{r} * c), move.ny, Up);
    move.nx = Offset(last.x, c);
    return true;
}

}  // namespace quillmark
