#include "signal_export.h"

#include <filesystem>

#include "base/file_io.h"

namespace quillmark {

std::string ExportFilePath(std::string_view dataPath) {
    if (dataPath.empty()) return {};
    // The folder is taken from the last separator, so a "." in a folder
    // name cannot move the file elsewhere.
    return JoinPath(std::filesystem::path(dataPath).parent_path().string(), "tse.dat");
}

std::string ExportLine(int buyStrength, int sellStrength, const std::tm* localTime) {
    const int hour = localTime ? localTime->tm_hour : -1;
    const int minute = localTime ? localTime->tm_min : -1;
    const int second = localTime ? localTime->tm_sec : -1;
    return std::to_string(buyStrength) + "|" + std::to_string(sellStrength) + "|" +
           std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second);
}

bool SignalExport::Write(std::string_view dataPath, int buyStrength, int sellStrength) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const bool known = now != static_cast<std::time_t>(-1) && localtime_r(&now, &local);
    return Write(dataPath, buyStrength, sellStrength, known ? &local : nullptr);
}

bool SignalExport::Write(std::string_view dataPath, int buyStrength, int sellStrength,
                         const std::tm* localTime) {
    if (dataPath.empty() || (buyStrength < 1 && sellStrength < 1)) return true;
    if (m_exportPath.empty()) m_exportPath = ExportFilePath(dataPath);
    // Readers see the old line or the new one, never a part of it. The line
    // is stale at the next signal, so no tick waits for it to reach the disk.
    return WriteFileAtomicallyUnsynced(
        m_exportPath, ExportLine(buyStrength, sellStrength, localTime), &m_lastError);
}

}  // namespace quillmark
