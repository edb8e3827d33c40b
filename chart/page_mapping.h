// Page coordinates of a view: hundredths of an inch, y growing upwards, (0, 0)
// at the centre of the document's page.
#pragma once

#include <QPoint>
#include <QSize>
#include <QTransform>

namespace quillmark {

// The page size in screen pixels: the scroll size of a view.
QSize PageSizeInPixels(QSize pageSize, int dpiX, int dpiY);

// Page units to device pixels for a view scrolled by `scroll` pixels.
QTransform PageToDevice(QSize pageSize, int dpiX, int dpiY, QPoint scroll);

}  // namespace quillmark
