// The view's side of the signal engine: the price file prompt, the engine's
// requests of its surroundings and the signal files.
#include <QDir>
#include <QFileDialog>

#include "draw_view.h"
#include "signalwindow/chart_settings_dlg.h"
#include "signalwindow/modal.h"
#include "storage/signal_export.h"
#include "storage/signal_files.h"
#include "storage/startup_configuration.h"

namespace quillmark {

namespace {
const char* const kPriceFileTitle = "Укажите где данные!!!";
const char* const kPriceFileFilter = "*.dat";
}  // namespace

// The data path is emptied before asking, so a cancelled prompt leaves the engine without a price
// file rather than with the earlier one.
void CDrawView::PromptForPriceFile() {
    m_engine.SetDataPath({});
    m_engine.SetStartDir(QDir::currentPath().toStdString());
    const QString startDir = QString::fromStdString(m_engine.State().m_startDir);

    QFileDialog dialog(nullptr, QString::fromUtf8(kPriceFileTitle), QString(),
                       QString::fromLatin1(kPriceFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const bool chosen = RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // This stands before the early return so that the working directory is back at the start
    // folder after a cancelled prompt as well; relative paths depend on it.
    QDir::setCurrent(startDir);
    if (!chosen) return;

    const std::string path =
        QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath().toStdString();
    m_engine.SetDataPath(path);
    // A symbol is derived from the path only while the engine has none. The window's symbol and
    // the path in its settings then change in the same step; with a symbol already set, only the
    // engine learns the new path.
    if (m_engine.State().m_symbol.empty() && m_signalWindow) {
        m_engine.SetSymbol(SymbolFromPath(path));
        m_signalWindow->m_symbol = m_engine.State().m_symbol;
        ChartSettings settings = m_signalWindow->Settings();
        SetFieldText(settings.dataPath, path);
        m_signalWindow->SetSettings(settings);
    }
    // The read comes last because it needs the path, and a symbol if one was derived, to be in the
    // engine already.
    m_engine.ReadPriceTick();
}

void CDrawView::SetCaption(const std::string& text) {
    if (m_signalWindow) m_signalWindow->setWindowTitle(QString::fromStdString(text));
}

void CDrawView::SetPriceText(const std::string& text) {
    if (m_signalWindow) m_signalWindow->m_priceText = text;
}

bool CDrawView::ConfigureStartup() {
    if (!m_signalWindow) return false;
    CChartDialog& window = *m_signalWindow;
    // The dialog edits the window's record; the configuration works on a copy
    // that follows it.
    ChartSettings settings = window.Settings();
    // The namespace is spelled out because this member function has the same name and would hide
    // the free function.
    const bool confirmed = quillmark::ConfigureStartup(
        m_engine, {m_stores, m_signalFiles, settings, SignalsRootOf(m_engine.State().m_startDir)},
        [&window, &settings] {
            // The window takes the configuration's values first, so the dialog opens on them. They
            // are read back even after a cancel, which keeps the copy equal to the window's
            // record.
            window.SetSettings(settings);
            CChartSettingsDlg dialog(window);
            const bool accepted = RunModal(dialog) == QDialog::Accepted;
            settings = window.Settings();
            return accepted;
        },
        [this] { StartTimer(); });
    // The configuration may go on changing its copy after the dialog closes, so the final state is
    // stored here whether or not it was confirmed.
    window.SetSettings(settings);
    if (confirmed) {
        InvalidateView(true);
        ShowSignalCount();
    }
    return confirmed;
}

void CDrawView::ApplySettingsInForce() {
    if (m_signalWindow) ApplySettings(m_engine, m_signalWindow->Settings());
}

void CDrawView::StartTimer() {
    m_timer.start();
}

// The argument is ignored: the whole viewport is scheduled for repainting, and Qt merges several
// such requests into one paint event.
void CDrawView::InvalidateView(bool) {
    viewport()->update();
}

void CDrawView::AddSignal(int direction, int strength) {
    if (m_signalWindow) m_signalWindow->AddSignal(direction, strength);
}

void CDrawView::ExportSignal(int buyStrength, int sellStrength) {
    m_export.Write(m_engine.State().m_dataPath, buyStrength, sellStrength);
}

void CDrawView::SaveSignalFiles() {
    // An autosave still running is waited for first, so that two saves do not write the same files
    // at once.
    m_autosave.WaitForSave();
    if (!m_signalWindow) return;
    SaveSignals(m_signalFiles, m_stores, m_signalWindow->Settings());
    m_autosave.MarkSaved();
}

// Only a view whose files were loaded saves on its own: before that the
// stores lack the files' records, and a save would drop them.
std::optional<SignalAutosave::Target> CDrawView::AutosaveTarget() const {
    if (!m_signalWindow || m_signalFiles.m_firstLoadPending) return std::nullopt;
    return SignalAutosave::Target{m_signalFiles, m_signalWindow->Settings()};
}

void CDrawView::LoadSignalFiles() {
    if (!m_signalWindow) return;
    LoadSignals(m_signalFiles, m_stores, m_signalWindow->Settings());
    QDir::setCurrent(QString::fromStdString(m_engine.State().m_startDir));
    InvalidateView(true);
    ShowSignalCount();
}

void CDrawView::ShowSignalCount() {
    if (!m_signalWindow) return;
    const CPatternStores& stores = m_stores;
    // Buy and sell records are added up, so 3 buys and 2 sells show as 5.
    m_signalWindow->m_signalCount =
        static_cast<int>(stores.m_buyStore25.size() + stores.m_sellStore25.size());
    m_signalWindow->update();
}

}  // namespace quillmark
