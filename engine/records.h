// The engine's plain records. Their field order and widths are those of the
// program's files; record_codec.h reads and writes the file forms.
// glossary.h lists the names older files and notes give them.
#pragma once

#include <array>
#include <cstdint>

#include "side.h"

namespace quillmark {

enum PointKind : std::int16_t { Start = 0, Down = 1, Up = 2 };

// One placed point: a box of the chart.
struct ChartPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    double price = 0.0;  // a grid row's price, never a raw quote
    std::int16_t kind = Start;
    std::int32_t spare = 0;

    bool operator==(const ChartPoint&) const = default;
};
static_assert(sizeof(ChartPoint) == 24);

// One row of the price grid.
struct GridRow {
    double price = 0.0;
    std::int32_t y = 0;
    std::int32_t spare = 0;

    bool operator==(const GridRow&) const = default;
};
static_assert(sizeof(GridRow) == 16);

// A learned pattern of N point kinds, most recent first. The alignment gives
// the in-memory record the size it has in the signal files.
template <int N>
struct alignas(8) PatternRecord {
    static constexpr int kLevel = N;
    std::array<std::uint8_t, 8> reserved{};
    std::int32_t repeatCount = 0;
    std::array<std::int32_t, N> pattern{};
};

static_assert(sizeof(PatternRecord<10>) == 56);
static_assert(sizeof(PatternRecord<15>) == 72);
static_assert(sizeof(PatternRecord<20>) == 96);
static_assert(sizeof(PatternRecord<25>) == 112);

// One pattern match of the latest comparison: which record of which store
// matched, with the record's count. Its label ("DS|10|7") is made for
// display only (MatchLabel, match_strength.h).
struct PatternMatch {
    std::int32_t patternIndex = 0;  // the record's position in its store
    std::uint8_t matched = 0;       // always 1
    Side side = Side::Buy;
    std::int32_t level = 0;        // the store's level: 10, 15, 20 or 25
    std::int32_t repeatCount = 0;  // the record's repeatCount

    bool operator==(const PatternMatch&) const = default;
};

// One emitted signal.
struct EmittedSignal {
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
