// Comparison of the newest boxes with eight stores of 1k, 10k and 100k
// records each, by the engine and by the literal scan.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "engine/engine_access.h"
#include "null_host.h"
#include "oracle/signal_engine.h"

namespace quillmark {
namespace {

// Points whose kinds follow a fixed random sequence; each box turns the
// newest one to the next kind, so every comparison looks at other values.
template <typename Points>
void Seed(Points& points) {
    std::mt19937 random(3);
    for (int i = 0; i < 64; ++i)
        points.push_back({i, 0, 1.0, static_cast<std::int16_t>(random() % 3), 0});
}

template <typename Points>
void NextBox(Points& points, std::int64_t box) {
    ChartPoint last = points[points.size() - 1];
    last.kind = static_cast<std::int16_t>(box % 3);
    points.pop_back();
    points.push_back(last);
}

void BM_MatchPatterns(benchmark::State& state) {
    PatternStores stores;
    bench::FillStores(stores, static_cast<std::size_t>(state.range(0)));
    bench::NullHost host;
    SignalEngine engine(stores, host, "/");
    EngineState& chart = testing::EngineAccess::State(engine);
    Seed(chart.m_points);
    std::int64_t box = 0;
    std::size_t matches = 0;
    engine.MatchPatterns();  // the stores index their records on first use
    for (auto _ : state) {
        NextBox(chart.m_points, box++);
        engine.MatchPatterns();
        matches += chart.m_buyMatches.size() + chart.m_sellMatches.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["matches/box"] =
        static_cast<double>(matches) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MatchPatterns)->ArgName("records")->Arg(1000)->Arg(10000)->Arg(100000);

void BM_MatchPatternsLiteral(benchmark::State& state) {
    oracle::PatternStores stores;
    bench::FillStores(stores, static_cast<std::size_t>(state.range(0)));
    bench::NullHost host;
    oracle::SignalEngine engine(stores, host, "/");
    oracle::EngineState& chart = engine.MutableState();
    Seed(chart.m_points);
    std::int64_t box = 0;
    for (auto _ : state) {
        NextBox(chart.m_points, box++);
        engine.MatchPatterns();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchPatternsLiteral)->ArgName("records")->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace quillmark
