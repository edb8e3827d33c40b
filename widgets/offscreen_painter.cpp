#include "offscreen_painter.h"

#include <QPaintDevice>

namespace quillmark {

namespace {
// Makes the bitmap anew only when the rectangle or the pixel ratio changed.
void Fit(QPixmap& bitmap, const QPainter& target, const QRect& rect) {
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    const QSize size = rect.size() * ratio;
    if (bitmap.size() == size && bitmap.devicePixelRatio() == ratio) return;
    bitmap = QPixmap(size);
    bitmap.setDevicePixelRatio(ratio);
}
}  // namespace

OffscreenPainter::OffscreenPainter(QPainter& target, const QRect& rect, const QColor& background,
                                   QPixmap& bitmap)
    : m_target(target), m_rect(rect), m_bitmap(bitmap) {
    Fit(m_bitmap, target, rect);
    if (m_bitmap.isNull()) return;  // nothing to show in an empty rectangle
    m_bitmap.fill(background);
    m_painter.begin(&m_bitmap);
    m_painter.translate(-rect.topLeft());
}

OffscreenPainter::~OffscreenPainter() {
    if (!m_painter.isActive()) return;
    m_painter.end();
    m_target.drawPixmap(m_rect.topLeft(), m_bitmap);
}

}  // namespace quillmark
