#include "page_mapping.h"

#include "base/mul_div.h"

namespace quillmark {

QSize PageSizeInPixels(QSize pageSize, int dpiX, int dpiY) {
    return {MulDiv(pageSize.width(), dpiX, 100), MulDiv(pageSize.height(), dpiY, 100)};
}

QTransform PageToDevice(QSize pageSize, int dpiX, int dpiY, QPoint scroll) {
    QTransform transform;
    transform.translate(-scroll.x(), -scroll.y());
    transform.scale(dpiX / 100.0, -dpiY / 100.0);
    // The window origin moves by half the page, truncated as integers are.
    transform.translate(pageSize.width() / 2, -(pageSize.height() / 2));
    return transform;
}

}  // namespace quillmark
