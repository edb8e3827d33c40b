// The application's side of the drawing documents: opening, saving,
// printing and closing them, with the messages a user sees when that fails.
#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include "application.h"
#include "document_window.h"
#include "draw_print.h"
#include "drawing/drawing.h"
#include "main_window.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {
struct Documents {
    // Gives the free functions here a tr() in the "Documents" context. The literals marked with
    // QT_TRANSLATE_NOOP below name the same context; a literal marked under another one would not
    // be found when it is looked up.
    Q_DECLARE_TR_FUNCTIONS(Documents)
};

// The macro only marks the text for translation; the lookup is done by Documents::tr() at each
// use, so a translator installed after static initialisation still takes effect.
const char* const kMessageTitle = QT_TRANSLATE_NOOP("Documents", "Zel");
const char* const kDocumentFilter = QT_TRANSLATE_NOOP("Documents", "Zel Files (*.drw)");
const char* const kMailClient = "xdg-email";

// The text must arrive translated and with its arguments filled in, because the box shows it as
// given.
void ShowProblem(const QString& text) {
    QMessageBox message(QMessageBox::Warning, Documents::tr(kMessageTitle), text, QMessageBox::Ok);
    RunModal(message);
}
}  // namespace

// Compares absolute paths as text: with /home/u as the current folder, "a.drw" is looked for as
// /home/u/a.drw. Symbolic links are not resolved, so a link and its target count as different
// documents.
DocumentWindow* Application::FrameOf(const QString& path) const {
    const QString wanted = QFileInfo(path).absoluteFilePath();
    // A document can be shown by several frames; the first one in the main window's list is
    // returned.
    for (DocumentWindow* frame : m_mainFrame->DocumentFrames()) {
        if (frame->Document()->PathName() == wanted) return frame;
    }
    return nullptr;
}

// True means that the document is now on screen, also when it was open before. In that case its
// frame is only brought forward: the file is not read again and the recent files stay as they are.
bool Application::OpenDocumentFile(const QString& path) {
    if (DocumentWindow* frame = FrameOf(path)) {
        m_mainFrame->ActivateFrame(frame);
        return true;
    }
    // Until CreateFrame takes it over, this pointer is the document's owner here, so a failed load
    // returns with no frame made.
    auto document = std::make_shared<Drawing>(QString());
    RecomputePage(*document);
    QString error;
    if (!document->OnOpenDocument(path, error)) {
        ShowProblem(Documents::tr("Cannot open %1.\n\n%2")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), error));
        return false;
    }
    // After the move `document` must not be used any more, which is why the recent files take the
    // name from `path`.
    CreateFrame(std::move(document));
    m_recentFiles.Add(QFileInfo(path).absoluteFilePath());
    return true;
}

void Application::OnFileOpen() {
    QFileDialog dialog(nullptr, Documents::tr("Open"), QString(), Documents::tr(kDocumentFilter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // constFirst() needs a list that is not empty, hence the second test.
    if (RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenDocumentFile(dialog.selectedFiles().constFirst());
    }
}

// Returns false for a cancelled dialog as well as for a failed write, so SaveModified and
// SendDocument stop in both cases. A document without a path is asked for its name even when
// askForName is false.
bool Application::SaveDocument(Drawing& document, bool askForName) {
    QString path = document.PathName();
    if (askForName || path.isEmpty()) {
        QFileDialog dialog(nullptr, Documents::tr("Save As"),
                           path.isEmpty() ? document.Title() : path,
                           Documents::tr(kDocumentFilter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Applies to a name typed without a suffix: "chart" is saved as "chart.drw".
        dialog.setDefaultSuffix(QStringLiteral("drw"));
        if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        path = dialog.selectedFiles().constFirst();
    }
    QString error;
    if (!document.OnSaveDocument(path, error)) {
        ShowProblem(Documents::tr("Cannot save %1.\n\n%2")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), error));
        return false;
    }
    // The name comes from the document after the save rather than from `path`. All frames are then
    // retitled, since more than one can show this document.
    m_recentFiles.Add(document.PathName());
    m_mainFrame->RetitleFrames(document);
    return true;
}

// True lets the caller go on: there was nothing to save, the save succeeded, or the user gave the
// changes up. False means that the document must stay open.
bool Application::SaveModified(Drawing& document) {
    if (!document.IsModified()) return true;
    // The text comes first: inside this declaration lupdate files it under
    // a context of its own guess.
    const QString text = Documents::tr("Save changes to %1?").arg(document.Title());
    QMessageBox question(QMessageBox::Question, Documents::tr(kMessageTitle), text,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (RunModal(question)) {
        case QMessageBox::Yes:
            // Yes alone is not enough: cancelling the file dialog or failing to write also holds
            // the caller back.
            return SaveDocument(document, false);
        case QMessageBox::No:
            return true;
        // Cancel, and closing the box with Escape, which counts as Cancel.
        default:
            return false;
    }
}

void Application::PrintActiveDocument(bool preview) {
    DocumentWindow* frame = m_mainFrame->ActiveFrame();
    if (!frame) return;
    Drawing& document = *frame->Document();
    // Print Setup's printer, once there is one, so its paper and orientation hold.
    if (!m_printer) m_printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *m_printer;
    if (preview) {
        // The dialog asks for its pages through paintRequested, possibly several times, for
        // instance after a change of paper. The lambda may hold the document by reference because
        // the dialog, and the connection with it, ends within this block.
        QPrintPreviewDialog dialog(&printer);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&document](QPrinter* target) { PrintDocument(document, *target, true); });
        // Both the preview widget and the actions are looked up among the dialog's children, so
        // either can be null. Without the action the widget is set directly; without the widget
        // the stored choice stays as it is.
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        // Through the dialog's own button, so that its tool bar shows the choice.
        auto* mode = dialog.findChild<QAction*>(
            QLatin1String(m_previewPages == 2 ? "facingModeAction" : "singleModeAction"));
        if (mode)
            mode->trigger();
        else if (pages)
            pages->setViewMode(m_previewPages == 2 ? QPrintPreviewWidget::FacingPagesView
                                                   : QPrintPreviewWidget::SinglePageView);
        RunModal(dialog);
        // The user's choice of one page or two facing pages is kept.
        const int chosen = !pages ? m_previewPages
                           : pages->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2
                           : pages->viewMode() == QPrintPreviewWidget::SinglePageView
                               ? 1
                               : m_previewPages;
        // Closing the dialog in the overview of all pages is no choice between one and two: with 2
        // stored, `chosen` is 2 again and nothing is written.
        if (chosen != m_previewPages) {
            m_previewPages = chosen;
            WritePreviewPages(chosen);
        }
    } else {
        QPrintDialog dialog(&printer);
        // A cancelled dialog is no failure and shows no message.
        if (RunModal(dialog) == QDialog::Accepted && !PrintDocument(document, printer, false))
            ShowProblem(Documents::tr("Cannot print %1.").arg(document.Title()));
    }
    RecomputePage(document);
}

// Searches for the program anew at each call, so the Send command follows an installation or
// removal while the program runs.
bool MailClientAvailable() {
    return !QStandardPaths::findExecutable(QString::fromLatin1(kMailClient)).isEmpty();
}

// What is attached is the file on disk, not the drawing in memory. Unsaved changes would be
// missing from the mail, so they must be saved first or nothing is sent.
void Application::SendDocument(Drawing& document) {
    if (document.PathName().isEmpty() || document.IsModified()) {
        const QString text = Documents::tr("%1 must be saved before it can be sent. Save it now?")
                                 .arg(document.Title());
        QMessageBox question(QMessageBox::Question, Documents::tr(kMessageTitle), text,
                             QMessageBox::Yes | QMessageBox::Cancel);
        if (RunModal(question) != QMessageBox::Yes || !SaveDocument(document, false)) return;
    }
    // The path goes to the mail client as an argument of its own; no shell
    // ever sees it.
    const QString client = QStandardPaths::findExecutable(QString::fromLatin1(kMailClient));
    // An empty name is caught before any start is tried. Success only means that the client was
    // started, not that a mail was sent.
    if (client.isEmpty() ||
        !QProcess::startDetached(client, {QStringLiteral("--attach"), document.PathName()}))
        ShowProblem(Documents::tr("Cannot send %1: the mail client (%2) cannot be started.")
                        .arg(document.Title(), QString::fromLatin1(kMailClient)));
}

}  // namespace quillmark
