#include "draw_view.h"

#include <QColorDialog>
#include <QDir>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "alerts_link.h"
#include "chart/page_mapping.h"
#include "draw_doc.h"
#include "main_frame.h"
#include "prop_dialog.h"
#include "signalwindow/chart_dialog.h"
#include "signalwindow/modal.h"
#include "signalwindow/sound_player.h"
#include "storage/settings_file.h"

namespace quillmark {

namespace {
constexpr int kChartShift = 100;
const char* const kMusicFile = "Dance_X_B.wav";
}  // namespace

CDrawView::CDrawView(CDrawDoc& document, StoreRegistry& stores, CToolState& tools, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_tools(tools), m_session(stores) {
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers its area whole, from an off-screen picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_document.AddView(this);
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    connect(&m_session, &ChartSession::viewInvalidated, viewport(), qOverload<>(&QWidget::update));
    // After the cycle that ran the dialog has ended.
    connect(&m_session, &ChartSession::settingsDeclined, this, &CDrawView::OnSettingsDeclined,
            Qt::QueuedConnection);
}

CDrawView::~CDrawView() {
    EndAnalysis();
    m_document.RemoveView(this);
}

void CDrawView::EndAnalysis(bool byUser) {
    if (m_ended) return;
    m_ended = true;
    m_session.End(byUser ? SessionEvent::Stop::User : SessionEvent::Stop::ProgramEnd);
    CloseBoard();
}

void CDrawView::CloseBoard() {
    if (!m_signalWindow) return;
    // The window may be inside one of its own handlers (its Exit item).
    m_signalWindow->disconnect(this);
    m_signalWindow->hide();
    m_signalWindow->deleteLater();
    m_signalWindow = nullptr;
}

void CDrawView::OnInitialUpdate() {
    SetPageSize();
    Engine().LayOutChart(m_document.m_pageSize.width(), m_document.m_pageSize.height());
    m_signalWindow = new CChartDialog(nullptr);
    m_signalWindow->SetStartDir(Engine().State().m_startDir);
    connect(m_signalWindow, &CChartDialog::shown, this, &CDrawView::OnBoardShown);
    connect(m_signalWindow, &CChartDialog::priceFileWanted, this, &CDrawView::PromptForPriceFile);
    connect(m_signalWindow, &CChartDialog::exitRequested, this, &CDrawView::OnBoardExit);
    connect(m_signalWindow, &CChartDialog::chartRequested, this, &CDrawView::ShowChart);
    connect(m_signalWindow, &CChartDialog::settingsChosen, this,
            [this](const ChartSettings& settings) { ApplySettings(Engine(), settings); });
    m_board = BoardLink(m_signalWindow);
    m_session.SetBoard(&m_board);
    if (AlertsLink* alerts = AlertsLink::Current()) alerts->Attach(m_session, m_signalWindow);
    m_signalWindow->show();
}

void CDrawView::OnStepRight() {
    m_session.Run([this] { Engine().StepRight(); });
}

void CDrawView::OnStepLeft() {
    m_session.Run([this] { Engine().StepLeft(); });
}

void CDrawView::OnReplayRun() {
    m_session.Run([this] { Engine().ReplayRun(); });
}

void CDrawView::OnChartUp() {
    m_session.Run([this] { Engine().ShiftChart(kChartShift); });
}

void CDrawView::OnChartDown() {
    m_session.Run([this] { Engine().ShiftChart(-kChartShift); });
}

void CDrawView::OnToggleCellSize() {
    m_session.Run([this] { Engine().ToggleCellSize(); });
}

void CDrawView::OnLoadSignal() {
    m_session.LoadSignalFiles();
}

void CDrawView::OnToggleGrid() {
    m_showGrid = !m_showGrid;
    m_document.UpdateAllViews(nullptr, hintRepaintAll);
}

void CDrawView::OpenPropertyDialog() {
    auto dialog = std::make_unique<CMy_Prop_Dialog>(nullptr);
    CMy_Prop_Dialog* opened = dialog.get();
    // OK and Cancel hide a dialog for good, so it goes then; the rest go
    // with the view.
    connect(opened, &QDialog::finished, this, [this, opened] {
        const auto found =
            std::find_if(m_propDialogs.begin(), m_propDialogs.end(),
                         [opened](const auto& each) { return each.get() == opened; });
        if (found == m_propDialogs.end()) return;
        found->release()->deleteLater();  // it is inside its own handler
        m_propDialogs.erase(found);
    });
    m_propDialogs.push_back(std::move(dialog));
    opened->show();
}

void CDrawView::ShowChart() {
    QWidget* frame = window();
    frame->showMaximized();
    frame->raise();
    frame->activateWindow();
}

void CDrawView::OnBoardShown() {
    if (auto* frame = qobject_cast<CMainFrame*>(window()))
        frame->HideBehindBoard();
    else
        window()->hide();
}

// Closing the main frame closes every document, and with them this view,
// whose end saves the signal files; a modified drawing is asked about first,
// and the user may stay.
void CDrawView::OnBoardExit() {
    if (auto* frame = qobject_cast<CMainFrame*>(window())) {
        if (!frame->RequestExit() && m_signalWindow) m_signalWindow->ExitCancelled();
    } else {
        window()->close();
    }
}

// Cancelling the settings of the start means not watching the instrument in
// this run: its board goes, and so does a drawing made only to carry it.
void CDrawView::OnSettingsDeclined() {
    if (auto* frame = qobject_cast<CMainFrame*>(window()))
        frame->DropBoardOf(*this);
    else
        CloseBoard();
}

void CDrawView::UseStartDir(const QString& dir) {
    Engine().SetStartDir(dir.toStdString());
    if (m_signalWindow) m_signalWindow->SetStartDir(Engine().State().m_startDir);
}

void CDrawView::SetPageSize() {
    m_scrollSize = PageSizeInPixels(m_document.m_pageSize, logicalDpiX(), logicalDpiY());
    UpdateScrollRanges();
    m_document.UpdateAllViews(nullptr, hintRepaintAll);
}

void CDrawView::ChoosePaperColour() {
    QColorDialog dialog(QColor(Qt::black));
    if (RunModal(dialog) != QDialog::Accepted) return;
    m_document.SetPaperColour(dialog.selectedColor());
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

// The damaged area is painted off screen and copied in one go, so a repaint
// never shows a half-drawn chart.
void CDrawView::paintEvent(QPaintEvent* event) {
    const QRect box = event->rect();
    // Straight onto the window: its backing store shows the page only when
    // the whole paint is done, and a bitmap of our own would hold megabytes.
    QPainter screen(viewport());
    screen.save();
    screen.fillRect(box, m_document.PaperColour());
    screen.setTransform(PageTransform(), true);
    OnDraw(screen, false);
    screen.restore();
    if (m_dropFeedback != Qt::IgnoreAction) {
        // The drop rectangle, a dotted frame that shows on any paper.
        screen.setCompositionMode(QPainter::CompositionMode_Difference);
        screen.setPen(QPen(Qt::white, 1, Qt::DotLine));
        screen.setBrush(Qt::NoBrush);
        screen.drawRect(DropRect().adjusted(0, 0, -1, -1));
    }
}

void CDrawView::OnDraw(QPainter& painter, bool printing) {
    if (!printing && m_showGrid) DrawChartLayer(painter);
    m_document.PaintObjects(painter, this, printing);
}

void CDrawView::DrawChartLayer(QPainter& painter) {
    const int signalCount =
        m_chartLayer.DrawChart(painter, Engine(), m_document.m_pageSize, m_document.PaperColour());
    if (m_signalWindow && m_signalWindow->SignalCount() != signalCount)
        m_signalWindow->SetSignalCount(signalCount);
}

void CDrawView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ToggleMusic(event->position().toPoint());
}

// A press in the music area starts or stops the looping music; no press of
// the left button goes further.
void CDrawView::ToggleMusic(QPoint client) {
    if (!m_chartLayer.m_musicButtonRect.Contains(ClientToDoc(client))) return;
    m_musicOn = !m_musicOn;
    if (m_musicOn) {
        SoundPlayer::Instance().Play(QString::fromLatin1(kMusicFile), true);
    } else {
        SoundPlayer::Instance().Stop();
    }
    viewport()->update();
}

QPoint CDrawView::ClientToDoc(QPoint point) const {
    return PageTransform().inverted().map(point);
}

QRect CDrawView::ClientToDoc(const QRect& rect) const {
    return PageTransform().inverted().mapRect(rect);
}

QPoint CDrawView::DocToClient(QPoint point) const {
    return PageTransform().map(point);
}

QRect CDrawView::DocToClient(const QRect& rect) const {
    return PageTransform().mapRect(rect).normalized();
}

QTransform CDrawView::PageTransform() const {
    return PageToDevice(m_document.m_pageSize, logicalDpiX(), logicalDpiY(),
                        {horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

}  // namespace quillmark
