// History files: a saved chart. The main file (any name the user picks) holds
// every point; the companions "COLHistori1.col" (current column) and
// "CENHistori1.cen" (price grid) always live in the start directory, so each
// save replaces the companions of the previous history.
#pragma once

#include <functional>
#include <string>

#include "engine/signal_engine.h"

namespace quillmark {

inline constexpr const char* kColumnCompanion = "COLHistori1.col";
inline constexpr const char* kGridCompanion = "CENHistori1.cen";
// The grid of a history must reach the row that gives the centre price.
inline constexpr std::size_t kCentreRow = 74;

// Writes the three files; nothing for a chart without points. A file that
// cannot be written is skipped and keeps its old content.
void SaveHistory(const CSignalEngine& engine, const std::string& mainPath);

// Replaces the chart with the saved one and replays matching and rating from
// the 41st point on, then asks for a repaint. A file that cannot be read
// leaves its part of the chart as it was; so does a main file without a
// whole record. Returns false when the grid companion holds fewer than 75
// rows: the grid keeps the rows read, nothing is repainted.
bool OpenHistory(CSignalEngine& engine, const std::string& mainPath);

// The same with the step run for each replayed point in place of the
// engine's matching and rating.
bool OpenHistory(CSignalEngine& engine, const std::string& mainPath,
                 const std::function<void()>& replayStep);

}  // namespace quillmark
