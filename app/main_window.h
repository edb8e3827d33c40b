// The main window "Server": the window of the documents, its menus and the
// accelerators that reach every frame. It has no toolbar and no status bar.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <memory>
#include <vector>

#include "commands/menu_layout.h"
#include "view/page_view_host.h"

class QMdiArea;
class QMdiSubWindow;

namespace quillmark {

class Application;
class Drawing;
class CommandActions;
class PageView;
class DocumentWindow;

// Whether the desktop's mail client (xdg-email) can be started.
bool MailClientAvailable();

class MainWindow : public QMainWindow, public PageViewHost {
    Q_OBJECT

public:
    explicit MainWindow(Application& app);
    ~MainWindow() override;

    void AddDocumentFrame(DocumentWindow* frame);
    QList<DocumentWindow*> DocumentFrames() const;
    QList<DocumentWindow*> FramesOf(const Drawing& document) const;
    void ActivateFrame(DocumentWindow* frame);
    // Titles the frames of a document after it: "name", or "name:1", "name:2".
    void RetitleFrames(const Drawing& document);
    DocumentWindow* ActiveFrame() const;
    PageView* ActiveView() const;

    // The action of a command of the command table; none for another number.
    // The menus, the accelerators and the views' context menus use these.
    QAction* Action(int command) const override;
    // Brings every action's enabled and checked state up to date.
    void UpdateActions() override;
    // Runs a command as its menu item does, if it is enabled; false if not.
    bool TriggerCommand(int command);

    // Ends the views of a document window (saving what they learned) and
    // removes it; the frame itself is deleted from the event loop, since
    // the request may come from inside one of its views.
    void CloseFrame(DocumentWindow* frame);
    // Closes a frame as File -> Close does: the last frame of a modified
    // document asks first; false when the user cancelled.
    bool CloseDocumentFrame(DocumentWindow* frame);
    // Ends the program as its Exit does, after asking about every modified
    // drawing; false, and nothing happens, when the user cancels.
    bool RequestExit() override;
    // Ends the program without asking (the questions were asked, or nobody
    // can answer them).
    void End();
    // Closes every document window.
    void CloseAllDocuments();
    // A view's board goes; its frame goes too when it holds nothing else
    // (a new drawing with no other view).
    void DropBoardOf(PageView& view) override;
    void ActivateWindowOf(PageView& view) override;

    // Hides the frame once the signal board has shown itself; from then on
    // closing or minimising the frame hides it again instead of ending.
    void HideBehindBoard() override;

    // Lines the minimised frames up along the bottom of the frame area.
    void ArrangeIcons();
    void CascadeFrames();
    void TileFrames();

    // The menus in force: the document menus while a document is active, else
    // the main menus.
    const std::vector<QMenu*>& CurrentMenus() const;

Q_SIGNALS:
    void ended();  // the frame was closed: the program ends

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::vector<QMenu*> BuildMenus(const MenuLayout& layout);
    void UpdateRecentFileItems(QMenu* menu);
    void OnFrameActivated();
    void ShowWhenNoBoardIsLeft();
    // Whether a key event sent to the widget is one for this window's accelerators.
    bool ReachesAccelerators(const QWidget& widget) const;

    Application& m_app;
    QMdiArea* m_mdiArea = nullptr;
    CommandActions* m_actions = nullptr;
    std::vector<QMenu*> m_mainMenus;      // while no document is active
    std::vector<QMenu*> m_documentMenus;  // while a document is active
    const std::vector<QMenu*>* m_currentMenus = nullptr;
    bool m_behindBoard = false;
    bool m_ending = false;  // the frame is closing: its documents go with it
};

}  // namespace quillmark
