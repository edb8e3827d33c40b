// quillmark-replay's chart pictures, drawn by the chart layer.
#include <QString>
#include <stdexcept>

#include "chart/chart_picture.h"
#include "replay_chart.h"
#include "tools/common/offscreen_application.h"

namespace quillmark {

namespace {

// Answers the replay's chart questions through the chart layer, turning its QString errors into
// plain strings or exceptions. Both methods call Ensure on the shared application object before
// they touch the chart layer, so either may come first.
class ChartPictures : public ReplayChart {
public:
    std::string TypeError(const std::string& path) override {
        m_application.Ensure();
        return ChartPictureTypeError(QString::fromStdString(path)).toStdString();
    }

    void Write(const std::string& path, SignalEngine& engine, int pageWidth,
               int pageHeight) override {
        m_application.Ensure();
        const QString error =
            WriteChartPicture(QString::fromStdString(path), engine, QSize(pageWidth, pageHeight));
        // An empty text means the picture was written.
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    }

private:
    OffscreenApplication m_application{"quillmark-replay"};
};

}  // namespace

std::unique_ptr<ReplayChart> MakeReplayChart() {
    return std::make_unique<ChartPictures>();
}

}  // namespace quillmark
