/*
 * Compares the newest chart points with the stored patterns and turns the matches into buy and
 * sell strengths. MatchPatterns runs when a point is added and refills the match lists;
 * RateSignals runs on each price once the kind is known and rates the lists as they stand. A
 * nonzero strength goes through RegisterSignal, which lets each side through once per chart
 * position, before the host hears of it.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "oracle/signal_engine.h"

namespace quillmark::oracle {

namespace {

// Matching steps back from the newest point without a bounds check, so this minimum must stay at
// least one less than the longest pattern's length.
constexpr std::size_t kMinPointsToMatch = 40;
constexpr std::array<std::string_view, 4> kLevelTags{"|10|", "|15|", "|20|", "|25|"};

template <std::size_t N>
void SetText(std::array<char, N>& field, const std::string& text) {
    // Clearing the whole field first leaves a terminator behind any text; one that is too long is
    // cut to N - 1 characters.
    field.fill('\0');
    text.copy(field.data(), N - 1);
}

template <std::size_t N>
std::string_view TextOf(const std::array<char, N>& field) {
    return {field.data(),
            static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin())};
}

// The newest point is compared with the first stored value; the oldest
// stored value takes no part.
template <int N>
void MatchStore(const std::vector<PatternRecord<N>>& store, const std::vector<ChartPoint>& points,
                std::string_view label, std::vector<LiteralMatch>& matches) {
    const std::size_t newest = points.size() - 1;
    for (std::size_t j = 0; j < store.size(); ++j) {
        const auto& pattern = store[j].pattern;
        bool same = true;
        for (std::size_t i = 0; same && i + 1 < N; ++i)
            same = pattern[i] == points[newest - i].kind;
        if (!same) continue;
        LiteralMatch match;
        match.patternIndex = static_cast<std::int32_t>(j);
        match.matched = 1;
        SetText(match.label, std::string(label) + std::to_string(j));
        SetText(match.repeatText, std::to_string(store[j].repeatCount));
        matches.push_back(match);
    }
}

}  // namespace

// Each match adds its level's weight plus its repeat count times the level's multiplier. With
// weight 1 and multiplier 4, a "|10|" match repeated 5 times adds 1 + 5 * 4 = 21.
std::int32_t LiteralMatchStrength(const std::vector<LiteralMatch>& matches,
                                  const std::array<std::int32_t, 4>& weight,
                                  const std::array<std::int32_t, 4>& multiplier) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t sum = 0;
    for (const LiteralMatch& match : matches) {
        const std::string_view label = TextOf(match.label);
        for (std::size_t level = 0; level < kLevelTags.size(); ++level) {
            if (label.find(kLevelTags[level], 1) == std::string_view::npos) continue;
            // Limiting the count to 32 bits keeps its product with a 32-bit multiplier inside 64
            // bits.
            const std::int64_t repeats = std::clamp<std::int64_t>(
                std::strtoll(std::string(TextOf(match.repeatText)).c_str(), nullptr, 10), -kMax - 1,
                kMax);
            sum += weight[level] + repeats * multiplier[level];
            break;
        }
        // The sum is clamped after every match, not just at the end, so it cannot overflow however
        // many matches there are.
        sum = std::clamp(sum, -kMax - 1, kMax);
    }
    return static_cast<std::int32_t>(sum);
}

void SignalEngine::MatchPatterns() {
    // Counted before the size check, so calls that compare nothing count too.
    ++m_comparisons;
    if (m_points.size() < kMinPointsToMatch) return;
    m_sellMatches.clear();
    MatchStore(m_stores.m_sellStore10, m_points, "DS|10|", m_sellMatches);
    MatchStore(m_stores.m_sellStore15, m_points, "DS|15|", m_sellMatches);
    MatchStore(m_stores.m_sellStore20, m_points, "DS|20|", m_sellMatches);
    MatchStore(m_stores.m_sellStore25, m_points, "DS|25|", m_sellMatches);
    m_buyMatches.clear();
    MatchStore(m_stores.m_buyStore10, m_points, "DB|10|", m_buyMatches);
    MatchStore(m_stores.m_buyStore15, m_points, "DB|15|", m_buyMatches);
    MatchStore(m_stores.m_buyStore20, m_points, "DB|20|", m_buyMatches);
    MatchStore(m_stores.m_buyStore25, m_points, "DB|25|", m_buyMatches);
}

void SignalEngine::RateSignals() {
    std::int32_t buy = 0;
    std::int32_t sell = 0;
    if (!m_points.empty()) {
        sell = LiteralMatchStrength(m_sellMatches, m_sellWeight, m_sellMultiplier);
        buy = LiteralMatchStrength(m_buyMatches, m_buyWeight, m_buyMultiplier);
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
    // The export carries both strengths, even when only one side is new at this position.
    if (emitted) m_host.ExportSignal(buy, sell);
}

// Each direction once per chart position; a changed strength is not new.
bool SignalEngine::RegisterSignal(Side side, std::int32_t position, std::int32_t strength) {
    const std::uint8_t isBuy = side == Side::Buy ? 1 : 0;
    if (!m_dynamicSignals.empty()) {
        const EmittedSignal& a = m_dynamicSignals.back();
        const bool hasB = m_dynamicSignals.size() >= 2;
        // A position holds at most two entries, one per side, so the last two are enough. At
        // position 120 a buy is stored, then a sell passes because the last entry is a buy from
        // there; a second buy finds the sell last and the entry before it also at 120, and is
        // refused.
        const bool bAtPosition =
            hasB && m_dynamicSignals[m_dynamicSignals.size() - 2].pointIndex == position;
        if (a.pointIndex == position && (a.isBuy == isBuy || bAtPosition)) return false;
    }
    m_dynamicSignals.push_back({position, isBuy, 1, strength});
    return true;
}

}  // namespace quillmark::oracle
