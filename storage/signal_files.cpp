#include "signal_files.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <type_traits>

#include "base/file_io.h"
#include "engine/record_codec.h"
#include "storage/store_merge.h"

namespace quillmark {

namespace {

// The legacy files hold records learned with these settings.
constexpr int kLegacySensitivity = 3;
constexpr int kLegacyProfitLevel = 20;

// Visits the stores with their files' base names, in the order every
// operation goes through the files: buy levels ascending, then sell.
template <typename Stores, typename F>
void ForEachSignalFile(Stores& stores, F&& visit) {
    visit(stores.m_buyStore10, "Signal_By_10");
    visit(stores.m_buyStore15, "Signal_By_15");
    visit(stores.m_buyStore20, "Signal_By_20");
    visit(stores.m_buyStore25, "Signal_By_25");
    visit(stores.m_sellStore10, "Signal_Sell_10");
    visit(stores.m_sellStore15, "Signal_Sell_15");
    visit(stores.m_sellStore20, "Signal_Sell_20");
    visit(stores.m_sellStore25, "Signal_Sell_25");
}

template <typename Store>
using RecordOf = typename std::remove_cvref_t<Store>::value_type;

}  // namespace

std::string SignalFileSuffix(int sensitivity, int profitLevel) {
    return "_s" + std::to_string(sensitivity) + "p" + std::to_string(profitLevel);
}

std::string SignalFolderFor(std::string_view signalsRoot, std::string_view symbol) {
    return JoinPath(signalsRoot, symbol);
}

std::string SignalFilePath(std::string_view folder, std::string_view baseName,
                           std::string_view suffix) {
    return JoinPath(folder, std::string(baseName) + std::string(suffix) + ".sig");
}

SaveOutcome SaveSignals(const SignalFiles& files, const CPatternStores& stores,
                        const ChartSettings& settings) {
    SaveOutcome outcome;
    const std::string& folder = files.m_signalFolder;
    if (folder.empty()) return outcome;
    // The folder may have gone since start-up; the patterns must not.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string suffix = SignalFileSuffix(settings.sensitivity, settings.profitLevel);
    ForEachSignalFile(stores, [&](const auto& store, std::string_view baseName) {
        if (store.empty()) return;
        using Record = RecordOf<decltype(store)>;
        const std::string path = SignalFilePath(folder, baseName, suffix);
        std::string reason;
        if (!WriteFileAtomically(path, EncodeRecords<Record>(store), &reason) && outcome.Ok())
            outcome = {path, reason.empty() ? "cannot be written" : reason};
    });
    return outcome;
}

void LoadSignals(SignalFiles& files, CPatternStores& stores, const ChartSettings& settings) {
    if (settings.sensitivity == kLegacySensitivity && settings.profitLevel == kLegacyProfitLevel &&
        files.m_firstLoadPending)
        MigrateLegacySignalFiles(files.m_signalFolder);
    files.m_firstLoadPending = false;

    const std::string& folder = files.m_signalFolder;
    if (folder.empty()) return;
    const std::string suffix = SignalFileSuffix(settings.sensitivity, settings.profitLevel);
    LargeBytes bytes;  // one buffer for the eight files
    ForEachSignalFile(stores, [&](auto& store, std::string_view baseName) {
        if (ReadWholeFile(SignalFilePath(folder, baseName, suffix), bytes))
            MergeEncodedRecords(store, bytes);
    });
}

void MigrateLegacySignalFiles(const std::string& folder) {
    if (folder.empty()) return;
    const std::string suffix = SignalFileSuffix(kLegacySensitivity, kLegacyProfitLevel);
    const CPatternStores recordTypes;  // only the stores' record types are used
    ForEachSignalFile(recordTypes, [&](const auto& store, std::string_view baseName) {
        using Record = RecordOf<decltype(store)>;
        const std::string legacyPath = SignalFilePath(folder, baseName, "");
        const auto legacy = ReadFileBytes(legacyPath);
        if (!legacy) return;

        // Legacy records first, then those of the current file: the same
        // order and counts as merging both into the stores one after the other.
        const std::string path = SignalFilePath(folder, baseName, suffix);
        std::vector<Record> records;
        MergeRecords(records, DecodeRecords<Record>(*legacy));
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            const auto current = ReadFileBytes(path);
            if (!current) return;  // never replace a file we could not read
            MergeRecords(records, DecodeRecords<Record>(*current));
        } else if (ec) {
            return;
        }
        if (WriteFileAtomically(path, EncodeRecords<Record>(records)))
            std::filesystem::remove(legacyPath, ec);
    });
}

}  // namespace quillmark
