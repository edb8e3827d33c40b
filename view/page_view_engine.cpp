// The view's side of its chart session: the price file, asked for or given.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "page_view.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {
const char* const kPriceFileTitle = QT_TRANSLATE_NOOP("PageView", "Where is the price file?");
const char* const kPriceFileFilter = "*.dat";
}  // namespace

void PageView::PresetPriceFile(const QString& path, bool savedSettings) {
    // Only kept here. PromptForPriceFile() uses a non-empty path in place of its dialog and does
    // not clear it.
    m_presetPriceFile = path;
    m_session.UseSavedSettings(savedSettings);
}

void PageView::PromptForPriceFile() {
    SignalEngine& engine = Engine();
    engine.SetDataPath({});
    UseStartDir(QDir::currentPath());
    // Copied after UseStartDir(), to be restored once the dialog is done.
    const QString startDir = QString::fromStdString(engine.State().m_startDir);

    QString chosen = m_presetPriceFile;
    if (chosen.isEmpty()) {
        QFileDialog dialog(nullptr, QCoreApplication::translate("PageView", kPriceFileTitle),
                           QString(), QString::fromLatin1(kPriceFileFilter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The dialog has no parent, so the signal window is named as the one it belongs in front
        // of.
        if (RunModal(dialog, m_signalWindow) == QDialog::Accepted &&
            !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
        // Runs after a cancel too, as the dialog may have changed the current directory.
        QDir::setCurrent(startDir);
    }
    if (chosen.isEmpty()) return;
    // A relative preset path is resolved against the current directory.
    m_session.OpenPriceFile(QFileInfo(chosen).absoluteFilePath().toStdString());
}

}  // namespace quillmark
