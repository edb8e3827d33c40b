// A bar's card: what the journal says of the signal under the mouse and of
// the signals like it (same instrument, setting, side and strength band).
#pragma once

#include <QSettings>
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
// and their result in steps after `costSteps` a trade. Says so when the
// journal cannot be read or does not hold the signal.
QString SignalCardText(const std::string& journalPath, const std::string& symbol,
                       const ChartSettings& settings, const BoardEntry& bar, double costSteps);

// The cost of a trade in price steps that the cards count, in the program's
// settings; 0 when it is not a number of 0 or more.
inline constexpr char kCardCostKey[] = "Board/CostSteps";
double CardCostSteps(const QSettings& settings);

}  // namespace quillmark
