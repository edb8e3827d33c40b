/*
 * Turns the view's mouse events into cursor changes, selection changes and switches of the current
 * tool. Each tool enters itself in a shared registry when constructed, and the view finds the one
 * to call with ToolFor. The tools keep no state of a gesture: the current shape lives in the
 * view's CToolState, and most ways out of a tool select toolSelect there.
 */
#include "draw_tool.h"

#include "draw_view.h"
#include "drawing/drawing.h"

namespace quillmark {

namespace {

// The tools' press point: no press is ever recorded, so a release here ends
// a tool.
constexpr QPoint kPressPoint{0, 0};

// A local static is built on first use, so the list exists when the tools below register during
// static initialisation. Entries are not owned and never removed, so a tool must outlive every
// lookup.
std::vector<CDrawTool*>& Registry() {
    static std::vector<CDrawTool*> tools;
    return tools;
}

// The six tools live from program start to end.
CSelectTool selectTool;
CRectTool lineTool(toolLine);
CRectTool rectTool(toolRect);
CRectTool roundRectTool(toolRoundRect);
CRectTool ellipseTool(toolEllipse);
CPolyTool polyTool;

}  // namespace

const std::vector<CDrawTool*>& toolRegistry() {
    return Registry();
}

CDrawTool* ToolFor(int shape) {
    for (CDrawTool* tool : Registry()) {
        if (tool->m_toolShape == shape) return tool;
    }
    return nullptr;
}

CDrawTool::CDrawTool(int shape) : m_toolShape(shape) {
    Registry().push_back(this);
}

void CDrawTool::DoubleClicked(CDrawView&, Qt::KeyboardModifiers, QPoint) {}

void CDrawTool::ButtonReleased(CDrawView& view, Qt::KeyboardModifiers, QPoint client) {
    view.viewport()->releaseMouse();
    if (client == kPressPoint) view.Tools().Select(toolSelect);
}

void CDrawTool::PointerMoved(CDrawView& view, Qt::KeyboardModifiers, QPoint) {
    view.viewport()->setCursor(Qt::ArrowCursor);
}

void CDrawTool::PropertiesAsked(CDrawView&) {}

void CDrawTool::Cancelled(CDrawView& view) {
    view.Tools().Select(toolSelect);
}

// With Shift held the properties stay closed, even when no object lies under the pointer.
void CSelectTool::DoubleClicked(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) {
    if (keys & Qt::ShiftModifier) {
        if (PageObject* object = view.Document().FrontObjectAt(view.ClientToDoc(client)))
            view.DropFromSelection(object);
        return;
    }
    view.ShowChosenProperties();
}

// The drawing tools call this after setting their cross cursor; the check on the current tool
// returns early so that the arrow does not replace it. Handle 0 means that none is under the
// pointer.
void CSelectTool::PointerMoved(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) {
    if (view.Tools().Current() != toolSelect) return;  // on behalf of another tool
    if (view.m_chosenObjects.size() == 1) {
        const PageObject* object = view.m_chosenObjects.front();
        if (const int handle =
                object->HandleUnder(view.ClientToDoc(client), view.PixelsPerUnit())) {
            view.viewport()->setCursor(object->HandleCursor(handle));
            return;
        }
    }
    CDrawTool::PointerMoved(view, keys, client);
}

void CSelectTool::PropertiesAsked(CDrawView& view) {
    view.ShowChosenProperties();
}

void CRectTool::PointerMoved(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) {
    view.viewport()->setCursor(Qt::CrossCursor);
    selectTool.PointerMoved(view, keys, client);
}

void CPolyTool::DoubleClicked(CDrawView& view, Qt::KeyboardModifiers, QPoint) {
    view.viewport()->releaseMouse();
    view.Tools().Select(toolSelect);
}

// Overrides the base so that a release neither frees the mouse nor ends the polygon; a
// double-click does both.
void CPolyTool::ButtonReleased(CDrawView&, Qt::KeyboardModifiers, QPoint) {}

void CPolyTool::PointerMoved(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) {
    view.viewport()->setCursor(Qt::CrossCursor);
    selectTool.PointerMoved(view, keys, client);
}

}  // namespace quillmark
