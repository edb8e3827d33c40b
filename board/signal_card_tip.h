// A bar's card: what the journal says of the signal under the mouse and of
// the signals like it (same instrument, setting, side and strength band).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "board_entry.h"
#include "storage/chart_settings.h"

namespace quillmark {

// The bar whose column holds board position x; null where there is none.
const BoardEntry* BarAt(const std::vector<BoardEntry>& bars, int x);

// The card of `bar`, a signal of `symbol` at `settings`, from the journal at
// `journalPath`: its level, repeat count and state, and the hit rate of the
// signals like it with its 95% interval beside the base rate of blind bets,
// and their result in steps. Says so when the journal cannot be read or does
// not hold the signal.
QString SignalCardText(const std::string& journalPath, const std::string& symbol,
                       const ChartSettings& settings, const BoardEntry& bar);

}  // namespace quillmark
