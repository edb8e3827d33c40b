// The engine's plain records. Their field order and widths are those of the
// program's files; record_codec.h reads and writes the file forms.
#pragma once

#include <array>
#include <cstdint>

namespace quillmark {

enum PointKind : std::int16_t { Start = 0, Down = 1, Up = 2 };

// One placed point: a box of the chart.
struct S_PUNKT {
    std::int32_t x = 0;
    std::int32_t y = 0;
    double price = 0.0;  // a grid row's price, never a raw quote
    std::int16_t kind = Start;
    std::int32_t spare = 0;

    bool operator==(const S_PUNKT&) const = default;
};
static_assert(sizeof(S_PUNKT) == 24);

// One row of the price grid.
struct S_CENA {
    double price = 0.0;
    std::int32_t y = 0;
    std::int32_t spare = 0;

    bool operator==(const S_CENA&) const = default;
};
static_assert(sizeof(S_CENA) == 16);

// A learned pattern of N point kinds, most recent first. The alignment gives
// the in-memory record the size it has in the signal files.
template <int N>
struct alignas(8) PatternRecord {
    static constexpr int kLevel = N;
    std::array<std::uint8_t, 8> reserved{};
    std::int32_t repeatCount = 0;
    std::array<std::int32_t, N> pattern{};
};

using T_P_S_10 = PatternRecord<10>;
using T_P_S_15 = PatternRecord<15>;
using T_P_S_20 = PatternRecord<20>;
using T_P_S_25 = PatternRecord<25>;
using T_P_B_10 = PatternRecord<10>;
using T_P_B_15 = PatternRecord<15>;
using T_P_B_20 = PatternRecord<20>;
using T_P_B_25 = PatternRecord<25>;
static_assert(sizeof(T_P_B_10) == 56);
static_assert(sizeof(T_P_B_15) == 72);
static_assert(sizeof(T_P_B_20) == 96);
static_assert(sizeof(T_P_B_25) == 112);

// One pattern match of the latest comparison.
struct PatternMatch {
    std::int32_t patternIndex = 0;
    std::uint8_t matched = 0;
    std::array<char, 20> label{};
    std::array<char, 23> repeatText{};
};
using ABDS = PatternMatch;  // sell
using ABDB = PatternMatch;  // buy

// One emitted signal.
struct DinamicSygnal {
    std::int32_t pointIndex = 0;
    std::uint8_t isBuy = 0;
    std::uint8_t valid = 0;
    std::int32_t strength = 0;
};

// A remembered extreme point of the chart (m_high, m_low).
struct Extreme {
    std::int32_t index = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    double price = 0.0;
};

}  // namespace quillmark
