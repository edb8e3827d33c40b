#include "draw_view.h"

#include <QDir>
#include <QFileDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "command_ids.h"
#include "draw_doc.h"
#include "page_mapping.h"
#include "prop_dialog.h"
#include "signalwindow/chart_dialog.h"
#include "signalwindow/chart_settings_dlg.h"
#include "signalwindow/modal.h"
#include "signalwindow/view_notify.h"
#include "storage/signal_export.h"
#include "storage/signal_files.h"
#include "storage/startup_configuration.h"

namespace quillmark {

namespace {
constexpr int kAnalysisPeriodMs = 500;
const char* const kPriceFileTitle = "Укажите где данные!!!";
const char* const kPriceFileFilter = "*.dat";
}  // namespace

CDrawView::CDrawView(CDrawDoc& document, CPatternStores& stores, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_document(document),
      m_engine(stores, *this, QDir::currentPath().toStdString()) {
    setFocusPolicy(Qt::StrongFocus);
    m_timer.setInterval(kAnalysisPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_engine.ReadPriceTick(); });
}

CDrawView::~CDrawView() {
    m_timer.stop();
    SaveSignalFiles();
    if (m_signalWindow) {
        // The window may be inside one of its own handlers (its Exit item).
        m_signalWindow->m_pView = nullptr;
        m_signalWindow->hide();
        m_signalWindow->deleteLater();
    }
}

void CDrawView::OnInitialUpdate() {
    SetPageSize();
    m_engine.LayOutChart(m_document.m_pageSize.width(), m_document.m_pageSize.height());
    m_signalWindow = new CChartDialog(nullptr);
    m_signalWindow->m_pView = this;
    m_signalWindow->show();
}

void CDrawView::SaveSignalFiles() {
    // A view whose settings were never confirmed has no signal files of its
    // own: saving would write the shared stores under made-up settings.
    const bool configured =
        m_engine.m_startup == CSignalEngine::Startup::Confirmed || !m_engine.m_firstLoadPending;
    if (m_signalWindow && configured) SaveSignals(m_engine, m_signalWindow->m_settings);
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

bool CDrawView::HandlesCommand(int command) const {
    switch (command) {
        case cmd::StepRight:
        case cmd::StepLeft:
        case cmd::ReplayRun:
        case cmd::PropertyDialog:
        case cmd::SaveSignal:
        case cmd::LoadSignal:
            return true;
        default:
            return false;
    }
}

bool CDrawView::OnCommand(int command) {
    switch (command) {
        case cmd::StepRight:
            m_engine.StepRight();
            return true;
        case cmd::StepLeft:
            m_engine.StepLeft();
            return true;
        case cmd::ReplayRun:
            m_engine.ReplayRun();
            return true;
        case cmd::PropertyDialog:
            OpenPropertyDialog();
            return true;
        case cmd::SaveSignal:
            if (m_signalWindow) SaveSignals(m_engine, m_signalWindow->m_settings);
            return true;
        case cmd::LoadSignal:
            LoadSignalFiles();
            return true;
        default:
            return false;
    }
}

void CDrawView::OpenPropertyDialog() {
    m_propDialogs.push_back(std::make_unique<CMy_Prop_Dialog>(nullptr));
    m_propDialogs.back()->show();
}

void CDrawView::OnViewNotify(int code) {
    switch (code) {
        case NOTIFY_WINDOW_SHOWN:
            window()->hide();
            break;
        case NOTIFY_EXIT:
            // Closing the main frame closes every document, and with them this
            // view, whose destruction saves the signal files.
            window()->close();
            return;  // `this` may be gone
        case NOTIFY_STEP_RIGHT:
            m_engine.StepRight();
            break;
        case NOTIFY_STEP_LEFT:
            m_engine.StepLeft();
            break;
        default:
            break;
    }
}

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

void CDrawView::SetPageSize() {
    m_scrollSize = PageSizeInPixels(m_document.m_pageSize, logicalDpiX(), logicalDpiY());
    UpdateScrollRanges();
    viewport()->update();
}

void CDrawView::UpdateScrollRanges() {
    const QSize page = viewport()->size();
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    horizontalScrollBar()->setRange(0, std::max(0, m_scrollSize.width() - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_scrollSize.height() - page.height()));
}

void CDrawView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

void CDrawView::scrollContentsBy(int, int) {
    viewport()->update();
}

void CDrawView::paintEvent(QPaintEvent* event) {
    // The page in the document's paper colour; the chart layer paints on it.
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::black);
}

QTransform CDrawView::PageTransform() const {
    return PageToDevice(m_document.m_pageSize, logicalDpiX(), logicalDpiY(),
                        {horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

}  // namespace quillmark
