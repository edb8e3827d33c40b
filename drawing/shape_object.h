// Rectangles, round rectangles, ellipses and lines.
#pragma once

#include "page_object.h"

namespace quillmark {

enum ShapeKind { shapeRectangle = 0, shapeRoundRectangle = 1, shapeEllipse = 2, shapeLine = 3 };

class ShapeObject : public PageObject {
public:
    explicit ShapeObject(const QRect& bounds) : PageObject(bounds) {}
    explicit ShapeObject(const ShapeRecord& record);

    int HandleCount() const override;
    QPoint HandlePoint(int handle) const override;
    Qt::CursorShape HandleCursor(int handle) const override;
    void Paint(QPainter& painter, bool printing) const override;
    bool Meets(const QRect& rect) const override;
    DrawingObject ToRecord() const override;

    int m_shapeKind = shapeRectangle;
    QSize m_corner{16, 16};  // the rounded corners' ellipse
};

}  // namespace quillmark
