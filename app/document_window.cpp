/*
 * Shows one drawing in a frame that can be split into a grid of panes. A vertical splitter holds
 * the rows, each row is a horizontal splitter, and the panes in it are views of the same document
 * with the same tools. There is no separate list of panes: counts, order and the active view are
 * read from the splitters whenever needed. Splitting adds a whole row or column, and dragging one
 * to size zero removes it, so that each row keeps the same number of panes.
 */
#include "document_window.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>

#include "alerts_link.h"
#include "drawing/drawing.h"
#include "view/page_view.h"

namespace quillmark {

namespace {
// In pixels. A splitter does not squeeze a pane below this but snaps it to size 0, which
// RemoveCollapsedPanes takes as the wish to close it.
constexpr int kMinimumPane = 10;

// Null for an index out of range, since the cast passes a null widget through.
QSplitter* RowAt(QSplitter* rows, int index) {
    return qobject_cast<QSplitter*>(rows->widget(index));
}
}  // namespace

DocumentWindow::DocumentWindow(std::shared_ptr<Drawing> document, StoreRegistry& stores,
                               ToolState& tools, QWidget* parent)
    : QMdiSubWindow(parent), m_document(std::move(document)), m_stores(stores), m_tools(tools) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_document->Title());
    m_rows = new QSplitter(Qt::Vertical, this);
    connect(m_rows, &QSplitter::splitterMoved, this, &DocumentWindow::RemoveCollapsedPanes);
    auto* row = new QSplitter(Qt::Horizontal, m_rows);
    connect(row, &QSplitter::splitterMoved, this, &DocumentWindow::RemoveCollapsedPanes);
    m_rows->addWidget(row);
    setWidget(m_rows);
    setFocusProxy(NewPane(row));
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open. Whoever receives the signal decides whether it may
    // go, so there is still time to ask about unsaved changes.
    event->ignore();
    Q_EMIT closeRequested(this);
}

// The views go first: they tell the document they leave, and the frame may
// hold the last reference to it.
DocumentWindow::~DocumentWindow() {
    // Left to the base class, the panes would be deleted only after m_document had been released.
    delete m_rows;
}

PageView* DocumentWindow::NewPane(QSplitter* row) {
    auto* view = new PageView(*m_document, m_stores, m_tools, row);
    // The link is looked up once, when the pane is made, and may be null.
    if (AlertsLink* alerts = AlertsLink::Current())
        connect(view, &PageView::boardOpened, alerts, &AlertsLink::Attach);
    view->setMinimumSize(kMinimumPane, kMinimumPane);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The split boxes at the ends of the scroll bars.
    auto box = [view](const QString& tip) {
        auto* button = new QToolButton(view);
        button->setToolTip(tip);
        button->setFixedSize(view->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                             view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        return button;
    };
    QToolButton* rowBox = box(tr("Split into rows"));
    QToolButton* columnBox = box(tr("Split into columns"));
    view->addScrollBarWidget(rowBox, Qt::AlignTop);
    view->addScrollBarWidget(columnBox, Qt::AlignLeft);
    // The boxes sit in one pane but are connected to the frame, so a click in any pane splits the
    // whole grid. At the limit the slot returns false and nothing happens.
    connect(rowBox, &QToolButton::clicked, this, &DocumentWindow::SplitRow);
    connect(columnBox, &QToolButton::clicked, this, &DocumentWindow::SplitColumn);
    row->addWidget(view);
    return view;
}

// Lists the panes row by row, each from left to right; ActivateNextPane walks in this order.
QList<PageView*> DocumentWindow::Views() const {
    QList<PageView*> views;
    for (int r = 0; r < m_rows->count(); ++r) {
        const QSplitter* row = RowAt(m_rows, r);
        for (int c = 0; row && c < row->count(); ++c) {
            if (auto* view = qobject_cast<PageView*>(row->widget(c))) views.append(view);
        }
    }
    return views;
}

int DocumentWindow::Rows() const {
    return m_rows->count();
}

// The first row speaks for all of them, which holds as long as the panes form a full grid.
int DocumentWindow::Columns() const {
    const QSplitter* row = RowAt(m_rows, 0);
    return row ? row->count() : 0;
}

// The focused pane; while the frame is hidden, the one last made active.
PageView* DocumentWindow::ActiveView() const {
    const auto views = Views();
    for (PageView* view : views) {
        if (view->hasFocus()) return view;
    }
    // A removed pane may live on until its deferred deletion, but Views() no longer lists it, so
    // it is not returned here.
    if (m_activePane && views.contains(m_activePane.data())) return m_activePane;
    return views.isEmpty() ? nullptr : views.constFirst();
}

bool DocumentWindow::SplitRow() {
    if (Rows() >= kMaxRows) return false;
    auto* row = new QSplitter(Qt::Horizontal, m_rows);
    connect(row, &QSplitter::splitterMoved, this, &DocumentWindow::RemoveCollapsedPanes);
    m_rows->addWidget(row);
    // Columns() counts the first row, so the new row does not disturb the limit: with two columns
    // it gets two panes.
    for (int c = 0; c < Columns(); ++c) NewPane(row)->OnInitialUpdate();
    return true;
}

bool DocumentWindow::SplitColumn() {
    if (Columns() >= kMaxColumns) return false;
    for (int r = 0; r < Rows(); ++r) NewPane(RowAt(m_rows, r))->OnInitialUpdate();
    return true;
}

void DocumentWindow::ActivateNextPane(bool forward) {
    const auto views = Views();
    if (views.isEmpty()) return;
    const int at = static_cast<int>(views.indexOf(ActiveView()));
    const int count = static_cast<int>(views.size());
    // Going back adds count - 1 instead of taking 1 away, so the index never turns negative: of
    // four panes, back from 0 gives 3 % 4 = 3, and forward from 3 gives 4 % 4 = 0.
    m_activePane = views[(at + (forward ? 1 : count - 1)) % count];
    m_activePane->setFocus();
}

void DocumentWindow::RemoveCollapsedPanes() {
    auto end = [](QWidget* widget) {
        for (PageView* view : widget->findChildren<PageView*>()) view->EndAnalysis(true);
        widget->hide();
        // Taking the widget out of its splitter makes Rows() and Columns() right at once. The
        // deletion waits for the event loop, because this runs inside a signal of one of the
        // splitters.
        widget->setParent(nullptr);
        widget->deleteLater();
    };
    // The first pane always stays.
    const QList<int> heights = m_rows->sizes();
    // Goes from the last row to the first, so a removal does not shift the indexes of `heights`
    // still to be looked at.
    for (int r = static_cast<int>(heights.size()) - 1; r >= 0 && Rows() > 1; --r) {
        if (heights[r] == 0) end(m_rows->widget(r));
    }
    // A column closes in every row, so the panes stay a grid.
    for (int c = Columns() - 1; c >= 1; --c) {
        // A drag changes the widths of one row only, so one collapsed pane is enough to close its
        // column: width 0 at column 1 of the second row also removes column 1 of the first.
        bool collapsed = false;
        for (int r = 0; r < Rows(); ++r) {
            const QList<int> widths = RowAt(m_rows, r)->sizes();
            collapsed = collapsed || (c < widths.size() && widths[c] == 0);
        }
        if (!collapsed) continue;
        for (int r = 0; r < Rows(); ++r) {
            QSplitter* row = RowAt(m_rows, r);
            if (c < row->count()) end(row->widget(c));
        }
    }
}

}  // namespace quillmark
