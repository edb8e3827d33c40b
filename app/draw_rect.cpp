/*
 * Paints, hit-tests and saves one object that is a line, rectangle, round rectangle or ellipse,
 * told apart by m_shapeKind. The constructor fills it from a ShapeRecord and ToRecord writes the
 * same fields back. Bounds may be mirrored: a line keeps its direction and works from m_bounds as
 * they stand, while the closed shapes are painted and tested from a normalised box. A kind that a
 * switch does not name is treated as a plain rectangle.
 */
#include "draw_rect.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "draw_pens.h"
#include "hit_test.h"

namespace quillmark {

CDrawRect::CDrawRect(const ShapeRecord& record) : CDrawObj(QRect()) {
    SetFromRecord(record.base);
    m_shapeKind = record.shapeKind;
    m_corner = QSize(record.corner.x, record.corner.y);
}

int CDrawRect::HandleCount() const {
    if (m_shapeKind == shapeLine) return 2;
    return m_shapeKind == shapeRoundRectangle ? 9 : 8;
}

// A line's two handles are its end points; a round rectangle's ninth sits
// inside its bottom-right corner.
QPoint CDrawRect::HandlePoint(int handle) const {
    // The base's handle 5 serves as the line's second end; HandleCursor makes the same swap, so
    // place and cursor agree.
    if (m_shapeKind == shapeLine && handle == 2) handle = 5;
    // With right 100, bottom 60 and a corner of 20 by 10 the handle sits at (90, 55); max picks
    // the larger edges when the bounds are mirrored.
    if (m_shapeKind == shapeRoundRectangle && handle == 9)
        return {std::max(m_bounds.left(), m_bounds.right()) - m_corner.width() / 2,
                std::max(m_bounds.top(), m_bounds.bottom()) - m_corner.height() / 2};
    return CDrawObj::HandlePoint(handle);
}

Qt::CursorShape CDrawRect::HandleCursor(int handle) const {
    if (m_shapeKind == shapeLine && handle == 2) handle = 5;
    if (m_shapeKind == shapeRoundRectangle && handle == 9) return Qt::SizeAllCursor;
    return CDrawObj::HandleCursor(handle);
}

namespace {

// The line's end points pulled inside its box by half the pen width, so a
// wide pen stays within the box.
QLine PulledInLine(const QRect& bounds, int wx, int wy) {
    // The smaller coordinate moves in by the half rounded up, the larger by the half rounded down:
    // width 3 turns 10..50 into 12..49, and mirrored 50..10 into 49..12.
    int x1 = bounds.left() + (wx + 1) / 2;
    int x2 = bounds.right() - wx / 2;
    if (bounds.right() < bounds.left()) {
        x1 = bounds.left() - wx / 2;
        x2 = bounds.right() + (wx + 1) / 2;
    }
    int y1 = bounds.top() + (wy + 1) / 2;
    int y2 = bounds.bottom() - wy / 2;
    if (bounds.bottom() < bounds.top()) {
        y1 = bounds.top() - wy / 2;
        y2 = bounds.bottom() + (wy + 1) / 2;
    }
    return {x1, y1, x2, y2};
}

// The band round a line, as wide as its pen and a few units more.
QPolygonF LineBand(const QRect& bounds, const PenRecord& pen) {
    const double x1 = bounds.left(), y1 = bounds.top(), x2 = bounds.right(), y2 = bounds.bottom();
    // Pen width 1 gives a half of 3; width 2 gives 3.5, which trunc cuts to 3.
    const double cx = (static_cast<double>(pen.widthX) + 5) / 2;
    const double cy = (static_cast<double>(pen.widthY) + 5) / 2;
    const double halfX = std::trunc(cx);
    const double halfY = std::trunc(cy);
    const double sx = x1 < x2 ? 1 : -1;
    const double sy = y1 < y2 ? 1 : -1;
    return QPolygonF(
        {QPointF(x1 - sx * halfX, y1 - sy * halfY), QPointF(x1 + sx * halfX, y1 + sy * halfY),
         QPointF(x2 + sx * halfX, y2 + sy * halfY), QPointF(x2 - sx * halfX, y2 - sy * halfY)});
}

}  // namespace

void CDrawRect::Paint(QPainter& painter, bool) const {
    painter.save();
    SelectPenAndBrush(painter, *this);
    const QRect box = NormalizedBounds(m_bounds);
    const QRectF shape = InsideFrame(box, *this);
    switch (m_shapeKind) {
        case shapeRoundRectangle:
            // m_corner holds full widths and Qt takes radii, so a corner of 20 gives a radius of
            // 10. Meets halves it the same way.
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

// Overlapping boxes are required first and settle the plain rectangle. The other kinds narrow that
// down, so a probe in the empty corner of an ellipse's box does not meet it.
bool CDrawRect::Meets(const QRect& rect) const {
    const QRect probe = NormalizedBounds(rect);
    const QRect box = NormalizedBounds(m_bounds);
    if (!box.intersects(probe)) return false;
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

DrawingObject CDrawRect::ToRecord() const {
    ShapeRecord record;
    record.base = BaseRecord();
    record.shapeKind = static_cast<std::uint16_t>(m_shapeKind);
    record.corner = {m_corner.width(), m_corner.height()};
    return record;
}

}  // namespace quillmark
