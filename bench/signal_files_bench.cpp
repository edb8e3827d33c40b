// Loading the eight signal files of 10k and 100k records each into empty
// stores, by the engine's stores and by handing each record to the literal
// merge.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/file_io.h"
#include "bench_data.h"
#include "engine/record_codec.h"
#include "storage/signal_files.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

// Writes its files once, through SaveSignals, so that the benchmarks below only read. The settings
// keep their defaults and are kept as a member because loading must use the same sensitivity and
// profit level: the file names are built from them.
struct SignalFolder {
    explicit SignalFolder(std::size_t records) {
        files.m_signalFolder = dir.path().string();
        files.m_firstLoadPending = false;
        PatternStores stores;
        bench::FillStores(stores, records);
        SaveSignals(files, stores, settings);
    }
    testing::TempDir dir;
    SignalFiles files;
    ChartSettings settings;
};

// The stores are made anew in each pass, since a second load into the same ones would merge with
// the records of the first. Making and freeing them is therefore part of the measured time.
void BM_LoadSignals(benchmark::State& state) {
    SignalFolder folder(static_cast<std::size_t>(state.range(0)));
    std::size_t kept = 0;
    for (auto _ : state) {
        PatternStores stores;
        LoadSignals(folder.files, stores, folder.settings);
        kept = stores.m_buyStore10.size();
    }
    // Counts the records asked for, not those left after merging: eight files of 10000 give 80000
    // items a pass. The kept10 counter shows what one store really holds.
    state.SetItemsProcessed(state.iterations() * 8 * state.range(0));
    state.counters["kept10"] = static_cast<double>(kept);
}
BENCHMARK(BM_LoadSignals)
    ->ArgName("records")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// N is deduced from the store passed in and fixes how the file's bytes are cut into records, so
// each path must go with the store of its own length. Records are merged one at a time in file
// order.
template <int N>
void LoadLiteral(std::vector<PatternRecord<N>>& store, const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    for (const auto& record : DecodeRecords<PatternRecord<N>>(*bytes))
        oracle::AppendAndMerge(store, record);
}

void BM_LoadSignalsLiteral(benchmark::State& state) {
    SignalFolder folder(static_cast<std::size_t>(state.range(0)));
    const std::string suffix =
        SignalFileSuffix(folder.settings.sensitivity, folder.settings.profitLevel);
    const auto path = [&](const char* base) {
        return SignalFilePath(folder.files.m_signalFolder, base, suffix);
    };
    for (auto _ : state) {
        oracle::PatternStores s;
        LoadLiteral(s.m_buyStore10, path("Signal_By_10"));
        LoadLiteral(s.m_buyStore15, path("Signal_By_15"));
        LoadLiteral(s.m_buyStore20, path("Signal_By_20"));
        LoadLiteral(s.m_buyStore25, path("Signal_By_25"));
        LoadLiteral(s.m_sellStore10, path("Signal_Sell_10"));
        LoadLiteral(s.m_sellStore15, path("Signal_Sell_15"));
        LoadLiteral(s.m_sellStore20, path("Signal_Sell_20"));
        LoadLiteral(s.m_sellStore25, path("Signal_Sell_25"));
    }
    state.SetItemsProcessed(state.iterations() * 8 * state.range(0));
}
// Only the 10000 row of BM_LoadSignals has a counterpart here.
BENCHMARK(BM_LoadSignalsLiteral)
    ->ArgName("records")
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
