#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "coordinates.h"
#include "price_text.h"
#include "signal_engine.h"
#include "step_end.h"

namespace quillmark {

namespace {
// Moves of this many units or more do not fit the 32-bit move count.
constexpr double kMoveCountLimit = 2147483648.0;

// Two prices that print alike lie at most 1e-6 apart; the window is wider so
// that the rounding of its bounds cannot leave such a row out.
constexpr double kSameTextWindow = 4e-6;

// The first row whose price prints as `text`. A grid in ascending order
// (as laid) is searched only near the price; any other grid row by row.
const GridRow* FirstRowPrinting(const PriceGrid& grid, double price) {
    auto from = grid.begin();
    auto to = grid.end();
    if (std::isfinite(price) && grid.Ascending()) {
        from = std::partition_point(grid.begin(), grid.end(), [&](const GridRow& row) {
            return row.price < price - kSameTextWindow;
        });
        to = std::partition_point(from, grid.end(), [&](const GridRow& row) {
            return row.price <= price + kSameTextWindow;
        });
    }
    const auto row =
        std::find_if(from, to, [price](const GridRow& r) { return PrintAlike(r.price, price); });
    return row == to ? nullptr : &*row;
}
}  // namespace

void SignalEngine::PlacePrice() {
    struct Deferral {
        SignalEngine& engine;
        explicit Deferral(SignalEngine& e) : engine(e) { engine.m_deferComparisons = true; }
        ~Deferral() {
            engine.m_deferComparisons = false;
            engine.CompleteComparison();
        }
    } deferral(*this);
    try {
        m_priceDisplay.assign(
            Leading(PriceText(m_price).view(), PriceTextLength(m_instrumentKind)));
        m_newPoint = ChartPoint{};
        const auto last = [this] { return ElementAt(m_points, PointCount() - 1); };
        const double price = m_points.empty() ? m_price : Snap(last(), m_price);
        if (!FindRow(price)) return;
        if (PointCount() == 0) {
            m_newPoint.kind = Start;
            m_newPoint.x = ElementAt(m_columnX, 0);
            AddPoint();
            return;
        }
        if (PlaceAfter(last(), price)) AddPoint();
    } catch (const StepEnds&) {
        // The step ends quietly; the points appended so far stay.
    }
}

// Whole boxes from the last point. The tolerance absorbs the rounding of the
// difference; it is added, not subtracted from the box, so that an 11-step
// move is 11 boxes and the point never lands beyond the real price.
double SignalEngine::Snap(const ChartPoint& last, double price) const {
    const double d = last.price - price;
    if (!(std::fabs(d) > m_boxSize)) return price;
    const auto traits = TraitsOf(m_instrumentKind);
    const double k = traits ? std::trunc((std::fabs(d) + traits->snapTolerance) / m_boxSize) : 0.0;
    return d < 0 ? last.price + k * m_boxSize : last.price - k * m_boxSize;
}

// The row of a price by its "%f" text. Past the grid's edges the rows go on
// for at most the grid's own height, so that a jump does not freeze the chart;
// the vertical scroll then brings the point back into view.
bool SignalEngine::FindRow(double price) {
    if (const GridRow* row = FirstRowPrinting(m_grid, price)) {
        m_newPoint.price = row->price;
        m_newPoint.y = row->y;
        return true;
    }
    if (m_grid.empty()) return false;
    const bool above = price > m_grid.back().price;
    if (!above && !(price < m_grid.front().price)) return false;
    const GridRow& edge = above ? m_grid.back() : m_grid.front();
    const double k = std::trunc(std::fabs(price - edge.price) / m_boxSize + 0.5);
    if (!(k >= 1 && k <= static_cast<double>(m_grid.size()))) return false;
    const int sign = above ? 1 : -1;
    const double rowPrice = edge.price + sign * k * m_boxSize;
    if (!PrintAlike(rowPrice, price)) return false;
    m_newPoint.price = rowPrice;
    m_newPoint.y = Offset(edge.y, sign * static_cast<std::int64_t>(k) * m_cell);
    return true;
}

// Chooses kind and x of the new point after `last`, filling the boxes between.
bool SignalEngine::PlaceAfter(const ChartPoint& last, double price) {
    Move move{last, m_newPoint.y};
    const double diff = last.price - price;
    if (const auto traits = TraitsOf(m_instrumentKind)) {
        const double units = std::trunc(diff / traits->moveUnit);
        if (!(std::fabs(units) < kMoveCountLimit)) return false;
        move.n = std::abs(static_cast<std::int32_t>(units));
    }
    if (move.n == 0) {
        m_newPoint.kind = last.kind == Down || m_sensitivity > 0 ? Down : Up;
        if (RowTaken(move.ny)) return false;
        move.nx = last.x;
    }
    bool place = true;
    if (diff > 0) {
        place = FallingRules(move);
    } else if (diff < 0) {
        place = RisingRules(move);
    }
    m_newPoint.x = move.nx;
    return place;
}

void SignalEngine::AddFillPoint(std::int32_t x, std::int32_t y, std::int16_t kind) {
    const ChartPoint before = ElementAt(m_points, PointCount() - 1);
    const ChartPoint point{x, y, before.price, kind, before.spare};
    m_points.push_back(point);
    m_column.push_back(point);
    MatchPatterns();
}

// The rows a fill walks from `from` towards `to`. A chart opened from a
// damaged history can hold points far off the grid; the boxes between them
// and a new row are no real move, and filling them could take for ever, so
// such a step ends as one with an index outside the grid does.
std::int64_t SignalEngine::FillCount(std::int32_t from, std::int32_t to, std::int16_t kind) const {
    const std::int64_t distance = kind == Up ? std::int64_t{to} - from : std::int64_t{from} - to;
    if (distance <= 0 || m_cell <= 0) return 0;
    const std::int64_t rows = (distance + m_cell - 1) / m_cell;
    const auto limit = static_cast<std::int64_t>(3 * m_grid.size() + 3);
    if (rows > limit) throw StepEnds("fill reaches beyond the chart");
    return rows;
}

void SignalEngine::Fill(std::int32_t x, std::int32_t from, std::int32_t to, std::int16_t kind,
                        bool emptyColumnFirst) {
    const std::int32_t step = kind == Up ? m_cell : -m_cell;
    const std::int64_t rows = FillCount(from, to, kind);
    for (std::int64_t i = 0; i < rows; ++i) {
        if (emptyColumnFirst) m_column.clear();
        emptyColumnFirst = false;
        AddFillPoint(x, static_cast<std::int32_t>(from + i * step), kind);
    }
}

bool SignalEngine::FillUntilTaken(std::int32_t x, std::int32_t from, std::int32_t to,
                                  std::int16_t kind) {
    const std::int32_t step = kind == Up ? m_cell : -m_cell;
    const std::int64_t rows = FillCount(from, to, kind);
    for (std::int64_t i = 0; i < rows; ++i) {
        const auto y = static_cast<std::int32_t>(from + i * step);
        if (RowTaken(y)) return false;
        AddFillPoint(x, y, kind);
    }
    return true;
}

}  // namespace quillmark
