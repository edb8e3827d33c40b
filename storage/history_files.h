// History files: a saved chart. The main file (any name the user picks) holds
// every point; the companions "COLHistori1.col" (current column) and
// "CENHistori1.cen" (price grid) always live in the start directory, so each
// save replaces the companions of the previous history.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/user_text.h"
#include "engine/signal_engine.h"

namespace quillmark {

inline constexpr const char* kColumnCompanion = "COLHistori1.col";
inline constexpr const char* kGridCompanion = "CENHistori1.cen";

// Writes the three files; nothing for a chart without points. A file that
// cannot be written is skipped and keeps its old content; false then.
bool SaveHistory(const EngineState& chart, const std::string& mainPath);

// Reads the three files; a file that cannot be read is absent.
SavedChart ReadHistory(const std::string& startDir, const std::string& mainPath);

// Why the history's main file cannot be opened, in the words the user is
// told; empty when it can. A file that cannot be read, is empty, holds no
// whole point, or holds a point that no chart places (a kind other than
// Start, Down and Up, a price that is not a positive number) is refused
// before the chart is touched: opening it would replace the chart with
// nothing, or with garbage.
UserText HistoryFault(const std::string& mainPath);

// Reads the history and restores it into the engine, replaying matching and
// rating (see SignalEngine::RestoreChart); false when its grid is too short.
bool OpenHistory(SignalEngine& engine, const std::string& mainPath);

// The same with the step run for each replayed point in place of the
// engine's matching and rating.
bool OpenHistory(SignalEngine& engine, const std::string& mainPath,
                 const std::function<void()>& replayStep);

// Why the history cannot be opened whole: the main file's fault (see
// HistoryFault), a companion that cannot be read, a grid too short. Empty
// when it can.
UserText HistoryProblem(const std::string& startDir, const std::string& mainPath);

// What the user is told when OpenHistory found a grid of `rows` rows too short.
UserText ShortGridMessage(const std::string& startDir, std::size_t rows);

}  // namespace quillmark
