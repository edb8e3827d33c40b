#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "match_strength.h"
#include "signal_engine.h"

namespace quillmark {

namespace {

constexpr std::size_t kMinPointsToMatch = 40;
constexpr std::array<std::string_view, 4> kLevelTags{"|10|", "|15|", "|20|", "|25|"};

template <std::size_t N>
std::string_view TextOf(const std::array<char, N>& field) {
    return {field.data(),
            static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin())};
}

// A count as strtoll reads it. The digits the engine writes are read
// without a copy; white space, a plus sign or overflow take strtoll's way.
std::int64_t ReadCount(std::string_view text) {
    std::int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{})
        return value;
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

// Writes the text and the number after it; the field keeps its final zero.
template <std::size_t N>
void SetText(std::array<char, N>& field, std::string_view text, std::int64_t number) {
    field.fill('\0');
    char* const last = field.data() + N - 1;
    char* at = field.data() + text.copy(field.data(), N - 1);
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    std::copy_n(digits.begin(), std::min<std::ptrdiff_t>(end - digits.begin(), last - at), at);
}

// The kinds of the newest points, newest first.
using NewestKinds = std::array<std::int32_t, PointList::kPackedKinds>;

// The newest point is compared with the first stored value; the oldest
// stored value takes no part. The kinds are compared packed when they pack,
// else one by one.
template <int N>
void MatchStore(const PatternStore<N>& store, std::optional<std::uint64_t> packed,
                const NewestKinds& kinds, std::string_view label,
                std::vector<PatternMatch>& matches) {
    const auto add = [&](std::size_t j) {
        PatternMatch& match = matches.emplace_back();
        match.patternIndex = static_cast<std::int32_t>(j);
        match.matched = 1;
        SetText(match.label, label, static_cast<std::int64_t>(j));
        SetText(match.repeatText, {}, store[j].repeatCount);
    };
    if (packed) {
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
        const std::string_view label = TextOf(match.label);
        for (std::size_t level = 0; level < kLevelTags.size(); ++level) {
            if (label.find(kLevelTags[level], 1) == std::string_view::npos) continue;
            const std::int64_t repeats =
                std::clamp<std::int64_t>(ReadCount(TextOf(match.repeatText)), -kMax - 1, kMax);
            sum += weight[level] + repeats * multiplier[level];
            break;
        }
        sum = std::clamp(sum, -kMax - 1, kMax);
    }
    return static_cast<std::int32_t>(sum);
}

void CSignalEngine::MatchPatterns() {
    ++m_comparisons;
    if (m_points.size() < kMinPointsToMatch) return;
    m_dueKinds = m_points.NewestKinds();
    if (!m_dueKinds) {
        for (std::size_t i = 0; i < m_dueKindList.size(); ++i)
            m_dueKindList[i] = m_points.Kind(m_points.size() - 1 - i);
    }
    m_comparisonDue = true;
    if (!m_deferComparisons) CompleteComparison();
}

void CSignalEngine::CompleteComparison() {
    if (!m_comparisonDue) return;
    m_comparisonDue = false;
    const auto compare = [this](const auto& store, std::string_view label, auto& matches) {
        MatchStore(store, m_dueKinds, m_dueKindList, label, matches);
    };
    m_sellMatches.clear();
    compare(m_stores->m_sellStore10, "DS|10|", m_sellMatches);
    compare(m_stores->m_sellStore15, "DS|15|", m_sellMatches);
    compare(m_stores->m_sellStore20, "DS|20|", m_sellMatches);
    compare(m_stores->m_sellStore25, "DS|25|", m_sellMatches);
    m_buyMatches.clear();
    compare(m_stores->m_buyStore10, "DB|10|", m_buyMatches);
    compare(m_stores->m_buyStore15, "DB|15|", m_buyMatches);
    compare(m_stores->m_buyStore20, "DB|20|", m_buyMatches);
    compare(m_stores->m_buyStore25, "DB|25|", m_buyMatches);
}

void CSignalEngine::RateSignals() {
    CompleteComparison();
    std::int32_t buy = 0;
    std::int32_t sell = 0;
    if (!m_points.empty()) {
        sell = MatchStrength(m_sellMatches, m_sellWeight, m_sellMultiplier);
        buy = MatchStrength(m_buyMatches, m_buyWeight, m_buyMultiplier);
    }
    const auto position = static_cast<std::int32_t>(m_points.size());
    bool emitted = false;
    if (buy != 0 && RegisterSignal(1, position, buy)) {
        m_host.AddSignal(0, buy);
        emitted = true;
    }
    if (sell != 0 && RegisterSignal(0, position, sell)) {
        m_host.AddSignal(1, sell);
        emitted = true;
    }
    if (emitted) m_host.ExportSignal(buy, sell);
}

// Each direction once per chart position; a changed strength is not new.
bool CSignalEngine::RegisterSignal(std::uint8_t isBuy, std::int32_t position,
                                   std::int32_t strength) {
    if (!m_dynamicSignals.empty()) {
        const DinamicSygnal& a = m_dynamicSignals.back();
        const bool hasB = m_dynamicSignals.size() >= 2;
        const bool bAtPosition =
            hasB && m_dynamicSignals[m_dynamicSignals.size() - 2].pointIndex == position;
        if (a.pointIndex == position && (a.isBuy == isBuy || bAtPosition)) return false;
    }
    m_dynamicSignals.push_back({position, isBuy, 1, strength});
    return true;
}

}  // namespace quillmark
