// A rectangle in page units given by its four edges. With y growing upwards
// "top" is simply the edge named first, so no edge order is assumed.
#pragma once

#include <QPoint>

namespace quillmark {

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Left and top edges belong to the rectangle, right and bottom edges do not.
    bool Contains(QPoint point) const {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }

    bool operator==(const PageRect&) const = default;
};

}  // namespace quillmark
