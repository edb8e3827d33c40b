// Merging a whole file's records into a pattern store. The result is the
// same as handing each record to AppendAndMerge in turn, but an index of the
// store's patterns keeps a large or garbage file from taking quadratic time.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/pattern_stores.h"

namespace quillmark {

template <int N>
void MergeRecords(std::vector<PatternRecord<N>>& store,
                  const std::vector<PatternRecord<N>>& records) {
    // The first record of each pattern absorbs every later equal one.
    std::map<std::array<std::int32_t, N>, std::size_t> firstOfPattern;
    for (std::size_t i = 0; i < store.size(); ++i) firstOfPattern.emplace(store[i].pattern, i);
    for (const PatternRecord<N>& record : records) {
        const auto [at, isNew] = firstOfPattern.emplace(record.pattern, store.size());
        if (isNew) {
            store.push_back(record);
        } else {
            auto& kept = store[at->second].repeatCount;
            kept = AbsorbedCount(kept, record.repeatCount);
        }
    }
}

template <int N>
void MergeRecords(PatternStore<N>& store, const std::vector<PatternRecord<N>>& records) {
    store.reserve(store.size() + records.size());
    for (const PatternRecord<N>& record : records) store.AppendAndMerge(record);
}

}  // namespace quillmark
