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

void CDrawView::PromptForPriceFile() {
    m_engine.m_dataPath.clear();
    m_engine.SetStartDir(QDir::currentPath().toStdString());
    const QString startDir = QString::fromStdString(m_engine.m_startDir);

    QFileDialog dialog(nullptr, QString::fromUtf8(kPriceFileTitle), QString(),
                       QString::fromLatin1(kPriceFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const bool chosen = RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QDir::setCurrent(startDir);
    if (!chosen) return;

    m_engine.m_dataPath =
        QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath().toStdString();
    if (m_engine.m_symbol.empty() && m_signalWindow) {
        m_engine.m_symbol = SymbolFromPath(m_engine.m_dataPath);
        m_signalWindow->m_symbol = m_engine.m_symbol;
        SetFieldText(m_signalWindow->m_settings.dataPath, m_engine.m_dataPath);
    }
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
    const bool confirmed = quillmark::ConfigureStartup(
        m_engine, window.m_settings,
        [&window] {
            CChartSettingsDlg dialog(window);
            return RunModal(dialog) == QDialog::Accepted;
        },
        [this] { StartTimer(); });
    if (confirmed) {
        InvalidateView(true);
        ShowSignalCount();
    }
    return confirmed;
}

void CDrawView::ApplyPriceStep() {
    if (m_signalWindow) quillmark::ApplyPriceStep(m_engine, m_signalWindow->m_settings);
}

void CDrawView::StartTimer() {
    m_timer.start();
}

void CDrawView::InvalidateView(bool) {
    viewport()->update();
}

void CDrawView::AddSignal(int direction, int strength) {
    if (m_signalWindow) m_signalWindow->AddSignal(direction, strength);
}

void CDrawView::ExportSignal(int buyStrength, int sellStrength) {
    quillmark::ExportSignal(m_engine, buyStrength, sellStrength);
}

void CDrawView::SaveSignalFiles() {
    if (m_signalWindow) SaveSignals(m_engine, m_signalWindow->m_settings);
}

void CDrawView::LoadSignalFiles() {
    if (!m_signalWindow) return;
    LoadSignals(m_engine, m_signalWindow->m_settings);
    QDir::setCurrent(QString::fromStdString(m_engine.m_startDir));
    InvalidateView(true);
    ShowSignalCount();
}

void CDrawView::ShowSignalCount() {
    if (!m_signalWindow) return;
    const auto& stores = m_engine.m_stores;
    m_signalWindow->m_signalCount =
        static_cast<int>(stores.m_buyStore25.size() + stores.m_sellStore25.size());
    m_signalWindow->update();
}

}  // namespace quillmark
