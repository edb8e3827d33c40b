// Merging a whole file's records into a pattern store. The result is the
// same as handing each record to AppendAndMerge in turn, but an index of the
// store's patterns keeps a large or garbage file from taking quadratic time.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/pattern_stores.h"
#include "engine/record_codec.h"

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

// The same for the records of a file's bytes, decoded one at a time.
template <int N>
void MergeEncodedRecords(PatternStore<N>& store, std::span<const std::uint8_t> bytes) {
    using Codec = RecordCodec<PatternRecord<N>>;
    const std::size_t count = bytes.size() / Codec::kSize;
    store.reserve(store.size() + count);
    // Records are decoded a few ahead of their merge, their slots loading meanwhile.
    constexpr std::size_t kAhead = 16;
    std::array<PatternRecord<N>, kAhead> ahead;
    const auto decode = [&](std::size_t i) {
        ahead[i % kAhead] = Codec::Decode(bytes.data() + i * Codec::kSize);
        store.Prefetch(ahead[i % kAhead]);
    };
    for (std::size_t i = 0; i < std::min(count, kAhead); ++i) decode(i);
    for (std::size_t i = 0; i < count; ++i) {
        const PatternRecord<N> record = ahead[i % kAhead];
        if (i + kAhead < count) decode(i + kAhead);
        store.AppendAndMerge(record);
    }
}

}  // namespace quillmark
