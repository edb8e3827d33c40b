// The settings file of an instrument as the engine sees it, and the start-up
// configuration that the first analysis cycle runs once the instrument is known.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/signal_engine.h"
#include "storage/chart_settings.h"

namespace quillmark {

// <start directory>/<symbol>_st.zel
std::string SettingsFilePath(const CSignalEngine& engine, std::string_view symbol);

// Reads the symbol's settings file; false and an all-zero record without one.
bool LoadSettings(const CSignalEngine& engine, std::string_view symbol, ChartSettings& settings);
// Stores the symbol in the record and writes the file; false when it failed.
bool SaveSettings(const CSignalEngine& engine, std::string_view symbol, ChartSettings& settings);

// Box size and profit distance from the settings; nothing while the kind is unset.
void ApplyPriceStep(CSignalEngine& engine, const ChartSettings& settings);

// Loads the settings with the engine's price file and symbol, and shows the
// dialog, which on OK stores, applies and saves the settings. On OK the signal
// folder is made ready, the signal files are loaded, the price step is applied
// and the timer started. Returns whether the user confirmed. The window's
// signal count after the load is the caller's.
bool ConfigureStartup(CSignalEngine& engine, ChartSettings& settings,
                      const std::function<bool()>& showSettingsDialog,
                      const std::function<void()>& startTimer);

}  // namespace quillmark
