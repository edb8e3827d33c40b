#include "startup_configuration.h"

#include <filesystem>
#include <system_error>

#include "storage/settings_file.h"
#include "storage/signal_files.h"

namespace quillmark {

namespace {

// The price file and symbol in use win over those stored in the file.
void TakeEngineIdentity(const EngineState& state, ChartSettings& settings) {
    SetFieldText(settings.dataPath, state.m_dataPath);
    SetFieldText(settings.symbol, state.m_symbol);
}

}  // namespace

bool ConfigureStartup(SignalEngine& engine, const StartupTargets& targets,
                      const std::function<bool()>& showSettingsDialog,
                      const std::function<void()>& startTimer) {
    const EngineState& state = engine.State();
    ChartSettings& settings = targets.settings;
    TakeEngineIdentity(state, settings);
    const bool saved = LoadSettings(state.m_startDir, state.m_symbol, settings);
    TakeEngineIdentity(state, settings);
    if (!(saved && targets.useSavedSettings) && !showSettingsDialog()) return false;

    if (!targets.signalsRoot.empty()) {
        // Created when missing, so that learned patterns are always saved and
        // loaded in the instrument's own folder.
        const std::string folder = SignalFolderFor(targets.signalsRoot, state.m_symbol);
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        targets.openSignalFiles(folder);
    }

    ApplySettings(engine, settings);
    startTimer();
    return true;
}

}  // namespace quillmark
