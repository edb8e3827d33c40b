// The chart view: a scroll view of the drawing document that shows the chart
// of its session, whose signal window it creates.
#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <memory>
#include <vector>

#include "board/signal_board_window.h"
#include "board_link.h"
#include "chart/chart_layer.h"
#include "drawing/drawing.h"
#include "engine/signal_engine.h"
#include "session/chart_session.h"

class QMimeData;

namespace quillmark {

class PictureObject;
class CellReversalDialog;
class PageViewHost;
class ToolState;

class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    PageView(Drawing& document, StoreRegistry& stores, ToolState& tools, QWidget* parent = nullptr);
    ~PageView() override;

    // Lays out the chart from the page and creates and shows the signal window.
    void OnInitialUpdate();

    // The view's commands, which the command table runs on the active view.
    void OnDelete();
    // Copies the chosen objects and takes them out, as one edit "Cut".
    void OnCut();
    void OnCopy();
    void OnPaste();
    bool CanPaste() const;
    void OnSelectAll();
    void OnProperties();
    void OnInsertObject();
    void OnCancelEdit();
    // Moves the first chosen object in the stacking order.
    void Restack(StackMove move);
    // The line or fill colour of every chosen object, from the colour dialog.
    void ApplyColour(int command);
    void ChoosePaperColour();
    void OnToggleGrid();
    void OnToggleEmbedded();
    void OnStepRight();
    void OnStepLeft();
    void OnReplayRun();
    void OnChartUp();
    void OnChartDown();
    void OnToggleCellSize();
    void OnLoadSignal();
    // F12: one more property dialog; earlier ones stay as they are.
    void OpenPropertyDialog();
    void OnHistorySave();
    void OnHistoryOpen();
    // The current drawing tool, shared with every other view.
    ToolState& Tools() const { return m_tools; }

    // The drawing editor: this view's chosen objects, in order of choosing.
    // Without `add` the others are given up first.
    void ChooseObject(PageObject* object, bool add);
    void DropFromSelection(PageObject* object);
    // Gives the object up without repainting: it is leaving the document.
    void ForgetObject(const PageObject* object);
    bool IsChosen(const PageObject* object) const;
    // Repaints the object's area, with room for its handles.
    void RepaintObjectArea(const PageObject* object);
    // Repaints the areas of the chosen objects.
    void RepaintSelection();
    // The properties of the single chosen object (a double-click on it too).
    void ShowChosenProperties();
    // The view became the active view or stopped being it.
    void OnActivateView(bool active);
    // A picture from the data, placed with its natural size downwards from
    // the client point and chosen; the "Failed to create object." warning when
    // the data holds none. It arrives as one edit of the name given.
    bool EmbedFromData(const QMimeData& data, QPoint client,
                       const QString& editName = QCoreApplication::translate("PageView", "Paste"));
    // Takes the chosen objects out as one edit of the name given.
    void RemoveChosen(const QString& editName);
    // Opens the menu of drawing objects at the screen point, if an object
    // lies there.
    void ShowContextMenu(QPoint global);
    QMenu* ContextMenu() const { return m_contextMenu; }
    std::vector<PageObject*> m_chosenObjects;  // not owned
    bool m_viewActive = false;
    // The drag over the view: whether its data makes a picture, the
    // picture's size and grip in pixels, and the drop rectangle shown.
    bool m_dropAllowed = false;
    QSize m_dropSize;
    QPoint m_dropGrip;
    QPoint m_dropCorner;
    Qt::DropAction m_dropFeedback = Qt::IgnoreAction;
    // The scroll size from the document's page size; repaints every view.
    void SetPageSize();

    // Writes the learned patterns to the signal files of the settings in force.
    void SaveSignalFiles() { m_session.SaveSignalFiles(); }
    // The view's end: stops the analysis, saves the signal files and lets
    // its signal window go. Runs once; the destructor runs it if nobody did,
    // as the program ends. `byUser`: the user closed the view.
    void EndAnalysis(bool byUser = false);
    // Lets the signal window go while the view stays.
    void CloseBoard();
    // A price file to open instead of asking for one when the window first
    // paints; with `savedSettings` a saved settings file stands for the dialog.
    void PresetPriceFile(const QString& path, bool savedSettings);
    // A history whose chart the instrument continues once its settings are
    // confirmed.
    void ContinueHistory(const QString& path) { m_session.OpenHistoryAtStart(path.toStdString()); }

    ChartSession& Session() { return m_session; }

    // Page units of the document to pixels of the viewport, at the scroll position.
    QTransform PageTransform() const;
    // Pixels of the viewport for one page unit, across and up.
    QSizeF PixelsPerUnit() const;
    QSize ScrollSize() const { return m_scrollSize; }
    // Viewport pixels to page units and back; a rectangle comes back normalised.
    QPoint ClientToDoc(QPoint point) const;
    QRect ClientToDoc(const QRect& rect) const;
    QPoint DocToClient(QPoint point) const;
    QRect DocToClient(const QRect& rect) const;

    // Paints the page: paper, chart (unless printing) and objects, in page units.
    void OnDraw(QPainter& painter, bool printing);
    bool m_showGrid = true;  // the chart layer is drawn
    bool m_musicOn = false;

    Drawing& Document() const { return m_document; }
    SignalBoardWindow* SignalWindow() const { return m_signalWindow; }
    bool AnalysisTimerActive() const { return m_session.AnalysisTimerActive(); }
    // The property dialogs still open.
    const std::vector<std::unique_ptr<CellReversalDialog>>& PropertyDialogs() const {
        return m_propDialogs;
    }

    SignalEngine& Engine() { return m_session.Engine(); }

public Q_SLOTS:
    // What the signal window asks of its chart.
    // The window showed itself: the main window steps back behind it.
    void OnBoardShown();
    // The price file from the file dialog, unless one was given.
    void PromptForPriceFile();
    // Exit: the program ends, asking about modified drawings first.
    void OnBoardExit();
    // Shows the main window with the chart, maximised and in front.
    void ShowChart();
    // The settings of the start were cancelled: no board stays empty for it.
    void OnSettingsDeclined();

Q_SIGNALS:
    // The view's signal window is up, with the session it reports; the
    // program's alerts take its events and its caption from here.
    void boardOpened(ChartSession& session, SignalBoardWindow* board);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The main window that shows the view; none when it shows on its own.
    PageViewHost* Host() const;
    std::unique_ptr<PictureObject> NewPictureObject() const;
    // The drop rectangle's size and grip for dragged data.
    void ReadDropGeometry(const QMimeData& data);
    Qt::DropAction DragOver(Qt::KeyboardModifiers keys, QPoint client);
    void EndDropFeedback();
    QRect DropRect() const { return QRect(m_dropCorner, m_dropSize); }
    void UpdateScrollRanges();
    void ToggleMusic(QPoint client);
    void DrawChartLayer(QPainter& painter);
    // The history's main file from the file dialog, the start directory made
    // current again afterwards; empty when cancelled.
    QString AskForHistoryFile(const char* title);
    // The folder of the chart's files, for the engine and the signal window.
    void UseStartDir(const QString& dir);

    Drawing& m_document;
    ToolState& m_tools;
    ChartSession m_session;
    ChartLayer m_chartLayer;
    QPointer<SignalBoardWindow> m_signalWindow;
    BoardLink m_board;
    QString m_presetPriceFile;
    QSize m_scrollSize;
    bool m_ended = false;
    std::vector<std::unique_ptr<CellReversalDialog>> m_propDialogs;
    QPointer<QMenu> m_contextMenu;
};

// The clipboard's type of drawing objects, the same in every run.
inline constexpr const char* kDrawingClipFormat = "application/x-quillmark-drawing-objects";

}  // namespace quillmark
