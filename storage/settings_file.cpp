/*
 * Ties a settings record to the file of its symbol in the start directory, and hands the record's
 * price step values to the engine.
 */
#include "settings_file.h"

#include "base/file_io.h"

namespace quillmark {

std::string SettingsFilePath(std::string_view startDir, std::string_view symbol) {
    return JoinPath(startDir, SettingsFileName(symbol));
}

bool LoadSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings) {
    return LoadSettingsFile(SettingsFilePath(startDir, symbol), settings);
}

bool SaveSettings(std::string_view startDir, std::string_view symbol, ChartSettings& settings) {
    // The caller's record is changed before the write, so it carries the symbol even when saving
    // fails.
    SetFieldText(settings.symbol, symbol);
    return SaveSettingsFile(SettingsFilePath(startDir, symbol), settings);
}

void ApplySettings(SignalEngine& engine, const ChartSettings& settings) {
    engine.ApplyPriceStep(settings.sensitivity, settings.profitLevel);
}

std::string SignalsRootOf(std::string_view startDir) {
    return JoinPath(startDir, "signals");
}

}  // namespace quillmark
