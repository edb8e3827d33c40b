// The strength of a match list, and the text a match is shown with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records.h"

namespace quillmark {

// For each match, the weight of its level plus its repeat count times the
// level's multiplier; a match of a level without a store adds nothing.
// Summed in 64 bits and held to the 32-bit range after every match. The
// rating and the chart's bars add the same sums.
std::int32_t MatchStrength(const std::vector<PatternMatch>& matches,
                           const std::array<std::int32_t, 4>& weight,
                           const std::array<std::int32_t, 4>& multiplier);

// The label of the match's store followed by the record's index, "DS|10|7".
std::string MatchLabel(const PatternMatch& match);
// The repeat count in decimal.
std::string RepeatText(const PatternMatch& match);

}  // namespace quillmark
