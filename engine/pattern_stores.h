// The application-wide pattern stores: each distinct learned sequence once,
// with the count of how often it recurred.
#pragma once

#include <cstdint>
#include <vector>

#include "records.h"

namespace quillmark {

template <int N>
bool SamePattern(const PatternRecord<N>& a, const PatternRecord<N>& b) {
    return a.pattern == b.pattern;  // reserved, repeatCount and padding take no part
}

// The count an absorbing record ends with. It wraps at 32 bits, as the
// stored field does, so that a garbage count read from a file cannot overflow.
inline std::int32_t AbsorbedCount(std::int32_t kept, std::int32_t absorbed) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(kept) +
                                     static_cast<std::uint32_t>(absorbed) + 1u);
}

// Merges the newest record into the first equal earlier one, which absorbs
// its count plus one.
template <int N>
void MergeNewest(std::vector<PatternRecord<N>>& store) {
    if (store.size() < 2) return;
    const PatternRecord<N> newest = store.back();
    for (std::size_t j = 0; j + 1 < store.size(); ++j) {
        if (SamePattern(store[j], newest)) {
            store.pop_back();
            store[j].repeatCount = AbsorbedCount(store[j].repeatCount, newest.repeatCount);
            return;
        }
    }
}

template <int N>
void AppendAndMerge(std::vector<PatternRecord<N>>& store, const PatternRecord<N>& record) {
    store.push_back(record);
    MergeNewest(store);
}

// The eight stores, owned by the application object for the whole run.
struct CPatternStores {
    std::vector<T_P_S_10> m_sellStore10;
    std::vector<T_P_S_15> m_sellStore15;
    std::vector<T_P_S_20> m_sellStore20;
    std::vector<T_P_S_25> m_sellStore25;
    std::vector<T_P_B_10> m_buyStore10;
    std::vector<T_P_B_15> m_buyStore15;
    std::vector<T_P_B_20> m_buyStore20;
    std::vector<T_P_B_25> m_buyStore25;

    // Visits the four stores of one side in level order 10, 15, 20, 25.
    template <typename F>
    void ForEachSellStore(F&& f) {
        f(m_sellStore10), f(m_sellStore15), f(m_sellStore20), f(m_sellStore25);
    }
    template <typename F>
    void ForEachBuyStore(F&& f) {
        f(m_buyStore10), f(m_buyStore15), f(m_buyStore20), f(m_buyStore25);
    }
};

}  // namespace quillmark
