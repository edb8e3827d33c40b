// What the benchmarks work on: random pattern stores, in both the engine's
// and the literal form, and a chart grown from a synthetic series.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/pattern_stores.h"
#include "oracle/pattern_stores.h"

namespace quillmark::bench {

// `count` distinct-enough records of point kinds 0..2, as learning makes them.
template <int N>
std::vector<PatternRecord<N>> RandomRecords(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> kind(0, 2);
    std::vector<PatternRecord<N>> records(count);
    for (auto& record : records) {
        for (auto& value : record.pattern) value = kind(random);
        record.repeatCount = kind(random);
    }
    return records;
}

// The eight stores filled with `count` records each.
template <typename Stores>
void FillStores(Stores& s, std::size_t count) {
    s.m_buyStore10 = RandomRecords<10>(count, 1);
    s.m_buyStore15 = RandomRecords<15>(count, 2);
    s.m_buyStore20 = RandomRecords<20>(count, 3);
    s.m_buyStore25 = RandomRecords<25>(count, 4);
    s.m_sellStore10 = RandomRecords<10>(count, 5);
    s.m_sellStore15 = RandomRecords<15>(count, 6);
    s.m_sellStore20 = RandomRecords<20>(count, 7);
    s.m_sellStore25 = RandomRecords<25>(count, 8);
}

// Kind-0 quotes of a random walk; with `quiet` most of them stay inside the
// box of the one before.
inline std::vector<std::string> SyntheticTicks(std::size_t count, bool quiet, unsigned seed = 11) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> move(-3, 3);
    std::uniform_real_distribution<> chance(0, 1);
    std::vector<std::string> ticks;
    ticks.reserve(count);
    long steps = 0;
    char line[32];
    for (std::size_t i = 0; i < count; ++i) {
        if (!quiet || chance(random) < 0.02) steps += move(random);
        // Quiet quotes change only the fifth decimal, which no box of kind 0 sees.
        const int noise = quiet ? static_cast<int>(chance(random) * 9) : 0;
        std::snprintf(line, sizeof line, "%.4f%d", 1.2 + static_cast<double>(steps) * 0.0001,
                      noise);
        ticks.emplace_back(line);
    }
    return ticks;
}

}  // namespace quillmark::bench
