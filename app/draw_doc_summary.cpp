// The document's Summary Info command.
#include <QMessageBox>

#include "drawing.h"
#include "signalwindow/modal.h"
#include "summary_sheet.h"

namespace quillmark {

// Cancelling the sheet changes nothing. Once accepted, the values are written back first and the
// refused fields are reported afterwards, so the warning does not hold back the fields that were
// stored.
void Drawing::OnFileSummaryInfo(QWidget* parent) {
    CSummarySheet sheet(m_summary->Info(), m_summary->Now(), parent);
    if (RunModal(sheet) != QDialog::Accepted) return;
    const QStringList refused = sheet.WriteBack(m_summary->Info());
    // Accepting marks the document modified even when some fields were refused.
    SetModifiedFlag();
    if (refused.isEmpty()) return;
    QMessageBox message(
        QMessageBox::Warning, QStringLiteral("Document Properties"),
        QStringLiteral("The summary of this drawing is stored in code page %1, which this "
                       "program cannot write. Only plain ASCII text can be added to it, so these "
                       "fields were left as they were: %2.")
            .arg(m_summary->Info().CodePage())
            .arg(refused.join(QStringLiteral(", "))),
        QMessageBox::Ok, parent);
    RunModal(message);
}

}  // namespace quillmark
