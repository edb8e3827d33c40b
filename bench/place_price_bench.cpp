// Construction alone: a fresh chart follows a zigzag of 40 boxes up and down,
// one box per price, for a given number of prices.
#include <benchmark/benchmark.h>

#include "engine/engine_access.h"
#include "engine/signal_engine.h"
#include "null_host.h"

namespace quillmark {
namespace {

void BM_PlacePrice(benchmark::State& state) {
    const auto prices = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        PatternStores stores;
        bench::NullHost host;
        SignalEngine engine(stores, host, "/");
        EngineState& chart = testing::EngineAccess::State(engine);
        chart.m_instrumentKind = 0;
        engine.ApplyPriceStep(1, 20);
        engine.LayOutChart(1000, 700);
        chart.m_centrePrice = 1.2;
        engine.LayGrid(-50, 750);
        state.ResumeTiming();
        for (std::int64_t i = 0; i < prices; ++i) {
            const std::int64_t phase = i % 80;
            chart.m_price = 1.2 + static_cast<double>(phase < 40 ? phase : 80 - phase) * 0.0001;
            engine.PlacePrice();
        }
        benchmark::DoNotOptimize(chart.m_points.size());
    }
    state.SetItemsProcessed(state.iterations() * prices);
}
BENCHMARK(BM_PlacePrice)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillmark
