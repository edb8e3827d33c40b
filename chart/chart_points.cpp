#include "chart_points.h"

#include <QPen>
#include <algorithm>

namespace quillmark {

PointColours PointColoursOn(const QColor& paper) {
    const double luminance = 0.299 * paper.red() + 0.587 * paper.green() + 0.114 * paper.blue();
    if (luminance < 128) return {QColor(95, 175, 255), QColor(255, 150, 70), QColor(220, 220, 220)};
    return {QColor(0, 80, 170), QColor(190, 70, 0), QColor(70, 70, 70)};
}

// In doubles: a chart shifted to the edge of the coordinates has points at
// the limits of int.
QRectF PointCell(const ChartPoint& point, int cell) {
    return QRectF(static_cast<double>(point.x) - 1, static_cast<double>(point.y) - cell, cell,
                  cell);
}

namespace {

// The glyph's box between the grid lines of the cell, in whole page units:
// the lines run along the left and the top edge of the cell, and a unit at
// (x, y) paints the device pixel right of x and below y.
struct GlyphBox {
    double left, right, top, bottom;
};

GlyphBox BoxOf(const ChartPoint& point, int cell) {
    const int margin = (cell - 1) / 5;  // larger cells keep the glyph off the lines
    const double x = point.x;
    const double y = point.y;
    return {x + margin, x + cell - 2 - margin, y - 1 - margin, y - cell + 1 + margin};
}

void DrawGlyph(QPainter& painter, const ChartPoint& point, int cell, const PointColours& colours) {
    const GlyphBox box = BoxOf(point, cell);
    switch (point.kind) {
        case Up:
            painter.setPen(QPen(colours.rising, 1));
            painter.drawLine(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
            painter.drawLine(QPointF(box.left, box.bottom), QPointF(box.right, box.top));
            break;
        case Down:
            painter.setPen(QPen(colours.falling, 1));
            painter.drawEllipse(QRectF(QPointF(box.left, box.bottom), QPointF(box.right, box.top)));
            break;
        default:
            painter.setPen(QPen(colours.start, 1));
            painter.drawRect(QRectF(QPointF(box.left, box.bottom), QPointF(box.right, box.top)));
            break;
    }
}

}  // namespace

// A long chart has scrolled most of its points off the page: with the points
// in order of x, those whose cells reach the page horizontally are a range,
// found without walking the rest; each is tested as before.
void DrawPoints(QPainter& painter, const PointList& points, int cell, const QRect& page,
                const PointColours& colours) {
    if (cell < 3) return;  // no room for a glyph between the lines
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QRectF visible(page);
    auto from = points.begin();
    auto to = points.end();
    if (points.XInOrder()) {
        from = std::partition_point(from, to, [&](const ChartPoint& point) {
            return PointCell(point, cell).right() <= visible.left();
        });
        to = std::partition_point(from, to, [&](const ChartPoint& point) {
            return PointCell(point, cell).left() < visible.right();
        });
    }
    for (auto it = from; it != to; ++it) {
        // Scrolled-off points stay in the chart; only those on the page are drawn.
        const ChartPoint point = *it;
        if (visible.intersects(PointCell(point, cell))) DrawGlyph(painter, point, cell, colours);
    }
    painter.restore();
}

}  // namespace quillmark
