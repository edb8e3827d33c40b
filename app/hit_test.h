// Hit tests of shapes in page units, computed on the geometry itself, so
// that even absurd coordinates from a file cost no memory or time.
#pragma once

#include <QPolygonF>
#include <QRect>
#include <QRectF>

namespace quillmark {

// The area a normalised rectangle covers, its right and bottom edges
// exclusive as they are on the page.
QRectF EdgeBox(const QRect& normalised);
// Whether any part of the rectangle lies in the polygon's area (alternate
// fill); a polygon without area meets nothing.
bool AreaMeets(const QPolygonF& polygon, const QRect& normalised);

}  // namespace quillmark
