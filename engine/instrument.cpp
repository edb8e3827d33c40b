/*
 * Looks up price constants by kind in a fixed table, and derives a kind from where a price line
 * has its dot.
 */
#include "instrument.h"

#include <array>

namespace quillmark {

namespace {
constexpr std::array<InstrumentTraits, 5> kTraits{{
    {0.0001, 6, 0.00001, 0.00009},
    {0.001, 6, 0.0001, 0.0009},
    {0.01, 6, 0.001, 0.009},
    {0.01, 7, 0.001, 0.009},
    {0.001, 7, 0.0001, 0.0009},
}};
}  // namespace

std::optional<InstrumentTraits> TraitsOf(InstrumentKind kind) {
    if (kind < 0 || kind >= static_cast<InstrumentKind>(kTraits.size())) return std::nullopt;
    return kTraits[static_cast<std::size_t>(kind)];
}

int PriceTextLength(InstrumentKind kind) {
    return kind == 3 || kind == 4 ? 7 : 6;
}

// A dot at position 1 gives kind 0, as in "1.2345", and one at 4 gives kind 3; kind 4 never
// results, and a leading dot stays unset.
InstrumentKind KindFromPriceLine(std::string_view line) {
    const auto dot = line.find('.');
    if (dot == std::string_view::npos) return line.size() == 4 ? 3 : KIND_UNSET;
    if (dot >= 1 && dot <= 4) return static_cast<InstrumentKind>(dot - 1);
    return KIND_UNSET;
}

}  // namespace quillmark
