/*
 * Checks how page units become device pixels, both for a page's size and for single points. Qt
 * Test runs pageToDevice once for each row that pageToDevice_data adds, at 96 dpi. A hundred units
 * make an inch, so 1000 units give 960 pixels.
 */
#include <QTest>

#include "chart/page_mapping.h"

using namespace quillmark;

class PageMappingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageSizeInPixels();
    void pageToDevice_data();
    void pageToDevice();
};

void PageMappingTest::pageSizeInPixels() {
    QCOMPARE(PageSizeInPixels({1000, 700}, 96, 96), QSize(960, 672));
    QCOMPARE(PageSizeInPixels({1000, 700}, 120, 72), QSize(1200, 504));
    // 959.04 goes down to 959 and 672.96 up to 673.
    QCOMPARE(PageSizeInPixels({999, 701}, 96, 96), QSize(959, 673));  // rounded to nearest
}

void PageMappingTest::pageToDevice_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPointF>("logical");
    QTest::addColumn<QPointF>("device");

    const QSize page(1000, 700);
    QTest::newRow("centre") << page << QPoint() << QPointF(0, 0) << QPointF(480, 336);
    QTest::newRow("top left") << page << QPoint() << QPointF(-500, 350) << QPointF(0, 0);
    QTest::newRow("y grows upwards") << page << QPoint() << QPointF(0, 100) << QPointF(480, 240);
    // Scroll is taken off in pixels, unscaled: 480 - 10 = 470 and 336 - 20 = 316.
    QTest::newRow("scrolled") << page << QPoint(10, 20) << QPointF(0, 0) << QPointF(470, 316);
    // Half of 1001 x 701 is cut to 500 x 350, so this corner still lands on (0, 0).
    QTest::newRow("odd page truncates")
        << QSize(1001, 701) << QPoint() << QPointF(-500, 350) << QPointF(0, 0);
}

void PageMappingTest::pageToDevice() {
    QFETCH(QSize, page);
    QFETCH(QPoint, scroll);
    QFETCH(QPointF, logical);
    QFETCH(QPointF, device);
    QCOMPARE(PageToDevice(page, 96, 96, scroll).map(logical), device);
}

QTEST_MAIN(PageMappingTest)
#include "page_mapping_test.moc"
