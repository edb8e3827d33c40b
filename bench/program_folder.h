// A start directory as the program finds it after long use: the price file
// of one instrument, its saved settings and eight signal files of `records`
// records each.
#pragma once

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_data.h"
#include "storage/settings_file.h"
#include "storage/signal_files.h"
#include "support/temp_dir.h"

namespace quillmark::bench {

inline constexpr const char* kSymbol = "EURUSD";

struct ProgramFolder {
    explicit ProgramFolder(std::size_t records) {
        settings.sensitivity = 1;
        settings.profitLevel = 20;
        settings.alarmLevel = 1000000;  // no alarm sound in a benchmark
        settings.strengthDivisor = 1;
        settings.showPrice = 1;
        SaveSettings(Path(), kSymbol, settings);
        SignalFiles files;
        files.m_signalFolder = SignalFolderFor(SignalsRootOf(Path()), kSymbol);
        files.m_firstLoadPending = false;
        std::filesystem::create_directories(files.m_signalFolder);
        PatternStores stores;
        FillStores(stores, records);
        SaveSignals(files, stores, settings);
        WritePrice("1.3834");
    }
    std::string Path() const { return dir.path().string(); }
    std::string PricePath() const {
        return (dir.path() / (std::string(kSymbol) + ".dat")).string();
    }
    void WritePrice(const std::string& price) const {
        std::ofstream(PricePath(), std::ios::trunc) << price << "\n";
    }

    testing::TempDir dir;
    ChartSettings settings;
};

// Resident memory of this process in bytes, from /proc.
inline double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace quillmark::bench
