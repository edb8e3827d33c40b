// Helpers for looking at the signal board in tests.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

#include "board/signal_board_window.h"

namespace quillmark::testing {

inline std::int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch();
}

// The board painted into an image of the given size.
inline QImage PaintBoard(SignalBoardWindow& window, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    window.DrawBoard(painter, image.rect());
    return image;
}

// Whether a pixel of the area has the colour; smoothed text edges only come
// near it, so text is found by its nearly solid middle.
inline bool HasColour(const QImage& image, const QRect& area, const QColor& colour,
                      int tolerance = 0) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - colour.red()) +
                                 std::abs(pixel.green() - colour.green()) +
                                 std::abs(pixel.blue() - colour.blue());
            if (distance <= tolerance) return true;
        }
    }
    return false;
}

inline constexpr int kTextTolerance = 60;

}  // namespace quillmark::testing
