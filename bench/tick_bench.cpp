// One analysis cycle of a chart session with 8 x 100k records in its stores,
// as the timer runs it: the price file read, the price placed, the patterns
// matched and rated, the caption and the board's new column. Each tick is
// timed alone; the median and the 99th percentile are the counters.
#include <benchmark/benchmark.h>

#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

#include "program_folder.h"
#include "session/chart_session.h"
#include "view/board_link.h"

namespace quillmark {
namespace {

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void BM_Tick(benchmark::State& state) {
    bench::ProgramFolder folder(static_cast<std::size_t>(state.range(0)));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    StoreRegistry registry;
    SignalBoardWindow window;
    window.m_firstPaintDone = true;
    window.resize(1600, 160);
    window.show();
    BoardLink board(&window);
    ChartSession session(registry);
    session.SetBoard(&board);
    session.UseSavedSettings(true);
    session.Engine().SetStartDir(folder.Path());
    session.Engine().LayOutChart(1000, 700);
    session.OpenPriceFile(folder.PricePath());  // loads the stores

    // A walk of up to three boxes a tick around the first price, which laid the grid.
    std::vector<std::string> prices;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> move(-3, 3);
    int boxes = 0;
    char line[32];
    for (int i = 0; i < 4000; ++i) {
        boxes = std::clamp(boxes + move(random), -40, 40);
        std::snprintf(line, sizeof line, "%.4f", 1.3834 + boxes * 0.0001);
        prices.emplace_back(line);
    }
    std::vector<double> times;
    std::vector<double> cpuTimes;  // the work alone, without waiting for files
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.WritePrice(prices[next++ % prices.size()]);
        state.ResumeTiming();
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        session.Tick();
        cpuTimes.push_back(ThreadCpuMs() - cpuStart);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["cpu_median_ms"] = Percentile(cpuTimes, 0.5);
    state.counters["cpu_p99_ms"] = Percentile(cpuTimes, 0.99);
    state.counters["points"] = static_cast<double>(session.Engine().State().m_points.size());
    state.counters["signals"] = static_cast<double>(window.m_signals.size());
    state.counters["buy25"] = static_cast<double>(session.Stores().m_buyStore25.size());
    session.End();
    QDir::setCurrent(previous);
}
BENCHMARK(BM_Tick)->ArgName("records")->Arg(100'000)->Iterations(3000)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
