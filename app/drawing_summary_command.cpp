/*
 * Runs the summary sheet for a drawing and turns its result into a single command. The sheet's
 * texts go into a copy of the summary, the copy is compared with the drawing's own, and only the
 * differing texts are pushed. Fields the sheet could not store are reported at the end, after the
 * accepted ones are in place.
 */
#include "drawing_summary_command.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "dialogs/summary_sheet.h"
#include "drawing/drawing.h"
#include "drawing/edit_commands.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {
// Exists only to give the free function below a context for tr().
struct SummaryCommand {
    Q_DECLARE_TR_FUNCTIONS(SummaryCommand)
};
}  // namespace

void EditDrawingSummary(Drawing& drawing, QWidget* parent) {
    DocumentSummary& summary = drawing.Summary();
    SummarySheet sheet(summary.Info(), summary.Now(), parent);
    if (RunModal(sheet) != QDialog::Accepted) return;
    // The sheet writes into a copy; the texts it changed are one edit.
    SummaryInfo edited = summary.Info();
    const QStringList refused = sheet.WriteBack(edited);
    SummaryTextsCommand::Texts texts;
    for (const std::uint32_t id : {pid::kTitle, pid::kSubject, pid::kAuthor, pid::kKeywords,
                                   pid::kComments, pid::kTemplate}) {
        // The drawing's summary must still be untouched here, as it is the side compared against.
        // A text missing from the copy is passed on as an empty string.
        if (edited.GetText(id) != summary.Info().GetText(id))
            texts[id] = edited.GetText(id).value_or(std::string());
    }
    // OK marks the drawing modified even when no text changed.
    if (texts.empty())
        drawing.SetModifiedFlag();
    else
        drawing.Push(std::make_unique<SummaryTextsCommand>(
            drawing, SummaryCommand::tr("Summary Info"), std::move(texts)));
    if (refused.isEmpty()) return;
    QMessageBox message(
        QMessageBox::Warning, SummaryCommand::tr("Document Properties"),
        SummaryCommand::tr("The summary of this drawing is stored in code page %1, which this "
                           "program cannot write. Only plain ASCII text can be added to it, so "
                           "these fields were left as they were: %2.")
            .arg(summary.Info().CodePage())
            .arg(refused.join(QStringLiteral(", "))),
        QMessageBox::Ok, parent);
    RunModal(message);
}

}  // namespace quillmark
