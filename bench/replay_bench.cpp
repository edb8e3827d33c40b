// The whole replay: the bundled USD/CHF series (five years of 30-minute
// quotes) at three settings, and a long synthetic series whose quotes mostly
// move no box; each beside the literal engine.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "null_host.h"
#include "oracle/signal_engine.h"
#include "tools/common/price_series.h"
#include "tools/replay/replay_session.h"

namespace quillmark {
namespace {

std::span<const std::string_view> BundledTicks() {
    static const PriceSeries series =
        ReadPriceSeries(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv", "price");
    return series.Ticks();
}

std::span<const std::string_view> QuietTicks() {
    static const std::vector<std::string> ticks = bench::SyntheticTicks(2'000'000, true);
    static const std::vector<std::string_view> views(ticks.begin(), ticks.end());
    return views;
}

std::span<const std::string_view> Ticks(std::int64_t series) {
    return series == 0 ? BundledTicks() : QuietTicks();
}

void BM_Replay(benchmark::State& state) {
    const auto ticks = Ticks(state.range(2));
    ReplayOptions options;
    options.pricesPath = "usdchf.csv";
    options.sensitivity = static_cast<int>(state.range(0));
    options.profitLevel = static_cast<int>(state.range(1));
    std::size_t points = 0;
    for (auto _ : state) {
        ReplaySession session(options);
        session.Run(ticks);
        points = session.Engine().State().m_points.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ticks.size()));
    state.counters["points"] = static_cast<double>(points);
}

// The literal engine over the same quotes, configured as the replay does.
void BM_ReplayLiteral(benchmark::State& state) {
    const auto ticks = Ticks(state.range(2));
    std::size_t points = 0;
    for (auto _ : state) {
        oracle::PatternStores stores;
        bench::NullHost host;
        oracle::SignalEngine engine(stores, host, "/");
        host.configure = [&] {
            engine.ApplyPriceStep(static_cast<int>(state.range(0)),
                                  static_cast<int>(state.range(1)));
        };
        engine.SetDataPath("usdchf.csv");
        engine.LayOutChart(1000, 700);
        for (const std::string_view tick : ticks) engine.AnalyseLine(tick);
        points = engine.State().m_points.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ticks.size()));
    state.counters["points"] = static_cast<double>(points);
}

// Arguments: sensitivity, profit, series (0 bundled, 1 quiet synthetic).
void Settings(benchmark::internal::Benchmark* b) {
    b->ArgNames({"s", "p", "quiet"});
    b->Args({1, 20, 0})->Args({5, 50, 0})->Args({30, 150, 0})->Args({5, 50, 1});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Replay)->Apply(Settings);
BENCHMARK(BM_ReplayLiteral)->Apply(Settings)->Iterations(1);

}  // namespace
}  // namespace quillmark
