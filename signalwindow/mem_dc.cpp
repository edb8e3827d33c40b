/*
 * Paints a rectangle off screen and shows it in one go: the constructor opens a painter on a
 * bitmap filled with the background, and the destructor copies the result to the target.
 */
#include "mem_dc.h"

#include <QPaintDevice>

namespace quillmark {

namespace {
// Grows the bitmap, when it must, to hold the rectangle at the target's pixel ratio.
void Fit(QPixmap& bitmap, const QPainter& target, const QRect& rect) {
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    const QSize size = rect.size() * ratio;
    if (!bitmap.isNull() && bitmap.devicePixelRatio() == ratio && bitmap.width() >= size.width() &&
        bitmap.height() >= size.height())
        return;
    // At an unchanged ratio neither side shrinks: 800x100 asked to hold 600x200 becomes 800x200.
    bitmap = QPixmap(bitmap.devicePixelRatio() == ratio ? size.expandedTo(bitmap.size()) : size);
    bitmap.setDevicePixelRatio(ratio);
}
}  // namespace

CMemDC::CMemDC(QPainter& target, const QRect& rect, const QColor& background, QPixmap& bitmap)
    : m_target(target), m_rect(rect), m_bitmap(bitmap) {
    if (rect.isEmpty()) return;  // nothing to show in an empty rectangle
    Fit(m_bitmap, target, rect);
    if (m_bitmap.isNull()) return;
    m_painter.begin(&m_bitmap);
    const QRect surface(QPoint(), rect.size());
    m_painter.setClipRect(surface);
    m_painter.fillRect(surface, background);
    // Callers draw in the target's coordinates; the rectangle's top left lands on the bitmap's
    // origin.
    m_painter.translate(-rect.topLeft());
}

CMemDC::~CMemDC() {
    if (!m_painter.isActive()) return;
    m_painter.end();
    // The source is in device pixels, 200x100 for 100x50 at ratio 2, since the bitmap may be
    // larger.
    const QSizeF pixels = QSizeF(m_rect.size()) * m_bitmap.devicePixelRatio();
    m_target.drawPixmap(QRectF(m_rect), m_bitmap, QRectF(QPointF(), pixels));
}

}  // namespace quillmark
