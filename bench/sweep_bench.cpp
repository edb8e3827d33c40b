// The settings sweep of the bundled series that the README shows:
// sensitivities 1 to 30, profit levels 20, 50, 100 and 150, on two jobs.
#include <benchmark/benchmark.h>

#include "tools/common/price_series.h"
#include "tools/sweep/sweep_runner.h"

namespace quillmark {
namespace {

void BM_SweepBundledSeries(benchmark::State& state) {
    const PriceSeries series =
        ReadPriceSeries(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv", "price");
    // The ticks are views, so the series has to stay alive for the whole run. Reading it before
    // the loop keeps the file access out of the measured time.
    const std::span<const std::string_view> ticks = series.Ticks();
    std::vector<int> sensitivities;
    for (int s = 1; s <= 30; ++s) sensitivities.push_back(s);
    const auto settings = SweepSettings(sensitivities, {20, 50, 100, 150});
    std::int64_t scored = 0;
    SweepPlan plan;
    // The same value as the --learn argument of BM_SweepProcess; change both together, or the two
    // no longer time the same sweep.
    plan.learn = 46896;
    for (auto _ : state) {
        const auto rows =
            RunSweep(ticks, "usdchf.csv", plan, settings, static_cast<unsigned>(state.range(0)),
                     [](std::size_t, const std::vector<SweepRow>&) {});
        // Reset in each pass, so that the counter gives the total of one sweep and not a sum over
        // passes.
        scored = 0;
        for (const SweepRow& row : rows) scored += row.scored;
    }
    state.counters["settings"] = static_cast<double>(settings.size());
    state.counters["scored"] = static_cast<double>(scored);
}
// Wall time, because the CPU time of the calling thread would leave out work done on other
// threads.
BENCHMARK(BM_SweepBundledSeries)
    ->ArgNames({"jobs"})
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillmark
