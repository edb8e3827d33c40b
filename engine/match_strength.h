// The strength of a match list: for each match, the weight of its level plus
// its recurrences times the level's multiplier. The rating and the chart's
// bars add the same sums.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "records.h"

namespace quillmark {

// Levels are read from the label ("|10|" ... "|25|" after its first
// character); a label without one adds nothing, a repeat text that is no
// number counts as 0. Summed in 64 bits and capped to the 32-bit range.
std::int32_t MatchStrength(const std::vector<PatternMatch>& matches,
                           const std::array<std::int32_t, 4>& weight,
                           const std::array<std::int32_t, 4>& multiplier);

}  // namespace quillmark
