// The drawing tools: the current one receives the view's button releases,
// pointer movements and double-clicks.
#pragma once

#include <QPoint>
#include <vector>

namespace quillmark {

class PageView;

// 0 selection, 1 line, 2 rectangle, 3 round rectangle, 4 ellipse, 5 polygon.
enum ToolShape {
    toolSelect = 0,
    toolLine = 1,
    toolRect = 2,
    toolRoundRect = 3,
    toolEllipse = 4,
    toolPolygon = 5
};

// Which tool is current (`activeShape`), one for every view of the program;
// the application object holds it.
class ToolState {
public:
    int Current() const { return m_activeShape; }
    void Select(int shape) { m_activeShape = shape; }

private:
    int m_activeShape = toolSelect;
};

class DrawingTool {
public:
    explicit DrawingTool(int shape);
    virtual ~DrawingTool() = default;
    DrawingTool(const DrawingTool&) = delete;
    DrawingTool& operator=(const DrawingTool&) = delete;

    virtual void DoubleClicked(PageView& view, Qt::KeyboardModifiers keys, QPoint client);
    virtual void ButtonReleased(PageView& view, Qt::KeyboardModifiers keys, QPoint client);
    virtual void PointerMoved(PageView& view, Qt::KeyboardModifiers keys, QPoint client);
    virtual void PropertiesAsked(PageView& view);
    virtual void Cancelled(PageView& view);

    int m_toolShape;
};

class SelectTool : public DrawingTool {
public:
    SelectTool() : DrawingTool(toolSelect) {}
    void DoubleClicked(PageView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void PointerMoved(PageView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void PropertiesAsked(PageView& view) override;
};

class ShapeTool : public DrawingTool {
public:
    using DrawingTool::DrawingTool;
    void PointerMoved(PageView& view, Qt::KeyboardModifiers keys, QPoint client) override;
};

class PolygonTool : public DrawingTool {
public:
    PolygonTool() : DrawingTool(toolPolygon) {}
    void DoubleClicked(PageView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void ButtonReleased(PageView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void PointerMoved(PageView& view, Qt::KeyboardModifiers keys, QPoint client) override;
};

// Every tool, in the order they were made.
const std::vector<DrawingTool*>& toolRegistry();
// The first tool serving the shape; none for an unknown one.
DrawingTool* ToolFor(int shape);

}  // namespace quillmark
