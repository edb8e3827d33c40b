// The module of the tools' pictures: the chart layer and Qt, loaded by
// quillmark-replay, quillmark-sweep and quillmark-report only when a picture
// is asked for.
#include <type_traits>

#include "tools/charts/chart_plugin.h"
#include "tools/replay/replay_chart.h"
#include "tools/report/report_chart.h"
#include "tools/sweep/sweep_chart.h"

extern "C" {

// The caller owns the object.
__attribute__((visibility("default"))) quillmark::ReplayChart* QuillmarkMakeReplayChart() {
    return quillmark::MakeReplayChart().release();
}

__attribute__((visibility("default"))) quillmark::SweepChart* QuillmarkMakeSweepChart() {
    return quillmark::MakeSweepChart().release();
}

__attribute__((visibility("default"))) quillmark::ReportChart* QuillmarkMakeReportChart() {
    return quillmark::MakeReportChart().release();
}
}

// The entry points must keep the types the programs call them through.
static_assert(std::is_same_v<decltype(&QuillmarkMakeReplayChart), quillmark::MakeReplayChartEntry>);
static_assert(std::is_same_v<decltype(&QuillmarkMakeSweepChart), quillmark::MakeSweepChartEntry>);
static_assert(std::is_same_v<decltype(&QuillmarkMakeReportChart), quillmark::MakeReportChartEntry>);
