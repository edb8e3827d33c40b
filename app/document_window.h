// A document window: a maximised window inside the main window whose client
// area is a dynamic splitter of up to 2 x 2 chart views of its document.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

class QSplitter;

namespace quillmark {

class Drawing;
class PageView;
class StoreRegistry;
class ToolState;

class DocumentWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    static constexpr int kMaxRows = 2;
    static constexpr int kMaxColumns = 2;

    DocumentWindow(std::shared_ptr<Drawing> document, StoreRegistry& stores, ToolState& tools,
                   QWidget* parent = nullptr);
    ~DocumentWindow() override;

    PageView* ActiveView() const;
    // The panes row by row.
    QList<PageView*> Views() const;
    int Rows() const;
    int Columns() const;
    const std::shared_ptr<Drawing>& Document() const { return m_document; }

    // Adds a row or a column of further views, each with its own initial
    // update; false at the limit.
    bool SplitRow();
    bool SplitColumn();
    // Moves the focus to the next or previous pane.
    void ActivateNextPane(bool forward);

Q_SIGNALS:
    // The close box or the system menu's Close: the main window decides,
    // asking about a modified document as File -> Close does.
    void closeRequested(quillmark::DocumentWindow* frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PageView* NewPane(QSplitter* row);
    // A pane dragged shut leaves the splitter, ending its views.
    void RemoveCollapsedPanes();

    std::shared_ptr<Drawing> m_document;
    StoreRegistry& m_stores;
    ToolState& m_tools;
    QSplitter* m_rows = nullptr;      // holds one horizontal splitter per row
    QPointer<PageView> m_activePane;  // the pane last made active
};

}  // namespace quillmark
