// quillmark-report built without the Qt layers: no pictures.
#include "report_chart.h"

namespace quillmark {

std::unique_ptr<ReportChart> MakeReportChart() {
    return nullptr;
}

}  // namespace quillmark
