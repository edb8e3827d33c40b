/*
 * Builds the frame around one chart view in a splitter and finds the view that commands should go
 * to. The frame holds a share in the document, while the view is given a plain reference to it.
 */
#include "split_frame.h"

#include <QSplitter>

#include "draw_doc.h"
#include "draw_view.h"

namespace quillmark {

namespace {
constexpr int kMinimumPane = 10;
}

CSplitFrame::CSplitFrame(std::shared_ptr<CDrawDoc> document, CPatternStores& stores,
                         QWidget* parent)
    : QMdiSubWindow(parent), m_document(std::move(document)) {
    // Closing destroys the frame rather than hiding it, so pointers to it end there.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_document->Title());
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    auto* view = new CDrawView(*m_document, stores, splitter);
    view->setMinimumSize(kMinimumPane, kMinimumPane);
    splitter->addWidget(view);
    setWidget(splitter);
    // Focus given to the frame passes on to the view.
    setFocusProxy(view);
}

CDrawView* CSplitFrame::ActiveView() const {
    const auto views = findChildren<CDrawView*>();
    for (CDrawView* view : views) {
        if (view->hasFocus()) return view;
    }
    // Without focus in any view, as when a menu or dialog has it, the first one stands in; null
    // only if there is none.
    return views.isEmpty() ? nullptr : views.constFirst();
}

}  // namespace quillmark
