// How long the readers take over damaged files: the hand-made compound files
// with looping sector chains or a stream shorter than its declared size, and
// every prefix of a real file of each format. Each case reports the slowest
// single read as max_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "document/compound_file_bytes.h"
#include "document/document_error.h"
#include "fuzz_inputs.h"
#include "seeds.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using Clock = std::chrono::steady_clock;

// Runs `read` on each input once per iteration, keeping the slowest read.
template <typename Read>
void TimeEach(benchmark::State& state, const std::vector<std::vector<std::uint8_t>>& inputs,
              Read&& read) {
    double slowest = 0;
    for (auto _ : state) {
        for (const auto& input : inputs) {
            const auto start = Clock::now();
            read(input);
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["files"] = static_cast<double>(inputs.size());
    state.counters["max_ms"] = slowest;
}

void ParseRefused(const std::vector<std::uint8_t>& bytes) {
    try {
        benchmark::DoNotOptimize(ParseCompoundFile(bytes));
    } catch (const DocumentError&) {
    }
}

void BM_CyclicSectorChains(benchmark::State& state) {
    std::vector<std::vector<std::uint8_t>> files;
    for (auto& [what, bytes] : testing::CyclicChainFiles()) files.push_back(std::move(bytes));
    TimeEach(state, files, ParseRefused);
}
BENCHMARK(BM_CyclicSectorChains)->Unit(benchmark::kMillisecond);

void BM_StreamShorterThanItsSize(benchmark::State& state) {
    CompoundStorage tree;
    tree.streams.emplace("A", std::vector<std::uint8_t>(6000, 1));
    tree.streams.emplace("B", std::vector<std::uint8_t>(6000, 2));
    std::vector<std::uint8_t> bad = EncodeCompoundFile(tree);
    testing::PatchSize(bad, "A", static_cast<std::uint32_t>(bad.size() - 100));
    TimeEach(state, {bad}, ParseRefused);
}
BENCHMARK(BM_StreamShorterThanItsSize)->Unit(benchmark::kMillisecond);

// Every prefix of every real file of one format, through its fuzz target.
void BM_EveryPrefix(benchmark::State& state, std::string_view target) {
    static const std::vector<fuzz::Seed> seeds = [] {
        const testing::TempDir dir;
        return fuzz::MakeSeeds(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv", dir / "work");
    }();
    const auto& run = *std::find_if(std::begin(fuzz::kTargets), std::end(fuzz::kTargets),
                                    [&](const fuzz::Target& t) { return t.name == target; });
    std::vector<std::vector<std::uint8_t>> prefixes;
    for (const fuzz::Seed& seed : seeds) {
        if (seed.target != target) continue;
        for (std::size_t size = 0; size <= seed.bytes.size(); ++size)
            prefixes.emplace_back(seed.bytes.begin(),
                                  seed.bytes.begin() + static_cast<std::ptrdiff_t>(size));
    }
    TimeEach(state, prefixes, [&](const std::vector<std::uint8_t>& bytes) { run.run(bytes); });
}
BENCHMARK_CAPTURE(BM_EveryPrefix, price_line, "price_line")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EveryPrefix, signal_file, "signal_file")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EveryPrefix, history, "history")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_EveryPrefix, settings, "settings")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EveryPrefix, contents, "contents")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EveryPrefix, property_set, "property_set")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_EveryPrefix, drawing_file, "drawing_file")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace quillmark
