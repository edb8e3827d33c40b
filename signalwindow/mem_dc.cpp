#include "mem_dc.h"

#include <QPaintDevice>

namespace quillmark {

namespace {
QPixmap MakeBitmap(const QPainter& target, const QRect& rect) {
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    QPixmap bitmap(rect.size() * ratio);
    bitmap.setDevicePixelRatio(ratio);
    return bitmap;
}
}  // namespace

CMemDC::CMemDC(QPainter& target, const QRect& rect, const QColor& background)
    : m_target(target), m_rect(rect), m_bitmap(MakeBitmap(target, rect)) {
    if (m_bitmap.isNull()) return;  // nothing to show in an empty rectangle
    m_bitmap.fill(background);
    m_painter.begin(&m_bitmap);
    m_painter.translate(-rect.topLeft());
}

CMemDC::~CMemDC() {
    if (!m_painter.isActive()) return;
    m_painter.end();
    m_target.drawPixmap(m_rect.topLeft(), m_bitmap);
}

}  // namespace quillmark
