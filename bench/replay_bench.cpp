// The replay of the bundled USD/CHF series: five years of 30-minute quotes.
#include <benchmark/benchmark.h>

#include "tools/price_series.h"
#include "tools/replay_session.h"

namespace quillmark {
namespace {

const std::vector<std::string>& BundledTicks() {
    static const std::vector<std::string> ticks =
        ReadPriceSeries(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv", "price");
    return ticks;
}

void BM_ReplayBundledSeries(benchmark::State& state) {
    const auto& ticks = BundledTicks();
    ReplayOptions options;
    options.pricesPath = "usdchf.csv";
    options.sensitivity = static_cast<int>(state.range(0));
    options.profitLevel = static_cast<int>(state.range(1));
    std::size_t points = 0;
    std::uint64_t comparisons = 0;
    for (auto _ : state) {
        ReplaySession session(options);
        session.Run(ticks);
        points = session.Engine().State().m_points.size();
        comparisons = session.Engine().ComparisonCount();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ticks.size()));
    state.counters["points"] = static_cast<double>(points);
    state.counters["comparisons"] = static_cast<double>(comparisons);
}
BENCHMARK(BM_ReplayBundledSeries)
    ->ArgNames({"sensitivity", "profit"})
    ->Args({1, 20})
    ->Args({5, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
