/*
 * Brings one instrument into operation from its stored settings. ConfigureStartup fills the
 * caller's settings record, lets the dialog accept or refuse, loads the learned signals, applies
 * the price step and starts the timer, in that order. The settings, stores and signal files belong
 * to the caller and are changed in place through the targets.
 */
#include "startup_configuration.h"

#include <filesystem>
#include <system_error>

#include "storage/file_io.h"

namespace quillmark {

namespace {

// The price file and symbol in use win over those stored in the file.
void TakeEngineIdentity(const EngineState& state, ChartSettings& settings) {
    SetFieldText(settings.dataPath, state.m_dataPath);
    SetFieldText(settings.symbol, state.m_symbol);
}

}  // namespace

std::string SettingsFilePath(std::string_view startDir, std::string_view symbol) {
    return JoinPath(startDir, SettingsFileName(symbol));
}

bool LoadSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings) {
    return LoadSettingsFile(SettingsFilePath(startDir, symbol), settings);
}

bool SaveSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings) {
    SetFieldText(settings.symbol, symbol);
    return SaveSettingsFile(SettingsFilePath(startDir, symbol), settings);
}

void ApplySettings(CSignalEngine& engine, const ChartSettings& settings) {
    engine.ApplyPriceStep(settings.sensitivity, settings.profitLevel);
}

std::string SignalsRootOf(std::string_view startDir) {
    return JoinPath(startDir, "signals");
}

bool ConfigureStartup(CSignalEngine& engine, const StartupTargets& targets,
                      const std::function<bool()>& showSettingsDialog,
                      const std::function<void()>& startTimer) {
    const EngineState& state = engine.State();
    ChartSettings& settings = targets.settings;
    TakeEngineIdentity(state, settings);
    LoadSettings(state.m_startDir, state.m_symbol, settings);
    // Loading has overwritten the whole record, with zeros if there was no file, so the engine's
    // path and symbol must be put in again.
    TakeEngineIdentity(state, settings);
    // On refusal the settings record stays filled, but no signals are loaded, no price step is
    // applied and no timer runs.
    if (!showSettingsDialog()) return false;

    if (!targets.signalsRoot.empty()) {
        // Created when missing, so that learned patterns are always saved and
        // loaded in the instrument's own folder.
        const std::string folder = SignalFolderFor(targets.signalsRoot, state.m_symbol);
        // A failure here does not stop the start: the folder is still recorded below, and
        // SaveSignals tries to create it again.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        targets.signalFiles.m_signalFolder = folder;
        // Has to follow the dialog, because the sensitivity and profit level now in the record
        // choose the files: 3 and 20 select those ending in "_s3p20".
        LoadSignals(targets.signalFiles, targets.stores, settings);
    }

    ApplySettings(engine, settings);
    startTimer();
    return true;
}

}  // namespace quillmark
