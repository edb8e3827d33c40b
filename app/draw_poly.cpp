/*
 * Keeps a polygon as a list of page points beside the base class's bounds. The points serve as
 * handles, are painted with the object's pen and brush, and are what the hit test measures instead
 * of the box. Moving the object must shift points and bounds together.
 */
#include "draw_poly.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "draw_pens.h"
#include "hit_test.h"

namespace quillmark {

CDrawPoly::CDrawPoly(const QRect& bounds) : CDrawObj(bounds) {
    m_filled = false;
}

CDrawPoly::CDrawPoly(const PolyRecord& record) : CDrawObj(QRect()) {
    SetFromRecord(record.base);
    for (const DrawPoint& point : record.vertices) m_vertices << QPoint(point.x, point.y);
    // A stored capacity below the number of points is raised to it: 4 slots with 6 points become
    // 6.
    m_vertexCapacity = std::max<int>(record.capacity, m_vertices.size());
}

int CDrawPoly::HandleCount() const {
    return static_cast<int>(m_vertices.size());
}

QPoint CDrawPoly::HandlePoint(int handle) const {
    // Handle 1 is the first point; a number without a point falls back to the box's handles.
    if (handle < 1 || handle > m_vertices.size()) return CDrawObj::HandlePoint(handle);
    return m_vertices[handle - 1];
}

Qt::CursorShape CDrawPoly::HandleCursor(int) const {
    return Qt::ArrowCursor;
}

void CDrawPoly::Paint(QPainter& painter, bool) const {
    painter.save();
    SelectPenAndBrush(painter, *this);
    painter.drawPolygon(m_vertices, Qt::OddEvenFill);
    painter.restore();
}

void CDrawPoly::Reposition(const QRect& bounds, CDrawView* view) {
    if (bounds == m_bounds) return;
    // Must come before the base call, which overwrites the bounds the shift is measured from: a
    // left edge going from 10 to 25 moves each point by 15.
    m_vertices.translate(bounds.left() - m_bounds.left(), bounds.top() - m_bounds.top());
    CDrawObj::Reposition(bounds, view);
}

bool CDrawPoly::Meets(const QRect& rect) const {
    std::vector<PagePoint> points;
    points.reserve(m_vertices.size());
    for (const QPoint& point : m_vertices) points.push_back({point.x(), point.y()});
    return AreaMeets(points, NormalizedBounds(rect));
}

DrawingObject CDrawPoly::ToRecord() const {
    PolyRecord record;
    record.base = BaseRecord();
    for (const QPoint& point : m_vertices) record.vertices.push_back({point.x(), point.y()});
    // The record's field has 16 bits, so a larger capacity is held at 65535 instead of wrapping
    // round.
    record.capacity = static_cast<std::uint16_t>(std::clamp<int>(m_vertexCapacity, 0, 0xFFFF));
    return record;
}

}  // namespace quillmark
