// Polygons: an outline through their points, filled in alternate mode.
#pragma once

#include <QPolygon>

#include "page_object.h"

namespace quillmark {

class PolygonObject : public PageObject {
public:
    explicit PolygonObject(const QRect& bounds);
    explicit PolygonObject(const PolyRecord& record);

    int HandleCount() const override;
    QPoint HandlePoint(int handle) const override;
    Qt::CursorShape HandleCursor(int handle) const override;
    void Paint(QPainter& painter, bool printing) const override;
    void Reposition(const QRect& bounds) override;
    bool Meets(const QRect& rect) const override;
    DrawingObject ToRecord() const override;

    QPolygon m_vertices;
    int m_vertexCapacity = 0;  // point slots, never fewer than the points
};

}  // namespace quillmark
