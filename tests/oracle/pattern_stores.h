// The eight stores of the literal engine: plain vectors, merged and compared
// by going through them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/records.h"

namespace quillmark::oracle {

// Merges the newest record into the first earlier one of the same pattern
// (every value compared; reserved bytes and count take no part), which adds
// the newest record's count plus one, wrapping at 32 bits.
template <int N>
void MergeNewest(std::vector<PatternRecord<N>>& store) {
    if (store.size() < 2) return;
    const PatternRecord<N> newest = store.back();
    for (std::size_t j = 0; j + 1 < store.size(); ++j) {
        bool same = true;
        for (int i = 0; i < N; ++i) same = same && store[j].pattern[i] == newest.pattern[i];
        if (!same) continue;
        store.pop_back();
        store[j].repeatCount =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(store[j].repeatCount) +
                                      static_cast<std::uint32_t>(newest.repeatCount) + 1u);
        return;
    }
}

template <int N>
void AppendAndMerge(std::vector<PatternRecord<N>>& store, const PatternRecord<N>& record) {
    store.push_back(record);
    MergeNewest(store);
}

struct PatternStores {
    std::vector<PatternRecord<10>> m_sellStore10;
    std::vector<PatternRecord<15>> m_sellStore15;
    std::vector<PatternRecord<20>> m_sellStore20;
    std::vector<PatternRecord<25>> m_sellStore25;
    std::vector<PatternRecord<10>> m_buyStore10;
    std::vector<PatternRecord<15>> m_buyStore15;
    std::vector<PatternRecord<20>> m_buyStore20;
    std::vector<PatternRecord<25>> m_buyStore25;

    template <typename F>
    void ForEachSellStore(F&& f) {
        f(m_sellStore10), f(m_sellStore15), f(m_sellStore20), f(m_sellStore25);
    }
    template <typename F>
    void ForEachBuyStore(F&& f) {
        f(m_buyStore10), f(m_buyStore15), f(m_buyStore20), f(m_buyStore25);
    }
};

}  // namespace quillmark::oracle
