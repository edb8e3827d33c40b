// The settings file of an instrument as the engine sees it, and where its
// signal folders lie.
#pragma once

#include <string>
#include <string_view>

#include "engine/signal_engine.h"
#include "storage/chart_settings.h"

namespace quillmark {

// <start directory>/<symbol>_st.zel
std::string SettingsFilePath(std::string_view startDir, std::string_view symbol);

// Reads the symbol's settings file; false and an all-zero record without one.
bool LoadSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings);
// Stores the symbol in the record and writes the file; false when it failed.
bool SaveSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings);

// Box size and profit distance from the settings; nothing while the kind is unset.
void ApplySettings(SignalEngine& engine, const ChartSettings& settings);

// The program's folder of signal folders, one per symbol: "signals" in the
// start directory.
std::string SignalsRootOf(std::string_view startDir);

}  // namespace quillmark
