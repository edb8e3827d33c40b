// The drawing tools: the current one receives the view's button releases,
// pointer movements and double-clicks.
#pragma once

#include <QPoint>
#include <vector>

namespace quillmark {

class CDrawView;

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
class CToolState {
public:
    int Current() const { return m_activeShape; }
    void Select(int shape) { m_activeShape = shape; }

private:
    int m_activeShape = toolSelect;
};

class CDrawTool {
public:
    explicit CDrawTool(int shape);
    virtual ~CDrawTool() = default;
    CDrawTool(const CDrawTool&) = delete;
    CDrawTool& operator=(const CDrawTool&) = delete;

    virtual void DoubleClicked(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client);
    virtual void ButtonReleased(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client);
    virtual void PointerMoved(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client);
    virtual void PropertiesAsked(CDrawView& view);
    virtual void Cancelled(CDrawView& view);

    int m_toolShape;
};

class CSelectTool : public CDrawTool {
public:
    CSelectTool() : CDrawTool(toolSelect) {}
    void DoubleClicked(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void PointerMoved(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void PropertiesAsked(CDrawView& view) override;
};

class CRectTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    void PointerMoved(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) override;
};

class CPolyTool : public CDrawTool {
public:
    CPolyTool() : CDrawTool(toolPolygon) {}
    void DoubleClicked(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void ButtonReleased(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) override;
    void PointerMoved(CDrawView& view, Qt::KeyboardModifiers keys, QPoint client) override;
};

// Every tool, in the order they were made.
const std::vector<CDrawTool*>& toolRegistry();
// The first tool serving the shape; none for an unknown one.
CDrawTool* ToolFor(int shape);

}  // namespace quillmark
