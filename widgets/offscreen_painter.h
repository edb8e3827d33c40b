// An off-screen surface over a rectangle of a painter: everything drawn on it
// reaches the target in one copy when it goes out of scope, so a repaint
// never shows half a board.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace quillmark {

class OffscreenPainter {
public:
    // Painting on the surface uses the rectangle's coordinates, which start
    // filled with the background colour. `bitmap` is the owner's and serves
    // from one paint to the next: a new one every paint would cost fresh
    // memory every time.
    OffscreenPainter(QPainter& target, const QRect& rect, const QColor& background,
                     QPixmap& bitmap);
    ~OffscreenPainter();
    OffscreenPainter(const OffscreenPainter&) = delete;
    OffscreenPainter& operator=(const OffscreenPainter&) = delete;

    // Inactive when the rectangle is empty.
    QPainter& Painter() { return m_painter; }

private:
    QPainter& m_target;
    QRect m_rect;
    QPixmap& m_bitmap;
    QPainter m_painter;
};

}  // namespace quillmark
