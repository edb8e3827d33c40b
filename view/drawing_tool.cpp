/*
 * Decides what a double-click, a release or a pointer movement does for each drawing tool. The
 * tools are static objects that enter themselves in one shared list as they are constructed, and
 * lookup by shape searches that list. They keep no state about a view: the view comes with each
 * call, and a tool ends by selecting toolSelect in the state all views share. The base class
 * supplies the default behaviour, which the tools override or fall back on.
 */
#include "drawing_tool.h"

#include "drawing/drawing.h"
#include "page_view.h"

namespace quillmark {

namespace {

// The tools' press point: no press is ever recorded, so a release here ends
// a tool.
constexpr QPoint kPressPoint{0, 0};

std::vector<DrawingTool*>& Registry() {
    // Being local to the function, the list is constructed by the first call, so it exists before
    // any static tool's constructor adds to it.
    static std::vector<DrawingTool*> tools;
    return tools;
}

// The six tools live from program start to end.
SelectTool selectTool;
ShapeTool lineTool(toolLine);
ShapeTool rectTool(toolRect);
ShapeTool roundRectTool(toolRoundRect);
ShapeTool ellipseTool(toolEllipse);
PolygonTool polyTool;

}  // namespace

const std::vector<DrawingTool*>& toolRegistry() {
    return Registry();
}

DrawingTool* ToolFor(int shape) {
    for (DrawingTool* tool : Registry()) {
        if (tool->m_toolShape == shape) return tool;
    }
    return nullptr;
}

DrawingTool::DrawingTool(int shape) : m_toolShape(shape) {
    Registry().push_back(this);
}

void DrawingTool::DoubleClicked(PageView&, Qt::KeyboardModifiers, QPoint) {}

void DrawingTool::ButtonReleased(PageView& view, Qt::KeyboardModifiers, QPoint client) {
    view.viewport()->releaseMouse();
    // Only the exact viewport point ends the tool: a release at (0, 0) goes back to selection, one
    // at (5, 0) keeps the tool current.
    if (client == kPressPoint) view.Tools().Select(toolSelect);
}

void DrawingTool::PointerMoved(PageView& view, Qt::KeyboardModifiers, QPoint) {
    view.viewport()->setCursor(Qt::ArrowCursor);
}

void DrawingTool::PropertiesAsked(PageView&) {}

void DrawingTool::Cancelled(PageView& view) {
    view.Tools().Select(toolSelect);
}

void SelectTool::DoubleClicked(PageView& view, Qt::KeyboardModifiers keys, QPoint client) {
    // With Shift held the properties never open, not even over empty paper, where nothing happens.
    if (keys & Qt::ShiftModifier) {
        if (PageObject* object = view.Document().FrontObjectAt(view.ClientToDoc(client)))
            view.DropFromSelection(object);
        return;
    }
    view.ShowChosenProperties();
}

void SelectTool::PointerMoved(PageView& view, Qt::KeyboardModifiers keys, QPoint client) {
    // With the line tool current this returns at once, so the cross cursor its caller has just set
    // stays.
    if (view.Tools().Current() != toolSelect) return;  // on behalf of another tool
    if (view.m_chosenObjects.size() == 1) {
        const PageObject* object = view.m_chosenObjects.front();
        // Handle 0 means the pointer is on none, and the arrow cursor follows.
        if (const int handle =
                object->HandleUnder(view.ClientToDoc(client), view.PixelsPerUnit())) {
            view.viewport()->setCursor(object->HandleCursor(handle));
            return;
        }
    }
    DrawingTool::PointerMoved(view, keys, client);
}

void SelectTool::PropertiesAsked(PageView& view) {
    view.ShowChosenProperties();
}

void ShapeTool::PointerMoved(PageView& view, Qt::KeyboardModifiers keys, QPoint client) {
    view.viewport()->setCursor(Qt::CrossCursor);
    selectTool.PointerMoved(view, keys, client);
}

void PolygonTool::DoubleClicked(PageView& view, Qt::KeyboardModifiers, QPoint) {
    view.viewport()->releaseMouse();
    view.Tools().Select(toolSelect);
}

// Empty so that the base class neither releases the mouse nor changes the tool here; a polygon
// ends on the double-click.
void PolygonTool::ButtonReleased(PageView&, Qt::KeyboardModifiers, QPoint) {}

void PolygonTool::PointerMoved(PageView& view, Qt::KeyboardModifiers keys, QPoint client) {
    view.viewport()->setCursor(Qt::CrossCursor);
    selectTool.PointerMoved(view, keys, client);
}

}  // namespace quillmark
