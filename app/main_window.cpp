#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

#include "application.h"
#include "command_table.h"
#include "commands/accelerator_table.h"
#include "commands/command_actions.h"
#include "document_window.h"
#include "drawing/drawing.h"
#include "view/page_view.h"

namespace quillmark {

namespace {
const char* const kFrameTitle = QT_TRANSLATE_NOOP("quillmark::MainWindow", "Server");
}  // namespace

MainWindow::MainWindow(Application& app) : m_app(app) {
    setWindowTitle(tr(kFrameTitle));
    setAcceptDrops(true);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::OnFrameActivated);

    m_actions = new CommandActions(
        CommandTable(),
        [this] {
            return CommandContext{m_app, *this, ActiveFrame(), ActiveView()};
        },
        this);
    m_mainMenus = BuildMenus(MainMenuLayout());
    m_documentMenus = BuildMenus(DocumentMenuLayout());
    OnFrameActivated();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    CloseAllDocuments();
}

void MainWindow::AddDocumentFrame(DocumentWindow* frame) {
    connect(frame, &DocumentWindow::closeRequested, this, &MainWindow::CloseDocumentFrame);
    m_mdiArea->addSubWindow(frame);
    frame->showMaximized();
    m_mdiArea->setActiveSubWindow(frame);
    OnFrameActivated();
}

QList<DocumentWindow*> MainWindow::DocumentFrames() const {
    QList<DocumentWindow*> frames;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (auto* frame = qobject_cast<DocumentWindow*>(window)) frames.append(frame);
    }
    return frames;
}

DocumentWindow* MainWindow::ActiveFrame() const {
    if (auto* frame = qobject_cast<DocumentWindow*>(m_mdiArea->activeSubWindow())) return frame;
    // A hidden main window has no active window; the newest document stands in.
    const auto frames = DocumentFrames();
    return frames.isEmpty() ? nullptr : frames.constLast();
}

PageView* MainWindow::ActiveView() const {
    DocumentWindow* frame = ActiveFrame();
    return frame ? frame->ActiveView() : nullptr;
}

void MainWindow::OnFrameActivated() {
    DocumentWindow* frame = ActiveFrame();
    setWindowTitle(frame ? QStringLiteral("%1 - %2").arg(tr(kFrameTitle), frame->windowTitle())
                         : tr(kFrameTitle));
    const std::vector<QMenu*>* wanted = frame ? &m_documentMenus : &m_mainMenus;
    if (wanted == m_currentMenus) return;
    m_currentMenus = wanted;
    menuBar()->clear();
    for (QMenu* menu : *wanted) menuBar()->addMenu(menu);
}

QAction* MainWindow::Action(int command) const {
    return m_actions->Action(command);
}

void MainWindow::UpdateActions() {
    m_actions->Update();
}

bool MainWindow::TriggerCommand(int command) {
    return m_actions->Trigger(command);
}

QList<DocumentWindow*> MainWindow::FramesOf(const Drawing& document) const {
    QList<DocumentWindow*> frames;
    for (DocumentWindow* frame : DocumentFrames()) {
        if (frame->Document().get() == &document) frames.append(frame);
    }
    return frames;
}

void MainWindow::ActivateFrame(DocumentWindow* frame) {
    m_mdiArea->setActiveSubWindow(frame);
    OnFrameActivated();
}

void MainWindow::RetitleFrames(const Drawing& document) {
    const QList<DocumentWindow*> frames = FramesOf(document);
    for (int i = 0; i < frames.size(); ++i) {
        frames[i]->setWindowTitle(frames.size() == 1
                                      ? document.Title()
                                      : QStringLiteral("%1:%2").arg(document.Title()).arg(i + 1));
    }
    OnFrameActivated();
}

void MainWindow::CloseFrame(DocumentWindow* frame) {
    for (PageView* view : frame->findChildren<PageView*>()) view->EndAnalysis(!m_ending);
    frame->hide();
    m_mdiArea->removeSubWindow(frame);
    frame->deleteLater();
    OnFrameActivated();
    ShowWhenNoBoardIsLeft();
}

void MainWindow::DropBoardOf(PageView& view) {
    const Drawing& document = view.Document();
    const QList<DocumentWindow*> frames = FramesOf(document);
    if (frames.size() == 1 && document.PathName().isEmpty() && !document.IsModified() &&
        frames.constFirst()->findChildren<PageView*>().size() == 1) {
        CloseFrame(frames.constFirst());
        return;
    }
    view.CloseBoard();
    ShowWhenNoBoardIsLeft();
}

void MainWindow::ActivateWindowOf(PageView& view) {
    QWidget* holder = view.parentWidget();
    while (holder && !qobject_cast<DocumentWindow*>(holder)) holder = holder->parentWidget();
    if (holder) ActivateFrame(qobject_cast<DocumentWindow*>(holder));
}

// With the last board gone, this window is the only way left to the program.
void MainWindow::ShowWhenNoBoardIsLeft() {
    if (m_ending || isVisible()) return;
    for (DocumentWindow* frame : DocumentFrames()) {
        for (PageView* view : frame->findChildren<PageView*>()) {
            if (view->SignalWindow()) return;
        }
    }
    m_behindBoard = false;
    showMaximized();
}

// The last frame of a document closes the document.
bool MainWindow::CloseDocumentFrame(DocumentWindow* frame) {
    if (FramesOf(*frame->Document()).size() == 1 && !m_app.SaveModified(*frame->Document()))
        return false;
    CloseFrame(frame);
    return true;
}

bool MainWindow::RequestExit() {
    if (!m_app.SaveAllModified()) return false;
    End();
    return true;
}

void MainWindow::End() {
    m_ending = true;
    close();
}

void MainWindow::ArrangeIcons() {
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

void MainWindow::CascadeFrames() {
    m_mdiArea->cascadeSubWindows();
}

void MainWindow::TileFrames() {
    m_mdiArea->tileSubWindows();
}

void MainWindow::CloseAllDocuments() {
    const auto frames = DocumentFrames();
    for (DocumentWindow* frame : frames) CloseFrame(frame);
}

namespace {
// Text fields take every key they are given: typing is never a command.
bool TakesTyping(const QWidget& widget) {
    return widget.testAttribute(Qt::WA_InputMethodEnabled);
}
}  // namespace

bool MainWindow::ReachesAccelerators(const QWidget& widget) const {
    if (widget.window() == this) return true;
    // The menus of this window and of its views are windows of their own.
    return qobject_cast<const QMenu*>(&widget) && widget.parentWidget() &&
           widget.parentWidget()->window() == this;
}

// The accelerators reach every frame of this window, before the focused
// widget sees the key, as an accelerator table does: the first entry for a
// key wins, text fields take every key and an open menu keeps its keys.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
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

void MainWindow::HideBehindBoard() {
    m_behindBoard = true;
    hide();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_behindBoard || !isMinimized() ||
        DocumentFrames().isEmpty())
        return;
    // Hiding inside the state change confuses some window managers.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized()) hide();
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) m_app.OpenDocumentFile(url.toLocalFile());
    }
    event->acceptProposedAction();
}

}  // namespace quillmark
