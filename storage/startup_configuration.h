// The settings file of an instrument as the engine sees it, and the start-up
// configuration that the first analysis cycle runs once the instrument is known.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/signal_engine.h"
#include "storage/chart_settings.h"
#include "storage/signal_files.h"

namespace quillmark {

// <start directory>/<symbol>_st.zel
std::string SettingsFilePath(std::string_view startDir, std::string_view symbol);

// Reads the symbol's settings file; false and an all-zero record without one.
bool LoadSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings);
// Stores the symbol in the record and writes the file; false when it failed.
bool SaveSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings);

// Box size and profit distance from the settings; nothing while the kind is unset.
void ApplySettings(CSignalEngine& engine, const ChartSettings& settings);

// The program's folder of signal folders, one per symbol: "signals" in the
// start directory.
std::string SignalsRootOf(std::string_view startDir);

// What the start-up configuration works on besides the engine.
struct StartupTargets {
    CPatternStores& stores;
    SignalFiles& signalFiles;
    ChartSettings& settings;
    // The folder that holds a signal folder per symbol; empty: no signal files.
    std::string signalsRoot;
};

// Loads the settings with the engine's price file and symbol, and shows the
// dialog, which on OK stores, applies and saves the settings. On OK the signal
// folder is made ready (created when missing), the signal files are loaded,
// the price step is applied and the timer started. Returns whether the user
// confirmed. The window's signal count after the load is the caller's.
bool ConfigureStartup(CSignalEngine& engine, const StartupTargets& targets,
                      const std::function<bool()>& showSettingsDialog,
                      const std::function<void()>& startTimer);

}  // namespace quillmark
