/*
 * Carries the summary through the document's events, preparing a save on a copy that becomes
 * current only when OnSaved confirms it.
 */
#include "document_summary.h"

#include "document/summary_events.h"

namespace quillmark {

void DocumentSummary::OnNew() {
    m_info = NewDocumentSummary(Now());
    m_readError.clear();
}

void DocumentSummary::OnOpen(const Stream& stream) {
    m_info = OpenedDocumentSummary(stream, Now(), m_readError);
}

SummaryHook::Stream DocumentSummary::OnSave() {
    // A failed save leaves m_info untouched, and the next attempt starts from it again,
    // overwriting this copy.
    m_saving = m_info;
    UpdateSummaryForSave(*m_saving, Now());
    return m_saving->Write();
}

void DocumentSummary::OnSaved() {
    if (!m_saving) return;
    m_info = std::move(*m_saving);
    m_saving.reset();
}

void DocumentSummary::OnPrinted() {
    UpdateSummaryForPrint(m_info, Now());
}

}  // namespace quillmark
