// quillmark-replay's chart pictures from the module that holds them, loaded
// on the first question about a picture.
#include <memory>
#include <stdexcept>

#include "replay_chart.h"
#include "tool_chart_plugin.h"

namespace quillmark {

namespace {

// Forwards each call to the picture object of the module, so a replay without pictures does not
// need the module at all.
class ModuleReplayChart : public ReplayChart {
public:
    std::string TypeError(const std::string& path) override {
        try {
            // Loading happens inside the try, so a module that fails to load with a runtime_error
            // becomes the answer text here, while Write lets it reach the caller.
            return Loaded().TypeError(path);
        } catch (const std::runtime_error& error) {
            return std::string("cannot be drawn: ") + error.what();
        }
    }

    void Write(const std::string& path, CSignalEngine& engine, int pageWidth,
               int pageHeight) override {
        Loaded().Write(path, engine, pageWidth, pageHeight);
    }

private:
    ReplayChart& Loaded() {
        if (!m_chart) {
            const auto make =
                reinterpret_cast<MakeReplayChartEntry>(ToolChartEntry(kMakeReplayChartEntry));
            // The module returns a raw pointer, which m_chart owns from here on.
            m_chart.reset(make());
        }
        return *m_chart;
    }

    std::unique_ptr<ReplayChart> m_chart;
};

}  // namespace

std::unique_ptr<ReplayChart> MakeReplayChart() {
    return std::make_unique<ModuleReplayChart>();
}

}  // namespace quillmark
