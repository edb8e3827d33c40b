// Merging a whole file's records into a pattern store: each record in turn
// by the store's own merge rule, whose index keeps a large or garbage file
// from taking quadratic time.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/pattern_stores.h"
#include "engine/record_codec.h"

namespace quillmark {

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
