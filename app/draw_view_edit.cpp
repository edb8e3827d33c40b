// The view's drawing editor: its chosen objects, the tools' mouse events,
// the editing commands and their menu states, and the context menu.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <array>

#include "command_ids.h"
#include "draw_doc.h"
#include "draw_ole_obj.h"
#include "draw_tool.h"
#include "draw_view.h"
#include "main_frame.h"
#include "menu_layout.h"
#include "signalwindow/modal.h"
#include "split_frame.h"

namespace quillmark {

namespace {

// The order must follow ToolShape, because a command's position here is used as its shape number:
// DrawEllipse at index 4 is toolEllipse.
constexpr std::array kToolCommands{cmd::DrawSelect,    cmd::DrawLine,    cmd::DrawRect,
                                   cmd::DrawRoundRect, cmd::DrawEllipse, cmd::DrawPolygon};

// Gives -1 for a command that chooses no tool; 0 is a valid answer, the selection tool, so callers
// test for >= 0.
int ToolCommandShape(int command) {
    const auto found = std::find(kToolCommands.begin(), kToolCommands.end(), command);
    return found == kToolCommands.end() ? -1 : static_cast<int>(found - kToolCommands.begin());
}

bool ClipboardCanPaste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    return data->hasFormat(QString::fromLatin1(kDrawingClipFormat)) || CanCreatePictureFrom(*data);
}

}  // namespace

// This list and the cases of OnEditCommand must name the same commands, or one would be claimed
// here and then not carried out.
bool CDrawView::HandlesEditCommand(int command) const {
    if (ToolCommandShape(command) >= 0) return true;
    switch (command) {
        case cmd::CancelEdit:
        case cmd::EditClear:
        case cmd::EditCopy:
        case cmd::EditCut:
        case cmd::EditPaste:
        case cmd::EditSelectAll:
        case cmd::EditProperties:
        case cmd::OleInsertNew:
        case cmd::MoveToFront:
        case cmd::MoveToBack:
        case cmd::MoveForward:
        case cmd::MoveBack:
        case cmd::LineColor:
        case cmd::FillColor:
        case cmd::ShowObjects:
            return true;
        default:
            return false;
    }
}

bool CDrawView::IsCommandEnabled(int command) const {
    switch (command) {
        case cmd::EditClear:
        case cmd::EditCopy:
        case cmd::EditCut:
            return !m_chosenObjects.empty();
        case cmd::EditPaste:
            return ClipboardCanPaste();
        case cmd::EditSelectAll:
            return !m_document.m_objectList.empty();
        case cmd::EditProperties:
            // The properties are asked of the selection tool, so another current tool disables the
            // command even with one object chosen.
            return m_chosenObjects.size() == 1 && activeShape == toolSelect;
        case cmd::MoveToFront:
        case cmd::MoveToBack:
        case cmd::MoveForward:
        case cmd::MoveBack:
            return m_chosenObjects.size() == 1;
        default:
            // Commands without a condition of their own, such as the colours and the tools, are
            // enabled whenever the view handles them, even with nothing chosen.
            return HandlesCommand(command);
    }
}

bool CDrawView::IsCommandChecked(int command) const {
    if (const int shape = ToolCommandShape(command); shape >= 0) return activeShape == shape;
    if (command == cmd::ShowObjects) return showEmbedded;
    return command == cmd::ViewGrid && m_showGrid;
}

bool CDrawView::OnEditCommand(int command) {
    if (const int shape = ToolCommandShape(command); shape >= 0) {
        activeShape = shape;
        return true;
    }
    switch (command) {
        case cmd::CancelEdit:
            OnCancelEdit();
            return true;
        case cmd::EditClear:
            OnDelete();
            return true;
        case cmd::EditCopy:
            OnCopy();
            return true;
        case cmd::EditCut:
            // Copying comes first because OnDelete destroys the objects.
            OnCopy();
            OnDelete();
            return true;
        case cmd::EditPaste:
            OnPaste();
            return true;
        case cmd::EditSelectAll:
            OnSelectAll();
            return true;
        case cmd::EditProperties:
            if (CDrawTool* tool = ToolFor(toolSelect)) tool->PropertiesAsked(*this);
            return true;
        case cmd::OleInsertNew:
            OnInsertObject();
            return true;
        case cmd::MoveToFront:
        case cmd::MoveToBack:
        case cmd::MoveForward:
        case cmd::MoveBack:
            Restack(command);
            return true;
        case cmd::LineColor:
        case cmd::FillColor:
            ApplyColour(command);
            return true;
        case cmd::ShowObjects:
            showEmbedded = !showEmbedded;
            // A null sender leaves no view out, and the hint limits each view's repaint to the
            // areas of its embedded objects.
            m_document.UpdateAllViews(nullptr, hintRepaintEmbedded);
            return true;
        default:
            return false;
    }
}

// Without `add` the old selection is replaced, so a null object simply clears it. An object
// already chosen is not entered twice, which lets OnSelectAll offer the whole list.
void CDrawView::ChooseObject(CDrawObj* object, bool add) {
    if (!add) {
        // The repaint must precede the clear: RepaintObjectArea adds the margin for the handles
        // only while an object is still chosen.
        OnUpdate(hintRepaintSelection, nullptr);
        m_chosenObjects.clear();
    }
    if (!object || IsChosen(object)) return;
    m_chosenObjects.push_back(object);
    RepaintObjectArea(object);
}

void CDrawView::DropFromSelection(CDrawObj* object) {
    if (!IsChosen(object)) return;
    // Repainted while still chosen, so that the area takes in the handles about to vanish.
    RepaintObjectArea(object);
    std::erase(m_chosenObjects, object);
}

// Compares the pointer without following it and asks for no repaint.
void CDrawView::ForgetObject(const CDrawObj* object) {
    std::erase(m_chosenObjects, object);
}

bool CDrawView::IsChosen(const CDrawObj* object) const {
    return std::find(m_chosenObjects.begin(), m_chosenObjects.end(), object) !=
           m_chosenObjects.end();
}

void CDrawView::RepaintObjectArea(const CDrawObj* object) {
    QRect area = DocToClient(NormalizedBounds(object->m_bounds));
    // Handles reach past the bounds. With the extra unit added below, a chosen object's area grows
    // by 5 at the left and bottom and by 6 at the top and right; an unchosen one grows by 1 on
    // each side.
    if (m_viewActive && IsChosen(object)) area.adjust(-4, -5, 5, 4);  // the handles
    viewport()->update(area.adjusted(-1, -1, 1, 1));
}

void CDrawView::OnUpdate(UpdateHint hint, const CDrawObj* object,
                         const std::vector<CDrawObj*>* objects) {
    switch (hint) {
        case hintRepaintObject:
            if (object) RepaintObjectArea(object);
            return;
        case hintRepaintSelection:
            // Without a list from the sender the view repaints its own selection.
            for (const CDrawObj* each : objects ? *objects : m_chosenObjects)
                RepaintObjectArea(each);
            return;
        case hintForgetSelection: {
            if (!objects) return;
            // The list may be this view's own m_chosenObjects, as it is when OnDelete runs here.
            // Dropping entries would then erase from the vector being walked, so the own view only
            // repaints and OnDelete clears the list at the end.
            const bool own = objects == &m_chosenObjects;
            for (const CDrawObj* each : *objects) {
                RepaintObjectArea(each);
                if (!own) DropFromSelection(const_cast<CDrawObj*>(each));
            }
            return;
        }
        case hintRepaintEmbedded:
            for (const auto& each : m_document.m_objectList) {
                if (dynamic_cast<const CDrawOleObj*>(each.get())) RepaintObjectArea(each.get());
            }
            return;
        default:
            viewport()->update();
            return;
    }
}

void CDrawView::OnActivateView(bool active) {
    if (active == m_viewActive) return;
    // The flag is raised before the repaint but lowered after it, so m_viewActive is true both
    // times and the area includes the handles. Painting itself happens later, with the new state.
    if (active) m_viewActive = true;
    OnUpdate(hintRepaintSelection, nullptr);  // the handles appear or vanish
    m_viewActive = active;
}

void CDrawView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    OnActivateView(true);
}

// The view stays active while a dialog or menu of its own has the focus;
// another view taking it ends that.
void CDrawView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (auto* next = qobject_cast<CDrawView*>(QApplication::focusWidget()); next && next != this)
        OnActivateView(false);
}

void CDrawView::OnDelete() {
    // The views are told while the objects still exist, since repainting reads their bounds and
    // the other views must drop their pointers before the objects go.
    m_document.UpdateAllViews(nullptr, hintForgetSelection, nullptr, &m_chosenObjects);
    OnUpdate(hintRepaintSelection, nullptr);
    // The loop walks a copy, so it stays valid if removing an object takes it out of
    // m_chosenObjects through ForgetObject.
    const std::vector<CDrawObj*> chosen = m_chosenObjects;
    for (CDrawObj* object : chosen) m_document.RemoveObject(object);  // destroyed here
    m_chosenObjects.clear();
}

void CDrawView::OnSelectAll() {
    for (const auto& object : m_document.m_objectList) ChooseObject(object.get(), true);
}

// Restacking changes what the file holds, so the document is modified.
void CDrawView::Restack(int command) {
    if (m_chosenObjects.empty()) return;
    CDrawObj* object = m_chosenObjects.front();
    // The end of the list is the front of the drawing. Moving an entry leaves the object itself in
    // place, so `object` stays good for the repaint below.
    auto& list = m_document.m_objectList;
    const int at = m_document.IndexOf(object);
    if (at < 0) return;
    const auto here = list.begin() + at;
    switch (command) {
        case cmd::MoveToFront:
            // Moves one entry to the end and keeps the order of the rest: B in A B C D gives A C D
            // B.
            std::rotate(here, here + 1, list.end());
            break;
        case cmd::MoveToBack:
            // The mirror of the case above: C in A B C D gives C A B D.
            std::rotate(list.begin(), here, here + 1);
            break;
        case cmd::MoveForward:
            // Already in front: leaving here keeps the document from being marked modified, as the
            // return for the backmost object does below.
            if (here + 1 == list.end()) return;
            std::iter_swap(here, here + 1);
            break;
        default:
            if (here == list.begin()) return;
            std::iter_swap(here, here - 1);
            break;
    }
    RepaintObjectArea(object);
    m_document.SetModifiedFlag();
}

// The dialog opens on black whatever colours the objects have; cancelling it changes nothing, and
// one choice goes to the whole selection.
void CDrawView::ApplyColour(int command) {
    QColorDialog dialog(QColor(Qt::black));
    if (RunModal(dialog) != QDialog::Accepted) return;
    const QColor colour = dialog.selectedColor();
    for (CDrawObj* object : m_chosenObjects) {
        if (command == cmd::LineColor)
            object->ApplyLineColour(colour);
        else
            object->ApplyFillColour(colour);
    }
}

void CDrawView::OnCancelEdit() {
    viewport()->releaseMouse();
    if (CDrawTool* tool = ToolFor(activeShape)) tool->Cancelled();
    // Set here as well, so the selection tool becomes current even if no tool serves the active
    // shape.
    activeShape = toolSelect;
}

void CDrawView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_viewActive || event->button() != Qt::LeftButton) return;
    if (CDrawTool* tool = ToolFor(activeShape))
        tool->ButtonReleased(*this, event->modifiers(), event->position().toPoint());
}

// The view tracks the mouse with no button held, so a tool gets plain movement too and can set the
// cursor.
void CDrawView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_viewActive) return;
    if (CDrawTool* tool = ToolFor(activeShape))
        tool->PointerMoved(*this, event->modifiers(), event->position().toPoint());
}

// The press of a double-click went to the chart; the double-click itself
// goes to the tool.
void CDrawView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_viewActive || event->button() != Qt::LeftButton) return;
    if (CDrawTool* tool = ToolFor(activeShape))
        tool->DoubleClicked(*this, event->modifiers(), event->position().toPoint());
}

void CDrawView::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(event->globalPos());
}

void CDrawView::ShowContextMenu(QPoint global) {
    auto* frame = qobject_cast<CMainFrame*>(window());
    QWidget* documentFrame = parentWidget();
    while (documentFrame && !qobject_cast<CSplitFrame*>(documentFrame))
        documentFrame = documentFrame->parentWidget();
    // The clicked document's frame is made active first, because the menu's states and commands go
    // through the main frame.
    if (frame && documentFrame) frame->ActivateFrame(qobject_cast<CSplitFrame*>(documentFrame));
    CDrawObj* object = m_document.FrontObjectAt(ClientToDoc(viewport()->mapFromGlobal(global)));
    if (!object) return;
    // A click on a chosen object keeps the whole selection, so the menu can act on several; a
    // click on another object selects that one alone.
    if (!IsChosen(object)) ChooseObject(object, false);
    // repaint() draws at once rather than on the next event, so the new handles show before the
    // menu opens.
    viewport()->repaint();
    if (m_contextMenu) m_contextMenu->close();
    m_contextMenu = new QMenu(this);
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself when closed.
    m_contextMenu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : ContextMenuLayout()) {
        if (item.command == 0) {
            m_contextMenu->addSeparator();
            continue;
        }
        QAction* action = m_contextMenu->addAction(QString::fromUtf8(item.text));
        action->setData(item.command);
        // States are worked out once, as the menu is built. Without a main frame the view answers
        // for itself, here and when the item is triggered.
        action->setEnabled(frame ? frame->IsCommandEnabled(item.command)
                                 : IsCommandEnabled(item.command));
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, frame, command] {
            if (frame)
                frame->DispatchCommand(command);
            else
                OnCommand(command);
        });
    }
    m_contextMenu->popup(global);
}

}  // namespace quillmark
