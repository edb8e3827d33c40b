// The view's drawing editor: its chosen objects, the tools' mouse events,
// the editing commands and their menu states, and the context menu.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "commands/command_ids.h"
#include "commands/menu_layout.h"
#include "drawing/drawing.h"
#include "drawing/edit_commands.h"
#include "drawing/picture_object.h"
#include "drawing_tool.h"
#include "object_properties.h"
#include "page_view.h"
#include "page_view_host.h"
#include "widgets/modal.h"

namespace quillmark {

namespace {

// Accepts the same two kinds of data as OnPaste(), but looks only at whether the drawing format is
// present. Decoding waits for the paste, which can therefore still end in a message.
bool ClipboardCanPaste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    return data->hasFormat(QString::fromLatin1(kDrawingClipFormat)) || CanCreatePictureFrom(*data);
}

}  // namespace

bool PageView::CanPaste() const {
    return ClipboardCanPaste();
}

void PageView::OnProperties() {
    // Goes to the selection tool whichever tool is current.
    if (DrawingTool* tool = ToolFor(toolSelect)) tool->PropertiesAsked(*this);
}

void PageView::OnToggleEmbedded() {
    showEmbedded = !showEmbedded;
    m_document.RepaintPictures();
}

// Without add the choice is emptied first, so a null object simply clears it; with add, null does
// nothing. An object already chosen is not entered twice. New ones go to the end, which leaves the
// first chosen at the front, where Restack() takes it.
void PageView::ChooseObject(PageObject* object, bool add) {
    if (!add) {
        RepaintSelection();
        m_chosenObjects.clear();
    }
    if (!object || IsChosen(object)) return;
    m_chosenObjects.push_back(object);
    RepaintObjectArea(object);
}

void PageView::DropFromSelection(PageObject* object) {
    if (!IsChosen(object)) return;
    // Repainted while still chosen, so that the area includes the handles that are about to
    // vanish.
    RepaintObjectArea(object);
    std::erase(m_chosenObjects, object);
}

// Only compares pointers and repaints nothing, so the object itself is not touched.
void PageView::ForgetObject(const PageObject* object) {
    std::erase(m_chosenObjects, object);
}

bool PageView::IsChosen(const PageObject* object) const {
    return std::find(m_chosenObjects.begin(), m_chosenObjects.end(), object) !=
           m_chosenObjects.end();
}

void PageView::RepaintObjectArea(const PageObject* object) {
    QRect area = DocToClient(NormalizedBounds(object->m_bounds));
    // For client edges 100, 100, 200, 200 the handles and the final margin of one pixel give 95,
    // 94, 206, 205; without handles it is 99, 99, 201, 201.
    if (m_viewActive && IsChosen(object)) area.adjust(-4, -5, 5, 4);  // the handles
    viewport()->update(area.adjusted(-1, -1, 1, 1));
}

void PageView::RepaintSelection() {
    for (const PageObject* each : m_chosenObjects) RepaintObjectArea(each);
}

void PageView::ShowChosenProperties() {
    // With none or several chosen there is no single object to show, and nothing happens.
    if (m_chosenObjects.size() == 1) ShowObjectProperties(*m_chosenObjects.front(), this);
}

void PageView::OnActivateView(bool active) {
    if (active == m_viewActive) return;
    // The flag has to be true during RepaintSelection() in both directions, or the handles' area
    // would be left out. When the view goes inactive it is cleared only afterwards; update()
    // merely schedules the painting, which then sees the new state.
    if (active) m_viewActive = true;
    RepaintSelection();  // the handles appear or vanish
    m_viewActive = active;
}

void PageView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    OnActivateView(true);
}

// The view stays active while a dialog or menu of its own has the focus;
// another view taking it ends that.
void PageView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // With the focus on no widget, or on one that is not a page view, next is null and the view
    // stays active.
    if (auto* next = qobject_cast<PageView*>(QApplication::focusWidget()); next && next != this)
        OnActivateView(false);
}

void PageView::OnDelete() {
    RemoveChosen(QCoreApplication::translate("PageView", "Delete"));
}

void PageView::OnCut() {
    // Copying has to come first, since RemoveChosen() empties the choice.
    OnCopy();
    RemoveChosen(QCoreApplication::translate("PageView", "Cut"));
}

void PageView::RemoveChosen(const QString& editName) {
    if (m_chosenObjects.empty()) return;
    // Every view repaints each object's area and forgets it as it goes; the
    // edit keeps the objects for its undo.
    const std::vector<PageObject*> chosen = m_chosenObjects;
    // The command gets the copy, as m_chosenObjects shrinks while the views forget the objects.
    m_document.Push(std::make_unique<RemoveObjectsCommand>(m_document, editName, chosen));
    m_chosenObjects.clear();
}

void PageView::OnSelectAll() {
    // Adding keeps objects already chosen in their places; the rest follow in document order.
    for (const auto& object : m_document.Objects()) ChooseObject(object.get(), true);
}

void PageView::Restack(StackMove move) {
    if (m_chosenObjects.empty()) return;
    // Only the first chosen object moves, however many are chosen.
    PageObject* object = m_chosenObjects.front();
    // An object already at that end makes no edit.
    const int at = m_document.IndexOf(object);
    const bool toFront = move == StackMove::ToFront || move == StackMove::Forward;
    // The last index is the front. Of five objects, the one at 4 cannot go further forward nor the
    // one at 0 further back; one at 2 can go either way.
    if (at == (toFront ? static_cast<int>(m_document.Objects().size()) - 1 : 0)) return;
    const auto name = [move] {
        switch (move) {
            case StackMove::ToFront:
                return QCoreApplication::translate("PageView", "Move To Front");
            case StackMove::ToBack:
                return QCoreApplication::translate("PageView", "Move To Back");
            case StackMove::Forward:
                return QCoreApplication::translate("PageView", "Move Forward");
            case StackMove::Back:
                break;
        }
        return QCoreApplication::translate("PageView", "Move Back");
    };
    m_document.Push(std::make_unique<RestackCommand>(m_document, name(), object, move));
    RepaintObjectArea(object);
}

void PageView::ApplyColour(int command) {
    QColorDialog dialog(QColor(Qt::black));
    if (RunModal(dialog) != QDialog::Accepted) return;
    if (m_chosenObjects.empty()) return;
    // Every command other than LineColor is taken as the fill.
    const bool line = command == cmd::LineColor;
    m_document.Push(std::make_unique<ObjectLookCommand>(
        m_document,
        line ? QCoreApplication::translate("PageView", "Line Color")
             : QCoreApplication::translate("PageView", "Fill Color"),
        m_chosenObjects,
        line ? ObjectLookCommand::Change::LineColour : ObjectLookCommand::Change::FillColour,
        dialog.selectedColor()));
}

void PageView::OnCancelEdit() {
    viewport()->releaseMouse();
    // The tool is told before the selection tool takes over, since afterwards Current() would no
    // longer find it.
    if (DrawingTool* tool = ToolFor(m_tools.Current())) tool->Cancelled(*this);
    m_tools.Select(toolSelect);
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_viewActive || event->button() != Qt::LeftButton) return;
    if (DrawingTool* tool = ToolFor(m_tools.Current()))
        tool->ButtonReleased(*this, event->modifiers(), event->position().toPoint());
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    // Unlike a release or a double-click, a move is passed on whatever button is held.
    if (!m_viewActive) return;
    if (DrawingTool* tool = ToolFor(m_tools.Current()))
        tool->PointerMoved(*this, event->modifiers(), event->position().toPoint());
}

// The press of a double-click went to the chart; the double-click itself
// goes to the tool.
void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_viewActive || event->button() != Qt::LeftButton) return;
    if (DrawingTool* tool = ToolFor(m_tools.Current()))
        tool->DoubleClicked(*this, event->modifiers(), event->position().toPoint());
}

void PageView::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(event->globalPos());
}

void PageView::ShowContextMenu(QPoint global) {
    PageViewHost* host = Host();
    // A view in a window of its own has no host to supply the actions, so it gets no menu.
    if (!host) return;
    host->ActivateWindowOf(*this);
    // The point goes from the screen to the viewport and from there to the document, where objects
    // are looked up.
    PageObject* object = m_document.FrontObjectAt(ClientToDoc(viewport()->mapFromGlobal(global)));
    if (!object) return;
    // A click on a chosen object keeps the whole choice for the menu's commands; a click on
    // another object replaces it.
    if (!IsChosen(object)) ChooseObject(object, false);
    // Paints at once instead of scheduling it, so the new choice shows before the menu opens.
    viewport()->repaint();
    if (m_contextMenu) m_contextMenu->close();
    // popup() returns at once, so the menu must outlive this call; WA_DeleteOnClose frees it when
    // it closes.
    m_contextMenu = new QMenu(this);
    m_contextMenu->setAttribute(Qt::WA_DeleteOnClose);
    // The main window's own actions: their states and handlers are the menus'.
    host->UpdateActions();
    for (const int command : ContextMenuLayout()) {
        if (command == kMenuSeparator)
            m_contextMenu->addSeparator();
        else
            m_contextMenu->addAction(host->Action(command));
    }
    m_contextMenu->popup(global);
}

}  // namespace quillmark
