// Instrument kinds and what each one implies for prices.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillmark {

using InstrumentKind = std::int32_t;
inline constexpr InstrumentKind KIND_UNSET = 55;

struct InstrumentTraits {
    double priceStep;
    int charsKept;         // characters kept of a price text
    double snapTolerance;  // step / 10
    double moveUnit;       // 0.9 x step, as listed constants
};

// Traits of kinds 0..4; none for the unset kind or any other value.
std::optional<InstrumentTraits> TraitsOf(InstrumentKind kind);

// Characters kept of a price text: 7 for kinds 3 and 4, 6 for every other value.
int PriceTextLength(InstrumentKind kind);

// The kind told by the position of the first "." in a price line, or
// KIND_UNSET when no rule fits.
InstrumentKind KindFromPriceLine(std::string_view line);

}  // namespace quillmark
