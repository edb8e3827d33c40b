// quillmark-sweep's heat maps from the module that holds them, loaded on the
// first question about a picture.
#include "sweep_chart.h"
#include "tools/charts/chart_plugin.h"

namespace quillmark {

namespace {

class ModuleSweepChart : public SweepChart {
public:
    std::string TypeError(const std::string& path) override { return m_chart.TypeError(path); }
    void Write(const std::string& path, const std::vector<SweepRow>& rows) override {
        m_chart.Get().Write(path, rows);
    }

private:
    ModuleChart<SweepChart> m_chart{kMakeSweepChartEntry};
};

}  // namespace

std::unique_ptr<SweepChart> MakeSweepChart() {
    return std::make_unique<ModuleSweepChart>();
}

}  // namespace quillmark
