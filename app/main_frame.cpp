#include "main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

#include "accelerator_table.h"
#include "command_actions.h"
#include "draw_app.h"
#include "draw_view.h"
#include "drawing/drawing.h"
#include "split_frame.h"

namespace quillmark {

namespace {
const char* const kFrameTitle = "Server";
}  // namespace

CMainFrame::CMainFrame(CDrawApp& app) : m_app(app) {
    setWindowTitle(QString::fromLatin1(kFrameTitle));
    setAcceptDrops(true);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnFrameActivated);

    m_actions = new CommandActions(
        [this] {
            return CommandContext{m_app, *this, ActiveFrame(), ActiveView()};
        },
        this);
    m_mainMenus = BuildMenus(MainMenuLayout());
    m_documentMenus = BuildMenus(DocumentMenuLayout());
    OnFrameActivated();
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    CloseAllDocuments();
}

void CMainFrame::AddDocumentFrame(CSplitFrame* frame) {
    connect(frame, &CSplitFrame::closeRequested, this, &CMainFrame::CloseDocumentFrame);
    m_mdiArea->addSubWindow(frame);
    frame->showMaximized();
    m_mdiArea->setActiveSubWindow(frame);
    OnFrameActivated();
}

QList<CSplitFrame*> CMainFrame::DocumentFrames() const {
    QList<CSplitFrame*> frames;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (auto* frame = qobject_cast<CSplitFrame*>(window)) frames.append(frame);
    }
    return frames;
}

CSplitFrame* CMainFrame::ActiveFrame() const {
    if (auto* frame = qobject_cast<CSplitFrame*>(m_mdiArea->activeSubWindow())) return frame;
    // A hidden main frame has no active window; the newest document stands in.
    const auto frames = DocumentFrames();
    return frames.isEmpty() ? nullptr : frames.constLast();
}

CDrawView* CMainFrame::ActiveView() const {
    CSplitFrame* frame = ActiveFrame();
    return frame ? frame->ActiveView() : nullptr;
}

void CMainFrame::OnFrameActivated() {
    CSplitFrame* frame = ActiveFrame();
    setWindowTitle(frame ? QStringLiteral("%1 - %2").arg(QString::fromLatin1(kFrameTitle),
                                                         frame->windowTitle())
                         : QString::fromLatin1(kFrameTitle));
    const std::vector<QMenu*>* wanted = frame ? &m_documentMenus : &m_mainMenus;
    if (wanted == m_currentMenus) return;
    m_currentMenus = wanted;
    menuBar()->clear();
    for (QMenu* menu : *wanted) menuBar()->addMenu(menu);
}

QAction* CMainFrame::Action(int command) const {
    return m_actions->Action(command);
}

void CMainFrame::UpdateActions() {
    m_actions->Update();
}

bool CMainFrame::TriggerCommand(int command) {
    return m_actions->Trigger(command);
}

QList<CSplitFrame*> CMainFrame::FramesOf(const Drawing& document) const {
    QList<CSplitFrame*> frames;
    for (CSplitFrame* frame : DocumentFrames()) {
        if (frame->Document().get() == &document) frames.append(frame);
    }
    return frames;
}

void CMainFrame::ActivateFrame(CSplitFrame* frame) {
    m_mdiArea->setActiveSubWindow(frame);
    OnFrameActivated();
}

void CMainFrame::RetitleFrames(const Drawing& document) {
    const QList<CSplitFrame*> frames = FramesOf(document);
    for (int i = 0; i < frames.size(); ++i) {
        frames[i]->setWindowTitle(frames.size() == 1
                                      ? document.Title()
                                      : QStringLiteral("%1:%2").arg(document.Title()).arg(i + 1));
    }
    OnFrameActivated();
}

void CMainFrame::CloseFrame(CSplitFrame* frame) {
    for (CDrawView* view : frame->findChildren<CDrawView*>()) view->EndAnalysis(!m_ending);
    frame->hide();
    m_mdiArea->removeSubWindow(frame);
    frame->deleteLater();
    OnFrameActivated();
    ShowWhenNoBoardIsLeft();
}

void CMainFrame::DropBoardOf(CDrawView& view) {
    const Drawing& document = view.Document();
    const QList<CSplitFrame*> frames = FramesOf(document);
    if (frames.size() == 1 && document.PathName().isEmpty() && !document.IsModified() &&
        frames.constFirst()->findChildren<CDrawView*>().size() == 1) {
        CloseFrame(frames.constFirst());
        return;
    }
    view.CloseBoard();
    ShowWhenNoBoardIsLeft();
}

// With the last board gone, this window is the only way left to the program.
void CMainFrame::ShowWhenNoBoardIsLeft() {
    if (m_ending || isVisible()) return;
    for (CSplitFrame* frame : DocumentFrames()) {
        for (CDrawView* view : frame->findChildren<CDrawView*>()) {
            if (view->SignalWindow()) return;
        }
    }
    m_behindBoard = false;
    showMaximized();
}

// The last frame of a document closes the document.
bool CMainFrame::CloseDocumentFrame(CSplitFrame* frame) {
    if (FramesOf(*frame->Document()).size() == 1 && !m_app.SaveModified(*frame->Document()))
        return false;
    CloseFrame(frame);
    return true;
}

bool CMainFrame::RequestExit() {
    if (!m_app.SaveAllModified()) return false;
    End();
    return true;
}

void CMainFrame::End() {
    m_ending = true;
    close();
}

void CMainFrame::ArrangeIcons() {
    // In rows from the bottom left, in the order the frames were opened;
    // minimised frames are all of one height.
    const QRect area = m_mdiArea->viewport()->rect();
    int x = 0;
    int bottom = area.height();
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized() || window->isHidden()) continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= size.height();
        }
        window->move(x, bottom - size.height());
        x += size.width();
    }
}

void CMainFrame::CascadeFrames() {
    m_mdiArea->cascadeSubWindows();
}

void CMainFrame::TileFrames() {
    m_mdiArea->tileSubWindows();
}

void CMainFrame::CloseAllDocuments() {
    const auto frames = DocumentFrames();
    for (CSplitFrame* frame : frames) CloseFrame(frame);
}

namespace {
// Text fields take every key they are given: typing is never a command.
bool TakesTyping(const QWidget& widget) {
    return widget.testAttribute(Qt::WA_InputMethodEnabled);
}
}  // namespace

bool CMainFrame::ReachesAccelerators(const QWidget& widget) const {
    if (widget.window() == this) return true;
    // The menus of this window and of its views are windows of their own.
    return qobject_cast<const QMenu*>(&widget) && widget.parentWidget() &&
           widget.parentWidget()->window() == this;
}

// The accelerators reach every frame of this window, before the focused
// widget sees the key, as an accelerator table does: the first entry for a
// key wins, text fields take every key and an open menu keeps its keys.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QMainWindow::eventFilter(watched, event);
    const auto& widget = *static_cast<QWidget*>(watched);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!ReachesAccelerators(widget)) return QMainWindow::eventFilter(watched, event);
    const int command = CommandForKey(key);
    if (event->type() == QEvent::ShortcutOverride) {
        // The actions carry the same keys; taking the override keeps Qt's
        // shortcuts, such as those of an open menu, from running a command
        // out of the table's order.
        if (command == 0) return QMainWindow::eventFilter(watched, event);
        event->accept();
        return true;
    }
    if (command != 0 && widget.window() == this && !TakesTyping(widget) &&
        !QApplication::activePopupWidget() && m_actions->Trigger(command))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::HideBehindBoard() {
    m_behindBoard = true;
    hide();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_behindBoard || !isMinimized() ||
        DocumentFrames().isEmpty())
        return;
    // Hiding inside the state change confuses some window managers.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized()) hide();
    });
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!m_ending) {
        // The close box only hides a frame that a board stands for; without
        // a board it ends the program as File -> Exit does, asking first.
        if (m_behindBoard && !DocumentFrames().isEmpty()) {
            event->ignore();
            hide();
            return;
        }
        if (!m_app.SaveAllModified()) {
            event->ignore();
            return;
        }
        m_ending = true;
    }
    // A modal dialog may have a view's work on the stack beneath it; the
    // documents then close once the event loops have returned.
    if (!QApplication::activeModalWidget()) CloseAllDocuments();
    event->accept();
    Q_EMIT ended();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) m_app.OpenDocumentFile(url.toLocalFile());
    }
    event->acceptProposedAction();
}

}  // namespace quillmark
