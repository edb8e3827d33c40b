#include "startup_configuration.h"

#include <filesystem>
#include <system_error>

#include "storage/file_io.h"
#include "storage/signal_files.h"

namespace quillmark {

namespace {

// The price file and symbol in use win over those stored in the file.
void TakeEngineIdentity(const CSignalEngine& engine, ChartSettings& settings) {
    SetFieldText(settings.dataPath, engine.m_dataPath);
    SetFieldText(settings.symbol, engine.m_symbol);
}

}  // namespace

std::string SettingsFilePath(const CSignalEngine& engine, std::string_view symbol) {
    return JoinPath(engine.m_startDir, SettingsFileName(symbol));
}

bool LoadSettings(const CSignalEngine& engine, std::string_view symbol, ChartSettings& settings) {
    return LoadSettingsFile(SettingsFilePath(engine, symbol), settings);
}

bool SaveSettings(const CSignalEngine& engine, std::string_view symbol, ChartSettings& settings) {
    SetFieldText(settings.symbol, symbol);
    return SaveSettingsFile(SettingsFilePath(engine, symbol), settings);
}

void ApplyPriceStep(CSignalEngine& engine, const ChartSettings& settings) {
    engine.ApplyPriceStep(settings.sensitivity, settings.profitLevel);
}

bool ConfigureStartup(CSignalEngine& engine, ChartSettings& settings,
                      const std::function<bool()>& showSettingsDialog,
                      const std::function<void()>& startTimer) {
    TakeEngineIdentity(engine, settings);
    LoadSettings(engine, engine.m_symbol, settings);
    TakeEngineIdentity(engine, settings);
    if (!showSettingsDialog()) return false;

    // Created when missing, so that learned patterns are always saved and
    // loaded in the instrument's own folder.
    const std::string folder = SignalFolderFor(engine);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    engine.m_signalFolder = folder;
    LoadSignals(engine, settings);

    ApplyPriceStep(engine, settings);
    startTimer();
    return true;
}

}  // namespace quillmark
