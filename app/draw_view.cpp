#include "draw_view.h"

#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "chart/page_mapping.h"
#include "command_ids.h"
#include "draw_doc.h"
#include "prop_dialog.h"
#include "signalwindow/chart_dialog.h"
#include "signalwindow/view_notify.h"

namespace quillmark {

namespace {
constexpr int kAnalysisPeriodMs = 500;
}  // namespace

CDrawView::CDrawView(CDrawDoc& document, CPatternStores& stores, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_document(document),
      m_stores(stores),
      m_engine(stores, *this, QDir::currentPath().toStdString()) {
    setFocusPolicy(Qt::StrongFocus);
    m_timer.setInterval(kAnalysisPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_engine.ReadPriceTick(); });
}

CDrawView::~CDrawView() {
    EndAnalysis();
}

void CDrawView::EndAnalysis() {
    if (m_ended) return;
    m_ended = true;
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
            SaveSignalFiles();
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
