// The start-up configuration that the first analysis cycle runs once the
// instrument is known: its settings, confirmed by the user, and its signal files.
#pragma once

#include <functional>
#include <string>

#include "engine/signal_engine.h"
#include "storage/chart_settings.h"

namespace quillmark {

struct StartupTargets {
    ChartSettings& settings;
    // The folder that holds a signal folder per symbol; empty: no signal files.
    std::string signalsRoot;
    // Opens the instrument's signal files in their folder, which exists by
    // then (unless it cannot be created), with the confirmed settings.
    std::function<void(const std::string& folder)> openSignalFiles;
    // An instrument whose settings file exists starts with it, without the dialog.
    bool useSavedSettings = false;
};

// Loads the settings with the engine's price file and symbol, and shows the
// dialog, which on OK stores, applies and saves the settings. On OK the signal
// folder is made ready (created when missing), the signal files are opened,
// the price step is applied and the timer started. Returns whether the user
// confirmed.
bool ConfigureStartup(SignalEngine& engine, const StartupTargets& targets,
                      const std::function<bool()>& showSettingsDialog,
                      const std::function<void()>& startTimer);

}  // namespace quillmark
