// Random pattern records that collide on purpose. Uniform random patterns
// almost never share N - 1 values, so a comparison or a merge that looks at
// one value too few would go unnoticed; these are mostly copies of a few base
// patterns with one value changed, at the edges of the pattern (the newest
// value, the last compared one, the oldest) more often than in the middle,
// to a kind a chart makes or to a value only a damaged file holds.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/records.h"

namespace quillmark::testing {

// Values a record can hold: the kinds a chart makes, 3 (the last value that
// packs into two bits), and values only a damaged file holds.
inline constexpr std::array<std::int32_t, 9> kBoundaryValues{
    0,
    1,
    2,
    3,
    4,
    -1,
    255,
    std::numeric_limits<std::int32_t>::max(),
    std::numeric_limits<std::int32_t>::min()};

template <int N>
class CollidingPatterns {
public:
    // `bases` base patterns of chart kinds; `damaged` the chance of a value
    // outside them where a value is changed.
    CollidingPatterns(unsigned seed, int bases = 3, double damaged = 0.3) : m_random(seed) {
        for (int b = 0; b < bases; ++b) {
            PatternRecord<N> base;
            for (auto& v : base.pattern) v = Pick(3);
            m_bases.push_back(base);
        }
        m_damaged = damaged;
    }
    // The same around the given base patterns.
    CollidingPatterns(unsigned seed, std::vector<PatternRecord<N>> bases, double damaged = 0.3)
        : m_random(seed), m_bases(std::move(bases)), m_damaged(damaged) {}

    // One record: a base pattern, most often with one value changed, now
    // and then with a second one too; a random repeat count, mostly small.
    PatternRecord<N> Next() {
        PatternRecord<N> record = m_bases[static_cast<std::size_t>(Pick(m_bases.size()))];
        const int changes = Pick(6) == 0 ? 0 : (Pick(4) == 0 ? 2 : 1);
        for (int c = 0; c < changes; ++c) record.pattern[Position()] = Value();
        record.repeatCount = Pick(8) == 0 ? kBoundaryValues[Pick(kBoundaryValues.size())]
                                          : static_cast<std::int32_t>(Pick(4));
        if (Pick(10) == 0) record.reserved[Pick(8)] = static_cast<std::uint8_t>(Pick(256));
        return record;
    }

    std::vector<PatternRecord<N>> Take(int count) {
        std::vector<PatternRecord<N>> records;
        for (int i = 0; i < count; ++i) records.push_back(Next());
        return records;
    }

    // The newest N - 1 values of a record that Next() could make.
    std::array<std::int32_t, N - 1> Key() {
        const PatternRecord<N> record = Next();
        std::array<std::int32_t, N - 1> key;
        for (std::size_t i = 0; i < key.size(); ++i) key[i] = record.pattern[i];
        return key;
    }

private:
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(m_random() % n); }

    // Mostly the first, the last compared or the oldest value.
    std::size_t Position() {
        switch (Pick(4)) {
            case 0:
                return 0;
            case 1:
                return N - 2;
            case 2:
                return N - 1;
            default:
                return Pick(N);
        }
    }

    std::int32_t Value() {
        if (std::uniform_real_distribution<>(0, 1)(m_random) < m_damaged)
            return kBoundaryValues[3 + Pick(kBoundaryValues.size() - 3)];
        return static_cast<std::int32_t>(Pick(3));
    }

    std::mt19937 m_random;
    std::vector<PatternRecord<N>> m_bases;
    double m_damaged = 0.3;
};

}  // namespace quillmark::testing
