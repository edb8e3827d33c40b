// One paint of the chart view at 1600 x 1000 pixels with a long chart: the
// newest column near the page's right edge and every older one scrolled off
// to the left, as a chart is after a long run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <random>

#include "app/draw_print.h"
#include "drawing/drawing.h"
#include "engine/engine_access.h"
#include "view/drawing_tool.h"
#include "view/page_view.h"

namespace quillmark {
namespace {

// Columns of 1 to 12 boxes, rising and falling in turn, `count` points in all.
PointList LongChart(std::size_t count, QSize page, int cell) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> height(1, 12);
    std::vector<ChartPoint> points;
    points.reserve(count);
    std::int32_t y = 0;
    bool up = true;
    while (points.size() < count) {
        const int boxes = height(random);
        for (int b = 0; b < boxes && points.size() < count; ++b) {
            y += up ? cell : -cell;
            if (y > page.height() / 3) y -= 2 * cell;
            if (y < -page.height() / 3) y += 2 * cell;
            points.push_back({0, y, 1.0, static_cast<std::int16_t>(up ? Up : Down), 0});
        }
        up = !up;
    }
    // Numbered by column from the newest, which stands 70 units left of the page's edge.
    std::int32_t column = 0;
    const std::int32_t newestX = page.width() / 2 - 70;
    for (std::size_t i = points.size(); i-- > 0;) {
        if (i + 1 < points.size() && points[i].kind != points[i + 1].kind) ++column;
        points[i].x = newestX - column * cell;
    }
    return PointList(points);
}

void BM_ChartViewPaint(benchmark::State& state) {
    StoreRegistry stores;
    Drawing document(QStringLiteral("Zel1"));
    RecomputePage(document);
    document.OnNewDocument();
    ToolState tools;
    PageView view(document, stores, tools);
    view.resize(1600, 1000);
    view.show();
    EngineState& engine = testing::EngineAccess::State(view.Engine());
    engine.m_points =
        LongChart(static_cast<std::size_t>(state.range(0)), document.PageSize(), engine.m_cell);
    QImage target(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["points"] = static_cast<double>(engine.m_points.size());
}
BENCHMARK(BM_ChartViewPaint)
    ->ArgName("points")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark
