/*
 * Puts bounds with corners in any order into QRect form for the default box hit test.
 */
#include "draw_obj.h"

#include <algorithm>

namespace quillmark {

QRect NormalizedBounds(const QRect& bounds) {
    const int left = std::min(bounds.left(), bounds.right());
    const int right = std::max(bounds.left(), bounds.right());
    const int top = std::min(bounds.top(), bounds.bottom());
    const int bottom = std::max(bounds.top(), bounds.bottom());
    // QRect includes its last column, so edges 10 and 30 become 10 to 29.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool CDrawObj::Meets(const QRect& rect) const {
    return NormalizedBounds(m_bounds).intersects(NormalizedBounds(rect));
}

}  // namespace quillmark
