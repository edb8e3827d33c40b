/*
 * Compares the newest kinds on the chart with the stored patterns and turns the matches into rated
 * signals. MatchPatterns only takes a snapshot of the kinds and marks a comparison as due;
 * CompleteComparison does the search and refills both match lists, at once or, during a placement,
 * when PlacePrice lets go of its deferral. Of several points added in one placement, only the last
 * snapshot is therefore looked up. RateSignals then sums each list and reports sides not yet
 * registered at this chart position.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "match_strength.h"
#include "signal_engine.h"

namespace quillmark {

namespace {

// The kinds of the newest points, newest first.
using NewestKinds = std::array<std::int32_t, PointList::kPackedKinds>;

// The newest point is compared with the first stored value; the oldest
// stored value takes no part. The kinds are compared packed when they pack,
// else one by one.
template <int N>
void MatchStore(const StoreRow<N>& row, const PatternStore<N>& store,
                std::optional<std::uint64_t> packed, const NewestKinds& kinds,
                std::vector<PatternMatch>& matches) {
    const auto add = [&](std::size_t j) {
        matches.push_back(
            {static_cast<std::int32_t>(j), 1, row.side, row.kLevel, store[j].repeatCount});
    };
    if (packed) {
        // The mask keeps N - 1 kinds of two bits each: for N = 10, the low 18 bits hold nine
        // kinds.
        store.ForEachMatch(*packed & ((std::uint64_t{1} << (2 * (N - 1))) - 1), add);
        return;
    }
    typename PatternStore<N>::Key key;
    std::copy_n(kinds.begin(), N - 1, key.begin());
    store.ForEachMatch(key, add);
}

}  // namespace

std::int32_t MatchStrength(const std::vector<PatternMatch>& matches,
                           const std::array<std::int32_t, 4>& weight,
                           const std::array<std::int32_t, 4>& multiplier) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t sum = 0;
    for (const PatternMatch& match : matches) {
        const int level = LevelIndex(match.level);
        if (level >= 0) sum += weight[level] + std::int64_t{match.repeatCount} * multiplier[level];
        // Clamping at every match makes the order count: once the sum is held at the maximum, a
        // following -5 lowers it from there, whatever was cut off before.
        sum = std::clamp(sum, -kMax - 1, kMax);
    }
    return static_cast<std::int32_t>(sum);
}

std::string MatchLabel(const PatternMatch& match) {
    return std::string(LabelPrefix(match.side, match.level)) + std::to_string(match.patternIndex);
}

std::string RepeatText(const PatternMatch& match) {
    return std::to_string(match.repeatCount);
}

void SignalEngine::MatchPatterns() {
    ++m_comparisons;
    // Too short a chart marks nothing as due, so the match lists keep what they held.
    if (m_points.size() < kMinPointsToMatch) return;
    m_dueKinds = m_points.NewestKinds();
    if (!m_dueKinds) {
        for (std::size_t i = 0; i < m_dueKindList.size(); ++i)
            m_dueKindList[i] = m_points.Kind(m_points.size() - 1 - i);
    }
    m_comparisonDue = true;
    if (!m_deferComparisons) CompleteComparison();
}

void SignalEngine::CompleteComparison() {
    if (!m_comparisonDue) return;
    // Cleared before the search, so later calls return at once until MatchPatterns takes a new
    // snapshot.
    m_comparisonDue = false;
    m_sellMatches.clear();
    m_buyMatches.clear();
    ForEachStore(*m_stores, [this](const auto& row, const auto& store) {
        MatchStore(row, store, m_dueKinds, m_dueKindList,
                   row.side == Side::Sell ? m_sellMatches : m_buyMatches);
    });
}

void SignalEngine::RateSignals() {
    // The sums below read the match lists, which are out of date while a comparison is due.
    CompleteComparison();
    std::int32_t buy = 0;
    std::int32_t sell = 0;
    if (!m_points.empty()) {
        sell = MatchStrength(m_sellMatches, m_sellWeight, m_sellMultiplier);
        buy = MatchStrength(m_buyMatches, m_buyWeight, m_buyMultiplier);
    }
    const auto position = static_cast<std::int32_t>(m_points.size());
    bool emitted = false;
    if (buy != 0 && RegisterSignal(Side::Buy, position, buy)) {
        m_host.AddSignal(Side::Buy, buy);
        emitted = true;
    }
    if (sell != 0 && RegisterSignal(Side::Sell, position, sell)) {
        m_host.AddSignal(Side::Sell, sell);
        emitted = true;
    }
    // Both strengths go out even when one side is new: a new buy of 40 beside an already
    // registered sell of 12 exports 40 and 12.
    if (emitted) m_host.ExportSignal(buy, sell);
}

// Each side once per chart position; a changed strength is not new.
bool SignalEngine::RegisterSignal(Side side, std::int32_t position, std::int32_t strength) {
    const std::uint8_t isBuy = side == Side::Buy ? 1 : 0;
    if (!m_dynamicSignals.empty()) {
        const EmittedSignal& a = m_dynamicSignals.back();
        const bool hasB = m_dynamicSignals.size() >= 2;
        const bool bAtPosition =
            hasB && m_dynamicSignals[m_dynamicSignals.size() - 2].pointIndex == position;
        // A position holds at most one entry per side, so the last two entries settle it. After
        // buy and sell at position 30, another buy finds a sell newest, but the entry before it is
        // also at 30, so it is refused.
        if (a.pointIndex == position && (a.isBuy == isBuy || bAtPosition)) return false;
    }
    m_dynamicSignals.push_back({position, isBuy, 1, strength});
    return true;
}

}  // namespace quillmark
