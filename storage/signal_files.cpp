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

template <typename Row>
using RecordOf = typename std::remove_cvref_t<Row>::Record;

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

SaveOutcome SaveSignals(const SignalFiles& files, const PatternStores& stores,
                        const ChartSettings& settings) {
    SaveOutcome outcome;
    const std::string& folder = files.m_signalFolder;
    if (folder.empty()) return outcome;
    // The folder may have gone since start-up; the patterns must not.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string suffix = SignalFileSuffix(settings.sensitivity, settings.profitLevel);
    ForEachStore(stores, [&](const auto& row, const auto& store) {
        if (store.empty()) return;
        using Record = RecordOf<decltype(row)>;
        const std::string path = SignalFilePath(folder, row.fileName, suffix);
        std::string reason;
        // Not the heap: a save thread's heap keeps what it frees.
        const auto bytes = EncodeRecords<Record, LargeBytes>(store);
        if (!WriteFileAtomically(path, bytes, &reason) && outcome.Ok())
            outcome = {path, reason.empty() ? "cannot be written" : reason};
    });
    return outcome;
}

void LoadSignals(SignalFiles& files, PatternStores& stores, const ChartSettings& settings) {
    if (settings.sensitivity == kLegacySensitivity && settings.profitLevel == kLegacyProfitLevel &&
        files.m_firstLoadPending)
        MigrateLegacySignalFiles(files.m_signalFolder);
    files.m_firstLoadPending = false;

    const std::string& folder = files.m_signalFolder;
    if (folder.empty()) return;
    const std::string suffix = SignalFileSuffix(settings.sensitivity, settings.profitLevel);
    LargeBytes bytes;  // one buffer for the eight files
    ForEachStore(stores, [&](const auto& row, auto& store) {
        if (ReadWholeFile(SignalFilePath(folder, row.fileName, suffix), bytes))
            MergeEncodedRecords(store, bytes);
    });
}

void MigrateLegacySignalFiles(const std::string& folder) {
    if (folder.empty()) return;
    const std::string suffix = SignalFileSuffix(kLegacySensitivity, kLegacyProfitLevel);
    ForEachStoreRow([&](const auto& row) {
        using Record = RecordOf<decltype(row)>;
        const std::string legacyPath = SignalFilePath(folder, row.fileName, "");
        const auto legacy = ReadFileBytes(legacyPath);
        if (!legacy) return;

        // Legacy records first, then those of the current file: the same
        // order and counts as merging both into the stores one after the other.
        const std::string path = SignalFilePath(folder, row.fileName, suffix);
        PatternStore<Record::kLevel> records;
        MergeEncodedRecords(records, *legacy);
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            const auto current = ReadFileBytes(path);
            if (!current) return;  // never replace a file we could not read
            MergeEncodedRecords(records, *current);
        } else if (ec) {
            return;
        }
        if (WriteFileAtomically(path, EncodeRecords<Record>(records)))
            std::filesystem::remove(legacyPath, ec);
    });
}

}  // namespace quillmark
