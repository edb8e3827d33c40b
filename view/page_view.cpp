#include "page_view.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "board/signal_board_window.h"
#include "board/sound_player.h"
#include "chart/page_mapping.h"
#include "dialogs/cell_reversal_dialog.h"
#include "drawing/drawing.h"
#include "drawing/edit_commands.h"
#include "page_view_host.h"
#include "storage/settings_file.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {
constexpr int kChartShift = 100;
const char* const kMusicFile = "Dance_X_B.wav";
}  // namespace

PageView::PageView(Drawing& document, StoreRegistry& stores, ToolState& tools, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_tools(tools), m_session(stores) {
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers its area whole, from an off-screen picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The drawing's changes, as its every view shows them.
    connect(&m_document, &Drawing::changed, viewport(), qOverload<>(&QWidget::update));
    connect(&m_document, &Drawing::objectChanged, this, &PageView::RepaintObjectArea);
    connect(&m_document, &Drawing::objectRemoved, this, [this](const PageObject* object) {
        RepaintObjectArea(object);
        ForgetObject(object);
    });
    connect(&m_document, &Drawing::pageSizeChanged, this, &PageView::SetPageSize);
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    connect(&m_session, &ChartSession::viewInvalidated, viewport(), qOverload<>(&QWidget::update));
    // After the cycle that ran the dialog has ended.
    connect(&m_session, &ChartSession::settingsDeclined, this, &PageView::OnSettingsDeclined,
            Qt::QueuedConnection);
}

PageView::~PageView() {
    EndAnalysis();
}

void PageView::EndAnalysis(bool byUser) {
    if (m_ended) return;
    m_ended = true;
    m_session.End(byUser ? SessionEvent::Stop::User : SessionEvent::Stop::ProgramEnd);
    CloseBoard();
}

void PageView::CloseBoard() {
    if (!m_signalWindow) return;
    // The window may be inside one of its own handlers (its Exit item).
    m_signalWindow->disconnect(this);
    m_signalWindow->hide();
    m_signalWindow->deleteLater();
    m_signalWindow = nullptr;
}

void PageView::OnInitialUpdate() {
    SetPageSize();
    Engine().LayOutChart(m_document.PageSize().width(), m_document.PageSize().height());
    m_signalWindow = new SignalBoardWindow(nullptr);
    m_signalWindow->SetStartDir(Engine().State().m_startDir);
    connect(m_signalWindow, &SignalBoardWindow::shown, this, &PageView::OnBoardShown);
    connect(m_signalWindow, &SignalBoardWindow::priceFileWanted, this,
            &PageView::PromptForPriceFile);
    connect(m_signalWindow, &SignalBoardWindow::exitRequested, this, &PageView::OnBoardExit);
    connect(m_signalWindow, &SignalBoardWindow::chartRequested, this, &PageView::ShowChart);
    connect(m_signalWindow, &SignalBoardWindow::settingsChosen, this,
            [this](const ChartSettings& settings) { ApplySettings(Engine(), settings); });
    m_board = BoardLink(m_signalWindow);
    m_session.SetBoard(&m_board);
    Q_EMIT boardOpened(m_session, m_signalWindow);
    m_signalWindow->show();
}

void PageView::OnStepRight() {
    m_session.Run([this] { Engine().StepRight(); });
}

void PageView::OnStepLeft() {
    m_session.Run([this] { Engine().StepLeft(); });
}

void PageView::OnReplayRun() {
    m_session.Run([this] { Engine().ReplayRun(); });
}

void PageView::OnChartUp() {
    m_session.Run([this] { Engine().ShiftChart(kChartShift); });
}

void PageView::OnChartDown() {
    m_session.Run([this] { Engine().ShiftChart(-kChartShift); });
}

void PageView::OnToggleCellSize() {
    m_session.Run([this] { Engine().ToggleCellSize(); });
}

void PageView::OnLoadSignal() {
    m_session.LoadSignalFiles();
}

void PageView::OnToggleGrid() {
    m_showGrid = !m_showGrid;
    viewport()->update();
}

void PageView::OpenPropertyDialog() {
    auto dialog = std::make_unique<CellReversalDialog>(nullptr);
    CellReversalDialog* opened = dialog.get();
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

void PageView::ShowChart() {
    QWidget* frame = window();
    frame->showMaximized();
    frame->raise();
    frame->activateWindow();
}

PageViewHost* PageView::Host() const {
    return dynamic_cast<PageViewHost*>(window());
}

void PageView::OnBoardShown() {
    if (PageViewHost* host = Host())
        host->HideBehindBoard();
    else
        window()->hide();
}

// Closing the main window closes every document, and with them this view,
// whose end saves the signal files; a modified drawing is asked about first,
// and the user may stay.
void PageView::OnBoardExit() {
    if (PageViewHost* host = Host()) {
        if (!host->RequestExit() && m_signalWindow) m_signalWindow->ExitCancelled();
    } else {
        window()->close();
    }
}

// Cancelling the settings of the start means not watching the instrument in
// this run: its board goes, and so does a drawing made only to carry it.
void PageView::OnSettingsDeclined() {
    if (PageViewHost* host = Host())
        host->DropBoardOf(*this);
    else
        CloseBoard();
}

void PageView::UseStartDir(const QString& dir) {
    Engine().SetStartDir(dir.toStdString());
    if (m_signalWindow) m_signalWindow->SetStartDir(Engine().State().m_startDir);
}

void PageView::SetPageSize() {
    m_scrollSize = PageSizeInPixels(m_document.PageSize(), logicalDpiX(), logicalDpiY());
    UpdateScrollRanges();
    viewport()->update();
}

void PageView::ChoosePaperColour() {
    QColorDialog dialog(QColor(Qt::black));
    if (RunModal(dialog) != QDialog::Accepted) return;
    m_document.Push(std::make_unique<PaperColourCommand>(
        m_document, QCoreApplication::translate("PageView", "Paper Color"),
        dialog.selectedColor()));
}

void PageView::UpdateScrollRanges() {
    const QSize page = viewport()->size();
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    horizontalScrollBar()->setRange(0, std::max(0, m_scrollSize.width() - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_scrollSize.height() - page.height()));
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
}

// The damaged area is painted off screen and copied in one go, so a repaint
// never shows a half-drawn chart.
void PageView::paintEvent(QPaintEvent* event) {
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

void PageView::OnDraw(QPainter& painter, bool printing) {
    if (!printing && m_showGrid) DrawChartLayer(painter);
    if (m_viewActive)
        m_document.PaintObjects(painter, printing, m_chosenObjects);
    else
        m_document.PaintObjects(painter, printing);
}

void PageView::DrawChartLayer(QPainter& painter) {
    const int signalCount =
        m_chartLayer.DrawChart(painter, Engine(), m_document.PageSize(), m_document.PaperColour());
    if (m_signalWindow && m_signalWindow->SignalCount() != signalCount)
        m_signalWindow->SetSignalCount(signalCount);
}

void PageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ToggleMusic(event->position().toPoint());
}

// A press in the music area starts or stops the looping music; no press of
// the left button goes further.
void PageView::ToggleMusic(QPoint client) {
    if (!m_chartLayer.m_musicButtonRect.Contains(ClientToDoc(client))) return;
    m_musicOn = !m_musicOn;
    if (m_musicOn) {
        SoundPlayer::Instance().Play(QString::fromLatin1(kMusicFile), true);
    } else {
        SoundPlayer::Instance().Stop();
    }
    viewport()->update();
}

QPoint PageView::ClientToDoc(QPoint point) const {
    return PageTransform().inverted().map(point);
}

QRect PageView::ClientToDoc(const QRect& rect) const {
    return PageTransform().inverted().mapRect(rect);
}

QPoint PageView::DocToClient(QPoint point) const {
    return PageTransform().map(point);
}

QRect PageView::DocToClient(const QRect& rect) const {
    return PageTransform().mapRect(rect).normalized();
}

QSizeF PageView::PixelsPerUnit() const {
    return {logicalDpiX() / 100.0, logicalDpiY() / 100.0};
}

QTransform PageView::PageTransform() const {
    return PageToDevice(m_document.PageSize(), logicalDpiX(), logicalDpiY(),
                        {horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

}  // namespace quillmark
