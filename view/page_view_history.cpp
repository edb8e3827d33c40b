// The view's history commands: the chart saved into a history and opened
// again from one.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "base/file_io.h"
#include "page_view.h"
#include "storage/history_files.h"
#include "widgets/modal.h"
#include "widgets/translated_text.h"

namespace quillmark {

namespace {
const char* const kSaveTitle = QT_TRANSLATE_NOOP("PageView", "Where should the history be saved?");
const char* const kOpenTitle = QT_TRANSLATE_NOOP("PageView", "Where is the history?");
const char* const kHistoryFilter = "*.his";
const char* const kDefaultName = "Histori1.his";
const char* const kMessageTitle = QT_TRANSLATE_NOOP("PageView", "Zel");
}  // namespace

QString PageView::AskForHistoryFile(const char* title) {
    UseStartDir(QDir::currentPath());
    const QString startDir = QString::fromStdString(Engine().State().m_startDir);

    // Both ask in the save style: the file need not exist, and an existing
    // one is replaced without a question.
    QFileDialog dialog(nullptr, QCoreApplication::translate("PageView", title), QString(),
                       QString::fromLatin1(kHistoryFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(QString::fromLatin1(kDefaultName));
    const bool chosen = RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The companions are found through the start directory, wherever the
    // dialog went.
    QDir::setCurrent(startDir);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

void PageView::OnHistorySave() {
    if (Engine().State().m_points.empty()) return;
    const QString path = AskForHistoryFile(kSaveTitle);
    if (path.isEmpty()) return;
    if (SaveHistory(Engine().State(), path.toStdString())) return;
    // The user chose the file and waits for it: say that it is not there.
    const std::string& dir = Engine().State().m_startDir;
    QMessageBox message(QMessageBox::Warning,
                        QCoreApplication::translate("PageView", kMessageTitle),
                        QCoreApplication::translate(
                            "PageView", "Cannot save the history \"%1\" with \"%2\" and \"%3\".")
                            .arg(path, QString::fromStdString(JoinPath(dir, kColumnCompanion)),
                                 QString::fromStdString(JoinPath(dir, kGridCompanion))),
                        QMessageBox::Ok);
    RunModal(message);
}

void PageView::OnHistoryOpen() {
    const QString path = AskForHistoryFile(kOpenTitle);
    if (path.isEmpty()) return;
    // A file that holds no chart would leave none behind: the chart stays.
    if (const UserText fault = HistoryFault(path.toStdString()); !fault.empty()) {
        QMessageBox message(QMessageBox::Warning,
                            QCoreApplication::translate("PageView", kMessageTitle),
                            Translated(fault), QMessageBox::Ok);
        RunModal(message);
        return;
    }
    bool opened = true;
    m_session.Run([&] { opened = OpenHistory(Engine(), path.toStdString()); });
    if (opened) return;
    // The program goes on with what was read; the user learns why the chart
    // is not the whole history.
    const EngineState& chart = Engine().State();
    QMessageBox message(
        QMessageBox::Warning, QCoreApplication::translate("PageView", kMessageTitle),
        Translated(ShortGridMessage(chart.m_startDir, chart.m_grid.size())), QMessageBox::Ok);
    RunModal(message);
}

}  // namespace quillmark
