// What the board says of a signal beside its bar, and of the latest decided
// signals in its header, from the journal: the hit rate of the signals of
// the same instrument, setting, side and strength band with its 95% interval
// beside the base rate of blind bets, and their result after costs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "journal.h"
#include "track_record.h"

namespace quillmark {

struct SignalCard {
    std::int32_t level = 0;
    std::int32_t repeat = 0;
    JournalOutcome outcome = JournalOutcome::Open;
    std::string band;    // "5-19"
    TrackFigures alike;  // the decided and open signals like it
    TradeResult result;  // of the decided ones, in steps after costs
};

// The card of `signal` among the journal's `rows` of its instrument and
// setting, with the blind bets of its stream.
SignalCard CardOf(const JournalRow& signal, const std::vector<JournalRow>& rows,
                  const std::vector<BlindDay>& blind, double costSteps);

// The header's figures: the last `count` decided signals of the rows.
TrackFigures LatestDecided(const std::vector<JournalRow>& rows, const std::vector<BlindDay>& blind,
                           std::size_t count);

// "hit 0.600 [0.231, 0.882] of 5 base 0.490", "hit - (none decided) base 0.490".
UserText FiguresText(const TrackFigures& figures);

// The outcome as the card says it: "hit", "miss", "open".
UserText OutcomeWord(JournalOutcome outcome);

}  // namespace quillmark
