// The pictures of quillmark-report: drawing needs Qt, which a build of the
// Qt-free layers alone lacks; they come from the tools' chart module.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "journal/track_record.h"

namespace quillmark {

class ReportChart {
public:
    virtual ~ReportChart() = default;

    // Writes the picture as a PDF (pdf true) or as an image of the type the
    // extension names; throws std::runtime_error when it cannot.
    virtual void Write(const std::string& path, bool pdf, const std::vector<TrackRecord>& records,
                       double costSteps, const std::string& title) = 0;
};

// The pictures of this build of quillmark-report; null without Qt.
std::unique_ptr<ReportChart> MakeReportChart();

}  // namespace quillmark
