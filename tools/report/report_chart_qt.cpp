// quillmark-report's pictures: the track record as the board's "Track
// record..." shows it.
#include <QFileInfo>
#include <QImageWriter>
#include <stdexcept>

#include "chart/track_record_picture.h"
#include "report_chart.h"
#include "tools/common/offscreen_application.h"

namespace quillmark {

namespace {

class TrackRecordChart : public ReportChart {
public:
    void Write(const std::string& path, bool pdf, const std::vector<TrackRecord>& records,
               double costSteps, const std::string& title) override {
        // Qt needs a GUI application before it can draw text, so this comes ahead of the picture.
        m_application.Ensure();
        const QString file = QString::fromStdString(path);
        // Only an image takes its type from the extension; a PDF may have any name. The suffix is
        // lowered first, so "WEEKS.PNG" counts as png, and a name without one is refused.
        if (!pdf) {
            const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
            if (!QImageWriter::supportedImageFormats().contains(suffix))
                throw std::runtime_error("cannot tell the picture type of \"" + path +
                                         "\" from its extension");
        }
        const QImage picture =
            TrackRecordPicture(records, costSteps, QString::fromStdString(title));
        // Both writers report failure by returning false, which is thrown here so that
        // ReportCommand prints it and returns 1.
        if (!(pdf ? WriteTrackRecordPdf(file, picture) : WriteTrackRecordImage(file, picture)))
            throw std::runtime_error("cannot write \"" + path + "\"");
    }

private:
    OffscreenApplication m_application{"quillmark-report"};
};

}  // namespace

std::unique_ptr<ReportChart> MakeReportChart() {
    return std::make_unique<TrackRecordChart>();
}

}  // namespace quillmark
