// Learning from the chart: a rise of the profit distance above the last low
// teaches a buy pattern, a fall below the last high a sell pattern.
#include <algorithm>
#include <array>
#include <type_traits>

#include "signal_engine.h"
#include "step_end.h"

namespace quillmark {

namespace {
constexpr int kLessonDepth = 25;
using LessonKinds = std::array<std::int32_t, kLessonDepth>;

// The kinds of the points before `end`, nearest first. A lesson reaching
// before the first point throws, so nothing of it is recorded.
LessonKinds KindsBefore(const PointList& points, std::int32_t end) {
    LessonKinds kinds{};
    for (int i = 0; i < kLessonDepth; ++i) {
        kinds[i] = ElementAt(points, end - 1 - i).kind;
    }
    return kinds;
}

// One record per level of the side, appended and merged in level order
// 10, 15, 20, 25.
void RecordLesson(PatternStores& stores, Side side, const LessonKinds& kinds) {
    ForEachStore(stores, side, [&kinds](const auto& row, auto& store) {
        typename std::decay_t<decltype(row)>::Record record;
        std::copy_n(kinds.begin(), row.kLevel, record.pattern.begin());
        AppendAndMerge(store, record);
    });
}
}  // namespace

Extreme SignalEngine::ExtremeAt(std::int32_t index) const {
    const ChartPoint point = ElementAt(m_points, index);
    return {index, point.x, point.y, point.price};
}

void SignalEngine::Learn() {
    // A comparison still due compares with the stores as they are now.
    CompleteComparison();
    const auto s = static_cast<std::int32_t>(m_points.size());
    const double p = ElementAt(m_points, s - 1).price;

    // A column that ran too long in one kind teaches nothing.
    std::int32_t equalNeighbours = 0;
    for (std::size_t i = 1; i < m_column.size(); ++i) {
        if (m_column[i].kind == m_column[i - 1].kind) ++equalNeighbours;
    }
    const bool learnable = equalNeighbours < m_learnRunLimit - 1;

    if (s == 24) {
        m_low = ExtremeAt(23);
        m_lowSet = true;
        return;
    }
    // The 24th point was a fill point: the low starts at the first new point after it.
    if (s > 24 && !m_lowSet) {
        m_low = ExtremeAt(s - 1);
        m_lowSet = true;
    }
    if (s < 26) return;

    if (m_high.price < p) m_high = ExtremeAt(s - 1);
    if (p < m_low.price) m_low = ExtremeAt(s - 1);

    if (p - m_low.price >= m_profitDistance) {
        m_low = ExtremeAt(s - 1);
        m_patternEnd = s - 1;
        if (learnable) RecordLesson(*m_stores, Side::Buy, KindsBefore(m_points, m_patternEnd));
    }
    if (m_high.price - p >= m_profitDistance) {
        m_patternEnd = m_high.index;
        if (learnable) RecordLesson(*m_stores, Side::Sell, KindsBefore(m_points, m_patternEnd));
        m_high = ExtremeAt(s - 1);
    }
}

}  // namespace quillmark
