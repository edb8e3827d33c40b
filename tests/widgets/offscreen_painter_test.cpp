#include <QImage>
#include <QPainter>
#include <QTest>

#include "widgets/offscreen_painter.h"

namespace quillmark {

class OffscreenPainterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The target sees nothing until the painter goes, then the whole
    // rectangle at once: background, drawing and nothing outside it.
    void reachesTheTargetInOneCopy() {
        QImage target(40, 30, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPixmap bitmap;
        {
            QPainter painter(&target);
            {
                OffscreenPainter offscreen(painter, QRect(10, 5, 20, 10), Qt::blue, bitmap);
                // In the target's coordinates, reaching past the rectangle.
                offscreen.Painter().fillRect(QRect(0, 0, 15, 30), Qt::red);
                QCOMPARE(target.pixelColor(12, 7), QColor(Qt::white));
            }
        }
        QCOMPARE(target.pixelColor(12, 7), QColor(Qt::red));     // drawn, inside
        QCOMPARE(target.pixelColor(25, 12), QColor(Qt::blue));   // background, inside
        QCOMPARE(target.pixelColor(5, 7), QColor(Qt::white));    // left of it
        QCOMPARE(target.pixelColor(12, 20), QColor(Qt::white));  // below it
        QCOMPARE(target.pixelColor(35, 7), QColor(Qt::white));   // right of it
        QCOMPARE(bitmap.size(), QSize(20, 10));
    }

    // The bitmap serves the next paint of the same size as it is.
    void keepsTheBitmapOfTheSameSize() {
        QImage target(20, 20, QImage::Format_RGB32);
        QPixmap bitmap;
        QPainter painter(&target);
        { OffscreenPainter first(painter, QRect(0, 0, 8, 8), Qt::black, bitmap); }
        const qint64 key = bitmap.cacheKey();
        { OffscreenPainter second(painter, QRect(4, 4, 8, 8), Qt::black, bitmap); }
        QCOMPARE(bitmap.cacheKey() >> 32, key >> 32);
        { OffscreenPainter larger(painter, QRect(0, 0, 12, 8), Qt::black, bitmap); }
        QCOMPARE(bitmap.size(), QSize(12, 8));
    }

    // An empty rectangle paints nothing and leaves the target as it was.
    void emptyRectanglePaintsNothing() {
        QImage target(10, 10, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPixmap bitmap;
        {
            QPainter painter(&target);
            OffscreenPainter offscreen(painter, QRect(2, 2, 0, 5), Qt::blue, bitmap);
            QVERIFY(!offscreen.Painter().isActive());
        }
        QCOMPARE(target.pixelColor(2, 2), QColor(Qt::white));
    }
};

}  // namespace quillmark

QTEST_MAIN(quillmark::OffscreenPainterTest)
#include "offscreen_painter_test.moc"
