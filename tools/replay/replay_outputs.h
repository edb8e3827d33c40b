// The files and the summary line a replay writes.
#pragma once

#include <ostream>
#include <string>

#include "replay_session.h"

namespace quillmark {

// One line per point: x,y,price,kind (price printed as "%f").
void WritePoints(std::ostream& out, const SignalEngine& engine);

// One line per record of buy10 .. buy25, sell10 .. sell25:
// store,index,repeatCount,kinds (the pattern's values, the first one first).
void WriteStores(std::ostream& out, const PatternStores& stores);

// With an evaluation, the hit rates, their intervals and base rates, the
// open signals and the results come before the time; the evaluation counts
// only the signals of the replay options' strength threshold.
std::string SummaryLine(const ReplaySession& session, double seconds,
                        const SignalEvaluation* evaluation = nullptr);

// Why a replay of PRICES gave nothing to judge, when the series is too short
// for the settings: too few boxes to match, or (with an evaluation) not one
// signal decided before the last quote. Empty otherwise.
std::string ShortSeriesNote(const ReplaySession& session,
                            const SignalEvaluation* evaluation = nullptr);

}  // namespace quillmark
