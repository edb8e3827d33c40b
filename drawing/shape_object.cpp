#include "shape_object.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hit_test.h"
#include "page_object_pens.h"

namespace quillmark {

ShapeObject::ShapeObject(const ShapeRecord& record) : PageObject(QRect()) {
    SetFromRecord(record.base);
    m_shapeKind = record.shapeKind;
    m_corner = QSize(record.corner.x, record.corner.y);
}

int ShapeObject::HandleCount() const {
    if (m_shapeKind == shapeLine) return 2;
    return m_shapeKind == shapeRoundRectangle ? 9 : 8;
}

// A line's two handles are its end points; a round rectangle's ninth sits
// inside its bottom-right corner.
QPoint ShapeObject::HandlePoint(int handle) const {
    if (m_shapeKind == shapeLine && handle == 2) handle = 5;
    if (m_shapeKind == shapeRoundRectangle && handle == 9) {
        // In 64 bits: a file may hold any corner size.
        const auto inside = [](int edge, int size) {
            return ToPageCoordinate(std::int64_t{edge} - size / 2);
        };
        return {inside(std::max(m_bounds.left(), m_bounds.right()), m_corner.width()),
                inside(std::max(m_bounds.top(), m_bounds.bottom()), m_corner.height())};
    }
    return PageObject::HandlePoint(handle);
}

Qt::CursorShape ShapeObject::HandleCursor(int handle) const {
    if (m_shapeKind == shapeLine && handle == 2) handle = 5;
    if (m_shapeKind == shapeRoundRectangle && handle == 9) return Qt::SizeAllCursor;
    return PageObject::HandleCursor(handle);
}

namespace {

// The line's end points pulled inside its box by half the pen width, so a
// wide pen stays within the box; in 64 bits, as a file may hold any width.
QLine PulledInLine(const QRect& bounds, std::int64_t wx, std::int64_t wy) {
    const std::int64_t left = bounds.left(), right = bounds.right();
    const std::int64_t top = bounds.top(), bottom = bounds.bottom();
    std::int64_t x1 = left + (wx + 1) / 2;
    std::int64_t x2 = right - wx / 2;
    if (right < left) {
        x1 = left - wx / 2;
        x2 = right + (wx + 1) / 2;
    }
    std::int64_t y1 = top + (wy + 1) / 2;
    std::int64_t y2 = bottom - wy / 2;
    if (bottom < top) {
        y1 = top - wy / 2;
        y2 = bottom + (wy + 1) / 2;
    }
    return {ToPageCoordinate(x1), ToPageCoordinate(y1), ToPageCoordinate(x2), ToPageCoordinate(y2)};
}

// The band round a line, as wide as its pen and a few units more.
std::vector<PagePoint> LineBand(const QRect& bounds, const PenRecord& pen) {
    const std::int64_t x1 = bounds.left(), y1 = bounds.top();
    const std::int64_t x2 = bounds.right(), y2 = bounds.bottom();
    const std::int64_t cx = (std::int64_t{pen.widthX} + 5) / 2;
    const std::int64_t cy = (std::int64_t{pen.widthY} + 5) / 2;
    const std::int64_t sx = x1 < x2 ? 1 : -1;
    const std::int64_t sy = y1 < y2 ? 1 : -1;
    return {{x1 - sx * cx, y1 - sy * cy},
            {x1 + sx * cx, y1 + sy * cy},
            {x2 + sx * cx, y2 + sy * cy},
            {x2 - sx * cx, y2 - sy * cy}};
}

}  // namespace

void ShapeObject::Paint(QPainter& painter, bool) const {
    painter.save();
    SelectPenAndBrush(painter, *this);
    const QRect box = NormalizedBounds(m_bounds);
    const QRectF shape = InsideFrame(box, *this);
    switch (m_shapeKind) {
        case shapeRoundRectangle:
            painter.drawRoundedRect(shape, m_corner.width() / 2.0, m_corner.height() / 2.0);
            break;
        case shapeEllipse:
            painter.drawEllipse(shape);
            break;
        case shapeLine:
            painter.drawLine(PulledInLine(m_bounds, m_outline.widthX, m_outline.widthY));
            break;
        default:
            painter.drawRect(shape);
            break;
    }
    painter.restore();
}

bool ShapeObject::Meets(const QRect& rect) const {
    const QRect probe = NormalizedBounds(rect);
    const QRect box = NormalizedBounds(m_bounds);
    if (!BoxesMeet(box, probe)) return false;
    QPainterPath shape;
    switch (m_shapeKind) {
        case shapeRoundRectangle:
            shape.addRoundedRect(EdgeBox(box), m_corner.width() / 2.0, m_corner.height() / 2.0);
            break;
        case shapeEllipse:
            shape.addEllipse(EdgeBox(box));
            break;
        case shapeLine:
            return AreaMeets(LineBand(m_bounds, m_outline), probe);
        default:
            return true;
    }
    return shape.intersects(EdgeBox(probe));
}

DrawingObject ShapeObject::ToRecord() const {
    ShapeRecord record;
    record.base = BaseRecord();
    record.shapeKind = static_cast<std::uint16_t>(m_shapeKind);
    record.corner = {m_corner.width(), m_corner.height()};
    return record;
}

}  // namespace quillmark
