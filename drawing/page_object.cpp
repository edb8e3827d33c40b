/*
 * Gives page objects their default behaviour: eight handles round the bounds, hit tests on the
 * box, and changes that tell the drawing about themselves. A setter changes its fields, then calls
 * Repaint(), which emits the owner's objectChanged signal, and MarkModified(), which sets the
 * owner's modified flag. Bounds are kept as raw edges that may run either way, so code that needs
 * an ordered box goes through NormalizedBounds() first.
 */
#include "page_object.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "colorref.h"
#include "drawing.h"
#include "hit_test.h"

namespace quillmark {

QRect NormalizedBounds(const QRect& bounds) {
    const int left = std::min(bounds.left(), bounds.right());
    const int right = std::max(bounds.left(), bounds.right());
    const int top = std::min(bounds.top(), bounds.bottom());
    const int bottom = std::max(bounds.top(), bounds.bottom());
    // QRect counts its right and bottom as inside, while the edges here are exclusive, hence one
    // less: edges 10 and 4 become 4 to 9. Equal edges at 5 give 5 to 4, an empty box that
    // BoxesMeet() rejects. INT_MIN stays as it is, since subtracting would overflow.
    const auto before = [](int edge) { return edge == INT_MIN ? edge : edge - 1; };
    return QRect(QPoint(left, top), QPoint(before(right), before(bottom)));
}

int ToPageCoordinate(std::int64_t value) {
    // Clamped before the cast, so 3000000000 becomes 2147483647 and does not wrap.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

QRect EdgeRect(int left, int top, int right, int bottom) {
    // The constructor from two points stores right and bottom unchanged; the one from a position
    // and size would not.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int PageObject::HandleCount() const {
    return 8;
}

QPoint PageObject::HandlePoint(int handle) const {
    const int left = m_bounds.left();
    const int top = m_bounds.top();
    const int right = m_bounds.right();
    const int bottom = m_bounds.bottom();
    // In 64 bits: a file may hold any coordinates.
    const auto middle = [](std::int64_t a, std::int64_t b) {
        // The division drops the fraction, so the result leans towards the first edge: 0 and 5
        // give 2, but 5 and 0 give 3.
        return static_cast<int>(a + (b - a) / 2);
    };
    const int xMiddle = middle(left, right);
    const int yMiddle = middle(top, bottom);
    // Numbered round the box from (left, top) along the top edge; 1 and any unknown number fall to
    // the default.
    switch (handle) {
        case 2:
            return {xMiddle, top};
        case 3:
            return {right, top};
        case 4:
            return {right, yMiddle};
        case 5:
            return {right, bottom};
        case 6:
            return {xMiddle, bottom};
        case 7:
            return {left, bottom};
        case 8:
            return {left, yMiddle};
        default:
            return {left, top};
    }
}

Qt::CursorShape PageObject::HandleCursor(int handle) const {
    switch (handle) {
        case 2:
        case 6:
            return Qt::SizeVerCursor;
        case 3:
        case 7:
            return Qt::SizeBDiagCursor;
        case 4:
        case 8:
            return Qt::SizeHorCursor;
        default:
            return Qt::SizeFDiagCursor;
    }
}

void PageObject::ApplyLineColour(const QColor& colour) {
    // Only the colour changes; m_outlined stays as it was.
    m_outline.colour = ToColorRef(colour);
    Repaint();
    MarkModified();
}

void PageObject::ApplyFillColour(const QColor& colour) {
    m_fill.colour = ToColorRef(colour);
    Repaint();
    MarkModified();
}

void PageObject::Paint(QPainter&, bool) const {}

void PageObject::PaintHandles(QPainter& painter, HandleState state) const {
    if (state == handlesHidden) return;
    painter.save();
    // Inverts the pixels beneath whatever the fill colour is, so handles show on light and dark
    // alike.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (int handle = 1; handle <= HandleCount(); ++handle) {
        const QPoint at = HandlePoint(handle);
        // Seven wide from three before the point, which puts the point's pixel in the middle: 10
        // gives 7 up to 14.
        painter.fillRect(QRectF(at.x() - 3.0, at.y() - 3.0, 7, 7), Qt::black);
    }
    painter.restore();
}

void PageObject::Reposition(const QRect& bounds) {
    // An unchanged place must not mark the drawing modified.
    if (bounds == m_bounds) return;
    // Sent while m_bounds still holds the old place, so that views can refresh the area being
    // left.
    Repaint();
    m_bounds = bounds;
    Repaint();
    MarkModified();
}

QRect PageObject::HandleBox(int handle, QSizeF pixelsPerUnit) const {
    // In floating point: a handle may lie anywhere a file puts it. Three
    // pixels each way; the page's y grows upwards.
    const QPointF at(HandlePoint(handle));
    // At half a pixel per unit the reach is 6 units, so a handle at (100, 50) gets left 94, top
    // 56, right 106 and bottom 44.
    const QPointF reach(3 / pixelsPerUnit.width(), 3 / pixelsPerUnit.height());
    const auto page = [](double value) {
        return ToPageCoordinate(static_cast<std::int64_t>(
            std::clamp(std::round(value), double(INT_MIN), double(INT_MAX))));
    };
    return EdgeRect(page(at.x() - reach.x()), page(at.y() + reach.y()), page(at.x() + reach.x()),
                    page(at.y() - reach.y()));
}

int PageObject::HandleUnder(QPoint point, QSizeF pixelsPerUnit) const {
    for (int handle = 1; handle <= HandleCount(); ++handle) {
        const QRect box = HandleBox(handle, pixelsPerUnit);
        // Top is the larger y here, so the top edge is inside and the bottom edge outside. Where
        // boxes overlap, the lowest handle number wins.
        if (box.left() <= point.x() && point.x() < box.right() && box.bottom() < point.y() &&
            point.y() <= box.top())
            return handle;
    }
    return 0;
}

bool PageObject::Meets(const QRect& rect) const {
    return BoxesMeet(NormalizedBounds(m_bounds), NormalizedBounds(rect));
}

void PageObject::ApplyOutlineAndFill(int weight, bool filled) {
    m_filled = filled;
    m_outlined = weight != 0;
    // Weight 0 leaves the widths alone, so the pen keeps its last width while the outline is off.
    if (weight != 0) m_outline.widthX = m_outline.widthY = weight;
    Repaint();
    MarkModified();
}

void PageObject::Repaint() const {
    // An object without an owner has no views to tell, so it can be changed freely.
    if (m_owner) Q_EMIT m_owner->objectChanged(this);
}

void PageObject::MarkModified() const {
    if (m_owner) m_owner->SetModifiedFlag();
}

DrawObjRecord PageObject::BaseRecord() const {
    DrawObjRecord record;
    // The edges go out as stored, not normalised, so a line keeps its direction through
    // SetFromRecord().
    record.bounds = {m_bounds.left(), m_bounds.top(), m_bounds.right(), m_bounds.bottom()};
    record.outlined = m_outlined;
    record.outline = m_outline;
    record.filled = m_filled;
    record.fill = m_fill;
    return record;
}

void PageObject::SetFromRecord(const DrawObjRecord& record) {
    m_bounds =
        EdgeRect(record.bounds.left, record.bounds.top, record.bounds.right, record.bounds.bottom);
    // Any nonzero value in the record counts as true. Nothing here repaints or marks the drawing
    // modified.
    m_outlined = record.outlined != 0;
    m_outline = record.outline;
    m_filled = record.filled != 0;
    m_fill = record.fill;
}

}  // namespace quillmark
