// What a sweep's table comes to: the setting worth trading, if any, and the
// settings that the series is too short to judge.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sweep_table.h"

namespace quillmark {

// The setting to trade: among the rows whose interval lies above the base
// and whose mean result after costs is above zero, the best lower end of
// the interval (as SortSweepTable ranks); none when no row is both.
std::optional<SweepRow> BestAfterCosts(const std::vector<SweepRow>& rows);

// The verdict in a few words, for the heat map's title: "sensitivity 6,
// profit level 150, strength 20 or more beats blind bets after costs", "no
// setting beats blind bets after costs on this series", or that the series
// is too short for the settings when it is for every row.
std::string VerdictHeadline(const std::vector<SweepRow>& rows);

// The closing line of the printed table: "verdict: " and the headline, with
// the best setting's figures when there is one.
std::string VerdictLine(const std::vector<SweepRow>& rows);

// Whether the series is too short for the row's setting: no signal decided,
// and either a chart too small to match patterns or every signal still open
// when the series ends.
bool TooShortFor(const SweepRow& row);

// A line naming the rows that the series is too short for; empty when there
// are none.
std::string ShortSeriesNote(const std::vector<SweepRow>& rows);

}  // namespace quillmark
