#include "chart_text.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRectF>
#include <QTransform>
#include <cmath>

#include "chart_fonts.h"

namespace quillmark {

void DrawPageText(QPainter& painter, QPoint point, const QString& text, const QFont& font,
                  const QColor& colour) {
    const QTransform page = painter.transform();
    // The page transform flips y; text drawn through it would stand on its
    // head, so only its anchor goes through it and the glyphs are drawn
    // unflipped at the device's scale.
    const double scaleX = std::hypot(page.m11(), page.m12());
    const double scaleY = std::hypot(page.m21(), page.m22());
    if (scaleX <= 0 || scaleY <= 0) return;
    const QPointF anchor = page.map(QPointF(point));
    // Text far off the device is not seen, and positions that far out
    // overflow the glyph positioning of the paint engines.
    constexpr double kReach = 10000;
    const QPaintDevice* device = painter.device();
    if (device && !QRectF(0, 0, device->width(), device->height())
                       .adjusted(-kReach, -kReach, kReach, kReach)
                       .contains(anchor))
        return;
    const QFont scaled = ScaledFont(font, scaleY);

    painter.save();
    painter.setTransform(QTransform(scaleX / scaleY, 0, 0, 1, anchor.x(), anchor.y()));
    painter.setFont(scaled);
    painter.setPen(colour);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QPointF(0, QFontMetricsF(scaled).ascent()), text);
    painter.restore();
}

}  // namespace quillmark
