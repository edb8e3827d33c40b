// The boxes of the chart: an "X" for a rising point, an "O" for a falling one
// and a small square for the first point of a chart, which has no direction.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <vector>

#include "engine/point_list.h"
#include "engine/records.h"

namespace quillmark {

struct PointColours {
    QColor rising;
    QColor falling;
    QColor start;
};

// Light colours on a dark paper, dark ones on a light paper.
PointColours PointColoursOn(const QColor& paper);

// The cell of a point in page units, from the vertical grid line left of it
// to the next and from the horizontal line it sits on down to the next: a
// point is placed one unit right of a vertical line and on a horizontal one,
// like the top-left corner of a text, and its box hangs below it.
QRectF PointCell(const ChartPoint& point, int cell);

// Draws the points that lie on the page (`page` in page units); the painter
// maps page units to the device.
void DrawPoints(QPainter& painter, const PointList& points, int cell, const QRect& page,
                const PointColours& colours);

}  // namespace quillmark
