// The application-wide pattern stores: each distinct learned sequence once,
// with the count of how often it recurred.
#pragma once

#include <cstdint>
#include <vector>

#include "pattern_store.h"
#include "records.h"

namespace quillmark {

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

// The same through the store's index.
template <int N>
void AppendAndMerge(PatternStore<N>& store, const PatternRecord<N>& record) {
    store.AppendAndMerge(record);
}

// The eight stores, owned by the application object for the whole run.
struct CPatternStores {
    PatternStore<10> m_sellStore10;
    PatternStore<15> m_sellStore15;
    PatternStore<20> m_sellStore20;
    PatternStore<25> m_sellStore25;
    PatternStore<10> m_buyStore10;
    PatternStore<15> m_buyStore15;
    PatternStore<20> m_buyStore20;
    PatternStore<25> m_buyStore25;

    // Visits the four stores of one side in level order 10, 15, 20, 25.
    template <typename F>
    void ForEachSellStore(F&& f) {
        f(m_sellStore10), f(m_sellStore15), f(m_sellStore20), f(m_sellStore25);
    }
    template <typename F>
    void ForEachBuyStore(F&& f) {
        f(m_buyStore10), f(m_buyStore15), f(m_buyStore20), f(m_buyStore25);
    }
    template <typename F>
    void ForEachSellStore(F&& f) const {
        f(m_sellStore10), f(m_sellStore15), f(m_sellStore20), f(m_sellStore25);
    }
    template <typename F>
    void ForEachBuyStore(F&& f) const {
        f(m_buyStore10), f(m_buyStore15), f(m_buyStore20), f(m_buyStore25);
    }
};

}  // namespace quillmark
