// Opening a history of 100k points (which replays matching and rating from
// its 41st point) and F1's replay run on a chart of 10k points, with eight
// stores of 10k records each; beside the literal engine.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "null_host.h"
#include "oracle/signal_engine.h"
#include "storage/history_files.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

constexpr double kCentre = 1.2;
constexpr double kBox = 0.0001;

// Columns of eight boxes, rising and falling in turn, on the grid's rows.
SavedChart ZigzagChart(std::size_t count) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < count; ++i) {
        const auto column = static_cast<std::int32_t>(i / 8);
        const auto row = static_cast<std::int32_t>(column % 2 == 0 ? i % 8 : 7 - i % 8);
        points.push_back({column * 5, row * 5, kCentre + row * kBox,
                          static_cast<std::int16_t>(column % 2 == 0 ? Up : Down), 0});
    }
    std::vector<GridRow> grid;
    for (int k = 0; k < 160; ++k) grid.push_back({kCentre + (k - 80) * kBox, (k - 80) * 5, 0});
    return {points, std::vector<ChartPoint>{points.back()}, grid};
}

template <typename Engine, typename Stores>
void SetUp(Engine& engine, Stores& stores) {
    bench::FillStores(stores, 10000);
    engine.SetDataPath("EURUSD.dat");
    engine.LayOutChart(1000, 700);
    engine.AnalyseLine("1.2000");  // kind, settings and grid, as a user's first quote
}

struct HistoryFiles {
    HistoryFiles() {
        PatternStores stores;
        bench::NullHost host;
        SignalEngine engine(stores, host, dir.path().string());
        engine.RestoreChart(ZigzagChart(100000), [] {});
        SaveHistory(engine.State(), path);
    }
    testing::TempDir dir;
    std::string path = (dir.path() / "h.his").string();
};

void BM_OpenHistory(benchmark::State& state) {
    HistoryFiles files;
    for (auto _ : state) {
        state.PauseTiming();
        PatternStores stores;
        bench::NullHost host;
        SignalEngine engine(stores, host, files.dir.path().string());
        host.configure = [&] { engine.ApplyPriceStep(1, 20); };
        SetUp(engine, stores);
        state.ResumeTiming();
        OpenHistory(engine, files.path);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond);

void BM_OpenHistoryLiteral(benchmark::State& state) {
    HistoryFiles files;
    for (auto _ : state) {
        state.PauseTiming();
        oracle::PatternStores stores;
        bench::NullHost host;
        oracle::SignalEngine engine(stores, host, files.dir.path().string());
        host.configure = [&] { engine.ApplyPriceStep(1, 20); };
        SetUp(engine, stores);
        state.ResumeTiming();
        engine.RestoreChart(ReadHistory(files.dir.path().string(), files.path));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_OpenHistoryLiteral)->Iterations(1)->Unit(benchmark::kMillisecond);

// F1: 24,000 steps at the current price on a chart of 10k points.
template <typename Engine, typename Stores>
void ReplayRunOn(benchmark::State& state) {
    const SavedChart chart = ZigzagChart(10000);
    for (auto _ : state) {
        state.PauseTiming();
        Stores stores;
        bench::NullHost host;
        Engine engine(stores, host, "/");
        host.configure = [&] { engine.ApplyPriceStep(1, 20); };
        SetUp(engine, stores);
        engine.RestoreChart(chart, [] {});
        state.ResumeTiming();
        engine.ReplayRun();
    }
    state.SetItemsProcessed(state.iterations() * 24000);
}

void BM_ReplayRun(benchmark::State& state) {
    ReplayRunOn<SignalEngine, PatternStores>(state);
}
BENCHMARK(BM_ReplayRun)->Unit(benchmark::kMillisecond);

void BM_ReplayRunLiteral(benchmark::State& state) {
    ReplayRunOn<oracle::SignalEngine, oracle::PatternStores>(state);
}
BENCHMARK(BM_ReplayRunLiteral)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
