#include "app_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace quillmark {

namespace {
// A dark tile with a blue and a red bar, like two signals on the board.
QIcon PaintedIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(23, 36, 40));
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    painter.setBrush(QColor(66, 176, 212));
    painter.drawRect(QRectF(8, 8, 6, 18));
    painter.setBrush(QColor(212, 79, 66));
    painter.drawRect(QRectF(18, 14, 6, 12));
    painter.end();
    return QIcon(pixmap);
}
}  // namespace

QIcon AppIcon() {
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) return icon;
    return PaintedIcon();
}

}  // namespace quillmark
