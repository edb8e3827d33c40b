// An engine set up for the EURUSD instrument with sensitivity 3 and profit
// level 20, its signal folder ready, and helpers for the storage tests.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <set>
#include <span>
#include <string>

#include "base/file_io.h"
#include "engine/engine_fixture.h"
#include "engine/record_codec.h"
#include "storage/chart_settings.h"
#include "storage/signal_files.h"
#include "support/file_size_limit.h"

namespace quillmark::testing {

// Derived from by tests that need the engine and the files together; the directory, engine, state
// and stores come from EngineFixture.
struct StorageFixture : EngineFixture {
    StorageFixture() {
        engine.SetSymbol("EURUSD");
        files.m_signalFolder = dir / "signals/EURUSD";
        // Creates "signals" too, which a plain create_directory would need to find already there.
        std::filesystem::create_directories(files.m_signalFolder);
        settings.sensitivity = 3;
        settings.profitLevel = 20;
    }

    std::string SignalPath(const std::string& fileName) const {
        return JoinPath(files.m_signalFolder, fileName);
    }

    SignalFiles files;
    ChartSettings settings;
};

// Fills the pattern from place 0 and leaves the later places as a new record has them. The list
// must not hold more than N values, since the index is not checked.
template <int N>
PatternRecord<N> Pattern(std::initializer_list<std::int32_t> kinds, std::int32_t repeatCount = 0) {
    PatternRecord<N> record;
    record.repeatCount = repeatCount;
    std::size_t i = 0;
    for (const std::int32_t kind : kinds) record.pattern[i++] = kind;
    return record;
}

template <typename T>
std::string Bytes(std::span<const T> records) {
    const auto bytes = EncodeRecords<T>(records);
    return std::string(bytes.begin(), bytes.end());
}

template <typename T>
std::string Bytes(const std::vector<T>& records) {
    // The span is spelled out because a template parameter is not deduced through the conversion
    // from vector to span.
    return Bytes(std::span<const T>(records));
}

template <int N>
std::string Bytes(const PatternStore<N>& store) {
    return Bytes(store.Records());
}

inline std::string FileText(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    // A file that cannot be read gives a text of its own, so a comparison fails visibly and
    // differs from an empty file.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Names of the files below a folder, relative to it.
inline std::set<std::string> FilesBelow(const std::filesystem::path& folder) {
    // A set, because directory iteration has no fixed order.
    std::set<std::string> names;
    // The folder must exist, or the iterator throws.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(std::filesystem::relative(entry.path(), folder).string());
    return names;
}

}  // namespace quillmark::testing
