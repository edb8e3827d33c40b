// The document's Summary Info command.
#include "draw_doc.h"
#include "signalwindow/modal.h"
#include "summary_sheet.h"

namespace quillmark {

void CDrawDoc::OnFileSummaryInfo(QWidget* parent) {
    CSummarySheet sheet(m_summary->Info(), m_summary->Now(), parent);
    if (RunModal(sheet) != QDialog::Accepted) return;
    sheet.WriteBack(m_summary->Info());
    SetModifiedFlag();
}

}  // namespace quillmark
