// The files and the summary line a replay writes.
#pragma once

#include <ostream>
#include <string>

#include "replay_session.h"

namespace quillmark {

// One line per point: x,y,price,kind (price printed as "%f").
void WritePoints(std::ostream& out, const CSignalEngine& engine);

// One line per record of buy10 .. buy25, sell10 .. sell25:
// store,index,repeatCount,kinds (the pattern's values, the first one first).
void WriteStores(std::ostream& out, const CPatternStores& stores);

// With an evaluation, the hit rates and open signals come before the time.
std::string SummaryLine(const ReplaySession& session, double seconds,
                        const SignalEvaluation* evaluation = nullptr);

}  // namespace quillmark
