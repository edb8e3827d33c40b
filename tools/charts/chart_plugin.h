// The tools' pictures live in a module of their own, loaded only when a
// picture is asked for, so that a replay or a sweep without --chart starts
// without loading Qt.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace quillmark {

class ReplayChart;
class SweepChart;
class ReportChart;

// The module's file name and its entry points.
inline constexpr const char* kToolChartModule = "quillmark-charts.so";
extern "C" {
using MakeReplayChartEntry = ReplayChart* (*)();
using MakeSweepChartEntry = SweepChart* (*)();
using MakeReportChartEntry = ReportChart* (*)();
}
inline constexpr const char* kMakeReplayChartEntry = "QuillmarkMakeReplayChart";
inline constexpr const char* kMakeSweepChartEntry = "QuillmarkMakeSweepChart";
inline constexpr const char* kMakeReportChartEntry = "QuillmarkMakeReportChart";

// Loads the module once and finds the entry point; throws std::runtime_error
// with the reason when it cannot. The module is looked for beside the
// program, then in the library folder of an installed one; never on a path
// that the environment chooses.
void* ToolChartEntry(const char* name);

// The module's chart behind the entry point `entry`, made on first use.
template <typename Chart>
class ModuleChart {
public:
    explicit ModuleChart(const char* entry) : m_entry(entry) {}

    Chart& Get() {
        if (!m_chart) m_chart.reset(reinterpret_cast<Chart* (*)()>(ToolChartEntry(m_entry))());
        return *m_chart;
    }
    // Why the picture cannot be made at `path`, the module's absence included.
    std::string TypeError(const std::string& path) {
        try {
            return Get().TypeError(path);
        } catch (const std::runtime_error& error) {
            return std::string("cannot be drawn: ") + error.what();
        }
    }

private:
    const char* m_entry;
    std::unique_ptr<Chart> m_chart;
};

}  // namespace quillmark
