/*
 * Tests whether a polygon's filled area meets a rectangle of whole units, using a painter path for
 * the intersection.
 */
#include "hit_test.h"

#include <QPainterPath>
#include <cmath>

namespace quillmark {

// QRect's right() is the last unit inside, so 1 is added to reach the outer edge: left 10 and
// width 5 give 10 to 15.
QRectF EdgeBox(const QRect& normalised) {
    return QRectF(QPointF(normalised.left(), normalised.top()),
                  QPointF(static_cast<double>(normalised.right()) + 1,
                          static_cast<double>(normalised.bottom()) + 1));
}

namespace {

double Area(const QPolygonF& polygon) {
    double twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        // The index wraps, so the last corner pairs with the first.
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

}  // namespace

bool AreaMeets(const QPolygonF& polygon, const QRect& normalised) {
    if (polygon.size() < 3 || Area(polygon) == 0) return false;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    return path.intersects(EdgeBox(normalised));
}

}  // namespace quillmark
