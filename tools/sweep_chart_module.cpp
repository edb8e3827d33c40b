// quillmark-sweep's heat maps from the module that holds them, loaded on the
// first question about a picture.
#include <memory>
#include <stdexcept>

#include "sweep_chart.h"
#include "tool_chart_plugin.h"

namespace quillmark {

namespace {

class ModuleSweepChart : public SweepChart {
public:
    std::string TypeError(const std::string& path) override {
        try {
            return Loaded().TypeError(path);
        } catch (const std::runtime_error& error) {
            return std::string("cannot be drawn: ") + error.what();
        }
    }

    void Write(const std::string& path, const std::vector<SweepRow>& rows) override {
        Loaded().Write(path, rows);
    }

private:
    SweepChart& Loaded() {
        if (!m_chart) {
            const auto make =
                reinterpret_cast<MakeSweepChartEntry>(ToolChartEntry(kMakeSweepChartEntry));
            m_chart.reset(make());
        }
        return *m_chart;
    }

    std::unique_ptr<SweepChart> m_chart;
};

}  // namespace

std::unique_ptr<SweepChart> MakeSweepChart() {
    return std::make_unique<ModuleSweepChart>();
}

}  // namespace quillmark
