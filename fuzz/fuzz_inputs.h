// What each fuzz target does with one input. The same functions run under
// libFuzzer and in the regression test that replays every input once found
// to break a reader, so a fixed fault stays fixed in the ordinary test run.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quillmark::fuzz {

using Input = std::span<const std::uint8_t>;

// The first line of a price file: kind detection, the price text and the
// analysis cycle of an engine fed line after line.
void PriceLine(Input input);
// One signal file of each pattern length, read and merged into a store.
void SignalFile(Input input);
// A history: the input split into the main file, the column and the grid
// companions, read and restored into an engine.
void History(Input input);
// The settings record of an instrument and the engine set up from it.
void Settings(Input input);
// A drawing's "Contents" stream.
void Contents(Input input);
// A property set stream, as a plain set and as a summary.
void PropertySet(Input input);
// A whole ".drw" file.
void DrawingFile(Input input);

struct Target {
    std::string_view name;
    void (*run)(Input);
};

inline constexpr Target kTargets[] = {
    {"price_line", PriceLine},     {"signal_file", SignalFile}, {"history", History},
    {"settings", Settings},        {"contents", Contents},      {"property_set", PropertySet},
    {"drawing_file", DrawingFile},
};

// Splits off the next part of an input: a 16-bit little-endian length, then
// that many bytes (fewer when the input ends first).
Input TakePart(Input& input);

}  // namespace quillmark::fuzz
