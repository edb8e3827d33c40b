#include "drawing_summary_command.h"

#include <QMessageBox>

#include "dialogs/summary_sheet.h"
#include "drawing/drawing.h"
#include "widgets/modal.h"

namespace quillmark {

void EditDrawingSummary(Drawing& drawing, QWidget* parent) {
    DocumentSummary& summary = drawing.Summary();
    SummarySheet sheet(summary.Info(), summary.Now(), parent);
    if (RunModal(sheet) != QDialog::Accepted) return;
    const QStringList refused = sheet.WriteBack(summary.Info());
    drawing.SetModifiedFlag();
    if (refused.isEmpty()) return;
    QMessageBox message(
        QMessageBox::Warning, QStringLiteral("Document Properties"),
        QStringLiteral("The summary of this drawing is stored in code page %1, which this "
                       "program cannot write. Only plain ASCII text can be added to it, so these "
                       "fields were left as they were: %2.")
            .arg(summary.Info().CodePage())
            .arg(refused.join(QStringLiteral(", "))),
        QMessageBox::Ok, parent);
    RunModal(message);
}

}  // namespace quillmark
