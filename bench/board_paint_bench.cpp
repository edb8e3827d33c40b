// One paint of the signal board, 1600 pixels wide, with 500 columns: the
// board has moved left until its newest column shows, so most columns lie
// left of it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include "board/signal_board_window.h"

namespace quillmark {
namespace {

void BM_BoardPaint(benchmark::State& state) {
    SignalBoardWindow window;
    window.m_firstPaintDone = true;  // no view to ask for a price file
    window.m_clock = [] { return std::int64_t{1'700'000'000}; };
    ChartSettings settings = window.Settings();
    settings.strengthDivisor = 1;
    settings.alarmLevel = 1000000;
    settings.showPrice = 1;
    window.SetSettings(settings);
    window.m_priceText = "1.3834";
    window.resize(1600, 160);
    window.show();
    for (std::int64_t i = 0; i < state.range(0); ++i)
        window.AddSignal(static_cast<int>(i % 2), static_cast<int>(10 + i * 7 % 60));
    QWidget& board = *window.Board();
    QImage target(board.size(), QImage::Format_RGB32);
    for (int settle = 0; settle < 3; ++settle) board.render(&target);  // the board moves left
    for (auto _ : state) {
        board.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["columns"] = static_cast<double>(window.m_signals.size());
    state.counters["newestX"] = window.m_signals.back().x;
    state.counters["width"] = board.width();
}
BENCHMARK(BM_BoardPaint)->ArgName("columns")->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
