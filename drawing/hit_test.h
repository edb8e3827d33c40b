// Hit tests of shapes in page units, computed exactly on the geometry itself
// in wide integers, so that even absurd coordinates from a file cost no
// memory or time and overflow nothing.
#pragma once

#include <QRect>
#include <QRectF>
#include <cstdint>
#include <span>

namespace quillmark {

struct PagePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The area a normalised rectangle covers, its right and bottom edges
// exclusive as they are on the page.
QRectF EdgeBox(const QRect& normalised);
// Whether two normalised rectangles share any cell, without arithmetic that
// could overflow at the ends of the coordinate range.
bool BoxesMeet(const QRect& a, const QRect& b);
// Whether any part of the rectangle lies in the polygon's alternate-fill
// region: a self-crossing polygon's lobes are inside, a region traced twice
// or without area is empty and meets nothing.
bool AreaMeets(std::span<const PagePoint> polygon, const QRect& normalised);

}  // namespace quillmark
