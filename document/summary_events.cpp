/*
 * Turns a document's creation, opening, saving and printing into changes of its SummaryInfo, with
 * the caller passing in the time. A failed read is reported as text rather than thrown.
 */
#include "summary_events.h"

#include "document_error.h"

namespace quillmark {

SummaryInfo NewDocumentSummary(FileTime now) {
    SummaryInfo summary;
    summary.StartEditingPeriod(now);
    summary.Stamp(pid::kCreated, now);
    summary.SetCount(pid::kPageCount, 1);
    summary.SetText(pid::kAppName, kSummaryApplicationName);
    return summary;
}

SummaryInfo OpenedDocumentSummary(const std::optional<std::vector<std::uint8_t>>& stream,
                                  FileTime now, std::string& error) {
    SummaryInfo summary;
    // Reading replaces the property set but not the start of the period, so this holds for stored
    // and fresh summaries alike.
    summary.StartEditingPeriod(now);
    error.clear();
    if (!stream) return summary;
    try {
        summary.Read(*stream);
    } catch (const DocumentError& e) {
        error = e.what();
    }
    return summary;
}

void UpdateSummaryForSave(SummaryInfo& summary, FileTime now) {
    summary.Stamp(pid::kLastSaved, now);
    summary.IncrementRevision();
    summary.CopyProperty(pid::kAuthor, pid::kLastAuthor);
    // Starts a new period too, so the next save adds just the time since this one.
    summary.AddEditingPeriod(now);
}

void UpdateSummaryForPrint(SummaryInfo& summary, FileTime now) {
    summary.Stamp(pid::kLastPrinted, now);
}

}  // namespace quillmark
