#include "polygon_object.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "hit_test.h"
#include "page_object_pens.h"

namespace quillmark {

PolygonObject::PolygonObject(const QRect& bounds) : PageObject(bounds) {
    m_filled = false;
}

PolygonObject::PolygonObject(const PolyRecord& record) : PageObject(QRect()) {
    SetFromRecord(record.base);
    for (const DrawPoint& point : record.vertices) m_vertices << QPoint(point.x, point.y);
    m_vertexCapacity = std::max<int>(record.capacity, m_vertices.size());
}

int PolygonObject::HandleCount() const {
    return static_cast<int>(m_vertices.size());
}

QPoint PolygonObject::HandlePoint(int handle) const {
    if (handle < 1 || handle > m_vertices.size()) return PageObject::HandlePoint(handle);
    return m_vertices[handle - 1];
}

Qt::CursorShape PolygonObject::HandleCursor(int) const {
    return Qt::ArrowCursor;
}

void PolygonObject::Paint(QPainter& painter, bool) const {
    painter.save();
    SelectPenAndBrush(painter, *this);
    painter.drawPolygon(m_vertices, Qt::OddEvenFill);
    painter.restore();
}

void PolygonObject::Reposition(const QRect& bounds) {
    if (bounds == m_bounds) return;
    m_vertices.translate(bounds.left() - m_bounds.left(), bounds.top() - m_bounds.top());
    PageObject::Reposition(bounds);
}

bool PolygonObject::Meets(const QRect& rect) const {
    std::vector<PagePoint> points;
    points.reserve(m_vertices.size());
    for (const QPoint& point : m_vertices) points.push_back({point.x(), point.y()});
    return AreaMeets(points, NormalizedBounds(rect));
}

DrawingObject PolygonObject::ToRecord() const {
    PolyRecord record;
    record.base = BaseRecord();
    for (const QPoint& point : m_vertices) record.vertices.push_back({point.x(), point.y()});
    record.capacity = static_cast<std::uint16_t>(std::clamp<int>(m_vertexCapacity, 0, 0xFFFF));
    return record;
}

}  // namespace quillmark
