// A week of ticks (1.2M, one every 500 ms) through a chart view with 8 x 100k
// records in its stores (and with none, for the program's own share), at full speed: every quote
// goes through the view's session as the timer's cycle hands it on, and the view and board repaint
// every 1000 ticks. Counters: resident memory after the start and after the
// week, in MB, and what grew: points, board columns, learned records.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <random>

#include "app/draw_print.h"
#include "drawing/drawing.h"
#include "program_folder.h"
#include "view/drawing_tool.h"
#include "view/page_view.h"

namespace quillmark {
namespace {

std::size_t StoredRecords(const PatternStores& s) {
    return s.m_buyStore10.size() + s.m_buyStore15.size() + s.m_buyStore20.size() +
           s.m_buyStore25.size() + s.m_sellStore10.size() + s.m_sellStore15.size() +
           s.m_sellStore20.size() + s.m_sellStore25.size();
}

void BM_WeekOfTicks(benchmark::State& state) {
    const std::size_t tickCount = static_cast<std::size_t>(state.range(0));
    bench::ProgramFolder folder(static_cast<std::size_t>(state.range(2)));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    const bool quiet = state.range(1) != 0;
    for (auto _ : state) {
        StoreRegistry stores;
        Drawing document(QStringLiteral("Zel1"));
        RecomputePage(document);
        document.OnNewDocument();
        ToolState tools;
        PageView view(document, stores, tools);
        view.resize(1600, 1000);
        view.show();
        view.PresetPriceFile(QString::fromStdString(folder.PricePath()), true);
        view.OnInitialUpdate();
        ChartSession& session = view.Session();
        while (!session.Set()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        malloc_trim(0);  // what making the files freed is not the program's
        const double startMb = bench::ResidentBytes() / 1e6;
        const std::size_t startRecords = StoredRecords(session.Stores());
        double peakMb = startMb;
        // A walk of up to three boxes around the first price, which laid the
        // grid; quiet quotes move one time in fifty.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> move(-3, 3);
        std::uniform_int_distribution<int> chance(0, 49);
        int boxes = 0;
        char tick[32];
        for (std::size_t i = 0; i < tickCount; ++i) {
            if (!quiet || chance(random) == 0) boxes = std::clamp(boxes + move(random), -40, 40);
            std::snprintf(tick, sizeof tick, "%.4f", 1.3834 + boxes * 0.0001);
            session.Run([&] { session.Engine().AnalyseLine(tick); });
            if (i % 1000 == 999) {
                QCoreApplication::processEvents();
                if (i % 200'000 == 199'999) {
                    const double mb = bench::ResidentBytes() / 1e6;
                    peakMb = std::max(peakMb, mb);
                    state.counters["MB_at_" + std::to_string((i + 1) / 1000) + "k"] = mb;
                }
            }
        }
        const double endMb = bench::ResidentBytes() / 1e6;
        const double points = static_cast<double>(session.Engine().State().m_points.size());
        const double columns = static_cast<double>(view.SignalWindow()->m_signals.size());
        const double learned = static_cast<double>(StoredRecords(session.Stores()) - startRecords);
        state.counters["start_MB"] = startMb;
        state.counters["end_MB"] = endMb;
        state.counters["points"] = points;
        state.counters["board_columns"] = columns;
        state.counters["learned_records"] = learned;
        state.counters["bytes_per_point"] = points > 0 ? (endMb - startMb) * 1e6 / points : 0;
        session.End();
        view.EndAnalysis();
    }
    QDir::setCurrent(previous);
}
// Arguments: ticks, quiet (most quotes move no box), records per signal file. A week in which every
// quote moves makes a board column of nearly every tick, and each new column
// recounts the tallies over every column: that run does not end.
BENCHMARK(BM_WeekOfTicks)
    ->ArgNames({"ticks", "quiet", "records"})
    ->Args({1'200'000, 1, 100'000})
    ->Args({1'200'000, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
