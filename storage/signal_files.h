// The signal files: the eight pattern stores of one instrument, box size and
// profit level, one raw file of records per store in the signal folder.
#pragma once

#include <string>
#include <string_view>

#include "engine/pattern_stores.h"
#include "storage/chart_settings.h"

namespace quillmark {

// Where one view keeps its learned patterns, and whether it loaded them yet.
struct SignalFiles {
    std::string m_signalFolder;  // empty until the start-up configuration set it
    bool m_firstLoadPending = true;
};

// "_s" + sensitivity + "p" + profit level, e.g. "_s3p20".
std::string SignalFileSuffix(int sensitivity, int profitLevel);

// The signal folder of an instrument: one folder per symbol below the root.
std::string SignalFolderFor(std::string_view signalsRoot, std::string_view symbol);

// Full path of one signal file, e.g. <folder>/Signal_By_10_s3p20.sig.
std::string SignalFilePath(std::string_view folder, std::string_view baseName,
                           std::string_view suffix);

// What became of a save: the first file that could not be written and why;
// both empty when every file was written.
struct SaveOutcome {
    std::string file;
    std::string reason;
    bool Ok() const { return reason.empty(); }
};

// Writes every non-empty store to its file of the settings in force; an empty
// store leaves its file as it was. Nothing happens without a signal folder.
// A file that cannot be written does not keep the others from being written.
SaveOutcome SaveSignals(const SignalFiles& files, const PatternStores& stores,
                        const ChartSettings& settings);

// Merges the files of the settings in force into the stores, after the legacy
// files on the first load with sensitivity 3 and profit level 20, and clears
// m_firstLoadPending. The window's signal count and the repaints are the
// caller's.
void LoadSignals(SignalFiles& files, PatternStores& stores, const ChartSettings& settings);

// Moves the records of the unsuffixed files of an older version in `folder`
// into the files of sensitivity 3 and profit level 20, which they were learned
// with. A legacy file is deleted only once its records are safely written
// there; LoadSignals then reads them with the rest.
void MigrateLegacySignalFiles(const std::string& folder);

}  // namespace quillmark
