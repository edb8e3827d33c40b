// quillmark-replay's chart pictures from the module that holds them, loaded
// on the first question about a picture.
#include "replay_chart.h"
#include "tools/charts/chart_plugin.h"

namespace quillmark {

namespace {

class ModuleReplayChart : public ReplayChart {
public:
    std::string TypeError(const std::string& path) override { return m_chart.TypeError(path); }
    void Write(const std::string& path, SignalEngine& engine, int pageWidth,
               int pageHeight) override {
        m_chart.Get().Write(path, engine, pageWidth, pageHeight);
    }

private:
    ModuleChart<ReplayChart> m_chart{kMakeReplayChartEntry};
};

}  // namespace

std::unique_ptr<ReplayChart> MakeReplayChart() {
    return std::make_unique<ModuleReplayChart>();
}

}  // namespace quillmark
