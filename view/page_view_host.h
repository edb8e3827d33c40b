// What a page view asks of the window that shows it, the main window, which
// the view knows only as this. A view in a window of its own (as the tests'
// and the previews' are) has no host and acts on that window.
#pragma once

class QAction;

namespace quillmark {

class PageView;

class PageViewHost {
public:
    virtual ~PageViewHost() = default;

    // The view's signal board has shown itself.
    virtual void HideBehindBoard() = 0;
    // The board asks to end the program; false when the user stays.
    virtual bool RequestExit() = 0;
    // The settings of the start were declined: the view's board goes.
    virtual void DropBoardOf(PageView& view) = 0;
    // Makes the document window that holds the view the active one.
    virtual void ActivateWindowOf(PageView& view) = 0;
    // The commands' actions, for the view's context menu.
    virtual void UpdateActions() = 0;
    virtual QAction* Action(int command) const = 0;
};

}  // namespace quillmark
