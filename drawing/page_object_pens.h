// The pen and brush of a drawing object as a painter uses them.
#pragma once

#include <QRectF>

class QPainter;

namespace quillmark {

class PageObject;

// The object's pen if it is outlined and its brush if it is filled; none
// otherwise.
void SelectPenAndBrush(QPainter& painter, const PageObject& object);
// The box that a shape is drawn on: an inside-frame pen keeps its whole
// width within `box`.
QRectF InsideFrame(const QRect& box, const PageObject& object);

}  // namespace quillmark
