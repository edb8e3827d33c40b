// quillmark-report's pictures from the module that holds them, loaded only
// when --png or --pdf asks for one.
#include "report_chart.h"
#include "tools/charts/chart_plugin.h"

namespace quillmark {

namespace {

class ModuleReportChart : public ReportChart {
public:
    void Write(const std::string& path, bool pdf, const std::vector<TrackRecord>& records,
               double costSteps, const std::string& title) override {
        m_chart.Get().Write(path, pdf, records, costSteps, title);
    }

private:
    ModuleChart<ReportChart> m_chart{kMakeReportChartEntry};
};

}  // namespace

std::unique_ptr<ReportChart> MakeReportChart() {
    return std::make_unique<ModuleReportChart>();
}

}  // namespace quillmark
