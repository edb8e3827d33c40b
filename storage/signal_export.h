// The export file "tse.dat" beside the price file: one line of the latest
// buy strength, sell strength and local time, for other programs to read.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace quillmark {

// "tse.dat" in the folder of the price file; empty without a price file.
std::string ExportFilePath(std::string_view dataPath);

// "buy|sell|h:m:s" without a line end; each time part -1 without a time.
std::string ExportLine(int buyStrength, int sellStrength, const std::tm* localTime);

// The export file of one view; its path is fixed by the first export.
class SignalExport {
public:
    // Rewrites the export file with the strengths and the local time, unless
    // both strengths are below 1 or no price file is known; false when the
    // file could not be written (LastError says why).
    bool Write(std::string_view dataPath, int buyStrength, int sellStrength);
    // The same at a given local time (none when the clock failed).
    bool Write(std::string_view dataPath, int buyStrength, int sellStrength,
               const std::tm* localTime);
    const std::string& LastError() const { return m_lastError; }

    // Empty until the first export.
    const std::string& Path() const { return m_exportPath; }

private:
    std::string m_exportPath;
    std::string m_lastError;
};

}  // namespace quillmark
