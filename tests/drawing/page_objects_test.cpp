// The page objects on their own: handles, hit tests, pictures and their
// natural size, and painting.
#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <climits>
#include <memory>

#include "drawing/drawing.h"
#include "drawing/picture_object.h"
#include "drawing/polygon_object.h"
#include "drawing/shape_object.h"

using namespace quillmark;

namespace {

// Both pen widths are set alike. Everything else keeps the constructor's defaults, which
// newObjectsHaveTheirDefaults pins down.
std::unique_ptr<ShapeObject> Shape(int kind, const QRect& bounds, int pen = 1) {
    auto shape = std::make_unique<ShapeObject>(bounds);
    shape->m_shapeKind = kind;
    shape->m_outline.widthX = shape->m_outline.widthY = pen;
    return shape;
}

// A 1 x 1 probe at a page point.
QRect Probe(int x, int y) {
    // The smaller y is passed as the top edge here, while the object boxes pass the larger one, so
    // Meets has to accept a box either way up. The additions mean that x and y may be at most
    // INT_MAX - 1.
    return EdgeRect(x, y, x + 1, y + 1);
}

}  // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row.
class PageObjectsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shapesMeetOnlyWhereTheyAre_data();
    void shapesMeetOnlyWhereTheyAre();
    void regionsMeetOnlyWhereFilled_data();
    void regionsMeetOnlyWhereFilled();
    void absurdCoordinatesAreHarmless();
    void handlesOfEachKind();
    void newObjectsHaveTheirDefaults();
    void handlesAreSixPixelsWide_data();
    void handlesAreSixPixelsWide();
    void pictureTakesItsNaturalSize();
    void dataWithoutAPictureMakesNone();
    void shapesPaintTheirColoursInsideTheirBox();
};

void PageObjectsTest::shapesMeetOnlyWhereTheyAre_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QRect>("probe");
    QTest::addColumn<bool>("meets");
    // The line runs from (0, 0) to (100, 20), so at x = 50 its middle is at 50 * 20 / 100 = 10.
    const QRect line = EdgeRect(0, 0, 100, 20);
    QTest::newRow("line, on its band") << int(shapeLine) << line << Probe(50, 10) << true;
    // At x = 50 the band runs from y = 7.6 to 12.4.
    QTest::newRow("line, in its box off its band")
        << int(shapeLine) << line << Probe(50, 18) << false;
    QTest::newRow("line drawn backwards")
        << int(shapeLine) << EdgeRect(100, 20, 0, 0) << Probe(50, 10) << true;
    // Run equal to rise: the band has no area.
    for (const QPoint at : {QPoint(50, 50), QPoint(0, 0), QPoint(99, 99)})
        QTest::addRow("45-degree line at %d,%d", at.x(), at.y())
            << int(shapeLine) << EdgeRect(0, 0, 100, 100) << Probe(at.x(), at.y()) << false;
    // Right and top edges are given as 100, and the left and bottom as 0.
    const QRect box = EdgeRect(0, 100, 100, 0);
    QTest::newRow("rectangle corner") << int(shapeRectangle) << box << Probe(0, 0) << true;
    // The probe begins at x = 100, exactly where the box ends: sharing an edge is not meeting.
    QTest::newRow("outside the box") << int(shapeRectangle) << box << Probe(100, 50) << false;
    QTest::newRow("ellipse centre") << int(shapeEllipse) << box << Probe(50, 50) << true;
    // The radius is 50 about (50, 50). The probe's nearest corner, (2, 2), is about 67.9 from the
    // centre, well outside.
    QTest::newRow("ellipse corner") << int(shapeEllipse) << box << Probe(1, 1) << false;
    QTest::newRow("round rectangle edge")
        << int(shapeRoundRectangle) << box << Probe(50, 1) << true;
    // Half the default 16 x 16 corner gives a radius of 8 about (8, 8). The probe's nearest
    // corner, (1, 1), is about 9.9 away, so the rounding cuts it off.
    QTest::newRow("round rectangle corner")
        << int(shapeRoundRectangle) << box << Probe(0, 0) << false;
}

void PageObjectsTest::shapesMeetOnlyWhereTheyAre() {
    QFETCH(int, kind);
    QFETCH(QRect, bounds);
    QFETCH(QRect, probe);
    QFETCH(bool, meets);
    QCOMPARE(Shape(kind, bounds)->Meets(probe), meets);
}

using ObjectPtr = std::shared_ptr<PageObject>;
// Values of a test table are copied in and out, which a unique_ptr does not allow; hence the
// shared pointer. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ObjectPtr)

namespace {

// The bounds are taken from the points themselves, so box and vertices always agree in these rows.
ObjectPtr Polygon(const QPolygon& points) {
    auto poly = std::make_shared<PolygonObject>(points.boundingRect());
    poly->m_vertices = points;
    return poly;
}

}  // namespace

// Polygons by their alternate-fill region, and boxes at the ends of the range.
void PageObjectsTest::regionsMeetOnlyWhereFilled_data() {
    QTest::addColumn<ObjectPtr>("object");
    QTest::addColumn<QRect>("probe");
    QTest::addColumn<bool>("meets");
    // Its signed area is 0, yet both lobes are filled.
    const ObjectPtr bowTie =
        Polygon({QPoint(0, 0), QPoint(100, 100), QPoint(100, 0), QPoint(0, 100)});
    // The diagonals cross at (50, 50) and the other two edges are the left and right sides, so the
    // filled lobes lie left and right, and the parts above and below the crossing stay open.
    QTest::newRow("bow-tie, right lobe") << bowTie << Probe(90, 50) << true;
    QTest::newRow("bow-tie, left lobe") << bowTie << Probe(9, 50) << true;
    QTest::newRow("bow-tie, above the crossing") << bowTie << Probe(50, 90) << false;
    QTest::newRow("bow-tie, below the crossing") << bowTie << Probe(50, 9) << false;
    QTest::newRow("bow-tie, outside") << bowTie << Probe(150, 50) << false;
    const ObjectPtr twice =
        Polygon({QPoint(0, 0), QPoint(100, 0), QPoint(100, 100), QPoint(0, 100), QPoint(0, 0),
                 QPoint(100, 0), QPoint(100, 100), QPoint(0, 100)});
    // Going round twice encloses each inner point twice. Two is even, so alternate filling leaves
    // the whole square empty.
    QTest::newRow("square traced twice, inside") << twice << Probe(50, 50) << false;
    QTest::newRow("square traced twice, on its edge") << twice << Probe(100, 50) << false;
    QTest::newRow("square traced twice, on its corner") << twice << Probe(-1, -1) << false;
    // Even a box that holds every vertex does not meet it, since there is no filled area to share.
    QTest::newRow("square traced twice, a box round it")
        << twice << EdgeRect(-10, 110, 110, -10) << false;
    const ObjectPtr square =
        Polygon({QPoint(0, 0), QPoint(100, 0), QPoint(100, 100), QPoint(0, 100)});
    // The same square traced once: these rows show that the double tracing, not the shape, made
    // the difference above.
    QTest::newRow("square, inside") << square << Probe(50, 50) << true;
    QTest::newRow("square, just outside its edge") << square << Probe(100, 50) << false;
    QTest::newRow("square, a box round it") << square << EdgeRect(-10, 110, 110, -10) << true;
    // The box spans x = 90 to 110 and shares 90 to 100 with the square, although part of it is
    // outside.
    QTest::newRow("square, a box across its edge") << square << EdgeRect(90, 60, 110, 40) << true;
    // Points on one line enclose no area, so even a probe on the line misses.
    QTest::newRow("line of points")
        << Polygon({QPoint(0, 0), QPoint(50, 50), QPoint(100, 100)}) << Probe(50, 50) << false;
    // A ring: the inner square, reached along an edge traced there and back, is a hole.
    const ObjectPtr ring =
        Polygon({QPoint(0, 0), QPoint(100, 0), QPoint(100, 100), QPoint(0, 100), QPoint(0, 0),
                 QPoint(25, 25), QPoint(75, 25), QPoint(75, 75), QPoint(25, 75), QPoint(25, 25)});
    // A ray from (50, 50) crosses the inner and the outer square, two edges, so the point is
    // unfilled. From (10, 50) to the left it crosses only the outer one.
    QTest::newRow("ring, in the hole") << ring << Probe(50, 50) << false;
    QTest::newRow("ring, in the band") << ring << Probe(10, 50) << true;
    // A table column takes exactly its declared type, so the unique_ptr is turned into an
    // ObjectPtr before it is streamed.
    const auto huge = [](QRect bounds) {
        const ObjectPtr shape = Shape(shapeRectangle, bounds);
        return shape;
    };
    // The width is 100 - INT_MIN = 2147483748, one hundred and one more than an int holds, so a
    // width worked out in int would overflow.
    QTest::newRow("rectangle from INT_MIN")
        << huge(EdgeRect(INT_MIN, 100, 100, INT_MIN)) << Probe(0, 0) << true;
    QTest::newRow("rectangle from INT_MIN to INT_MAX")
        << huge(EdgeRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN)) << Probe(0, 0) << true;
    QTest::newRow("rectangle at INT_MAX")
        << huge(EdgeRect(INT_MAX - 10, 10, INT_MAX, 0)) << Probe(0, 0) << false;
    // Each side is 4294967295 long. The product of two such lengths exceeds even a signed 64-bit
    // integer, which matters to any test that multiplies coordinates.
    QTest::newRow("polygon over the whole range")
        << Polygon({QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MIN), QPoint(INT_MAX, INT_MAX),
                    QPoint(INT_MIN, INT_MAX)})
        << Probe(0, 0) << true;
    // The pen alone makes the band as wide as an int can say, and the probe on the line must still
    // meet it.
    QTest::newRow("line with the widest pen")
        << ObjectPtr(Shape(shapeLine, EdgeRect(0, 0, 100, 20), INT_MAX)) << Probe(50, 10) << true;
}

void PageObjectsTest::regionsMeetOnlyWhereFilled() {
    QFETCH(ObjectPtr, object);
    QFETCH(QRect, probe);
    QFETCH(bool, meets);
    QCOMPARE(object->Meets(probe), meets);
}

// Coordinates from a damaged file cost no time or memory and overflow nothing.
void PageObjectsTest::absurdCoordinatesAreHarmless() {
    const QRect huge = EdgeRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
    for (const int kind : {shapeRectangle, shapeRoundRectangle, shapeEllipse, shapeLine}) {
        const auto shape = Shape(kind, huge, INT_MAX);
        // The results of these calls are dropped, since they have only to return without trouble.
        shape->Meets(Probe(0, 0));
        // INT_MAX - 1 is the largest x that Probe can take, because it adds 1 for the right edge.
        shape->Meets(Probe(INT_MAX - 1, INT_MIN));
        // Handles are numbered from 1 up to and including HandleCount.
        for (int handle = 1; handle <= shape->HandleCount(); ++handle) shape->HandlePoint(handle);
    }
    PolygonObject poly(huge);
    poly.m_vertices = QPolygon({QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, 0), QPoint(0, INT_MAX)});
    // The origin is inside: at x = 0 the lower side passes near y = -2^30, and at y = 0 the left
    // side passes near x = -2^30.
    QVERIFY(poly.Meets(Probe(0, 0)));
    // INT_MIN + INT_MAX is -1. Its half is rounded down to -1, where plain integer division would
    // give 0.
    QCOMPARE(Shape(shapeRectangle, huge)->HandlePoint(2), QPoint(-1, INT_MAX));

    // The round rectangle's corner handle with an absurd corner size, and
    // painting a line and handles at the ends of the range.
    const auto round = Shape(shapeRoundRectangle, huge);
    round->m_corner = QSize(INT_MIN, INT_MIN);
    // A negative corner size counts as 0, so the handle sits on the top-right corner itself.
    QCOMPARE(round->HandlePoint(9), QPoint(INT_MAX, INT_MAX));
    round->m_corner = QSize(INT_MAX, INT_MAX);
    // Half the corner size is taken off each coordinate: 2147483647 - 1073741823 = 1073741824.
    QCOMPARE(round->HandlePoint(9), QPoint(INT_MAX - INT_MAX / 2, INT_MAX - INT_MAX / 2));
    QImage canvas(20, 20, QImage::Format_RGB32);
    QPainter painter(&canvas);
    // An odd width, an even one and a negative one, since half a pen width is where rounding and
    // sign can go wrong.
    for (const int pen : {INT_MAX, INT_MAX - 1, INT_MIN}) {
        const auto line = Shape(shapeLine, huge, pen);
        line->Paint(painter, false);
        line->PaintHandles(painter, handlesSelected);
        line->Meets(Probe(0, 0));
        // The ends are exchanged, so run and rise are both -4294967295 and a difference taken in
        // int would overflow.
        const auto backwards = Shape(shapeLine, EdgeRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN), pen);
        backwards->Paint(painter, false);
        backwards->Meets(Probe(0, 0));
    }
}

void PageObjectsTest::handlesOfEachKind() {
    // A line keeps its direction: handle 1 is the end given first, even when that is the upper
    // right one.
    const auto line = Shape(shapeLine, EdgeRect(100, 100, 0, 0));
    QCOMPARE(line->HandleCount(), 2);
    QCOMPARE(line->HandlePoint(1), QPoint(100, 100));
    QCOMPARE(line->HandlePoint(2), QPoint(0, 0));

    const auto rect = Shape(shapeRectangle, EdgeRect(0, 100, 50, 0));
    QCOMPARE(rect->HandleCount(), 8);
    // Clockwise from the top-left corner. With y up the top is 100, and the odd numbers are
    // corners while the even ones are middles of sides.
    const QList<QPoint> points{{0, 100}, {25, 100}, {50, 100}, {50, 50},
                               {50, 0},  {25, 0},   {0, 0},    {0, 50}};
    const QList<Qt::CursorShape> cursors{Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                         Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    for (int handle = 1; handle <= 8; ++handle) {
        QCOMPARE(rect->HandlePoint(handle), points[handle - 1]);
        // Opposite handles pull along the same axis and share a cursor: handles 1 and 5 both give
        // index 0.
        QCOMPARE(rect->HandleCursor(handle), cursors[(handle - 1) % 4]);
    }
    // A number past the last handle falls back to the point of handle 1.
    QCOMPARE(rect->HandlePoint(12), QPoint(0, 100));

    const auto round = Shape(shapeRoundRectangle, EdgeRect(0, 100, 50, 0));
    QCOMPARE(round->HandleCount(), 9);
    // The extra handle lies half the 16 x 16 corner in from the top right, at (42, 92).
    QCOMPARE(round->HandlePoint(9), QPoint(50 - 8, 100 - 8));
    QCOMPARE(round->HandleCursor(9), Qt::SizeAllCursor);

    PolygonObject poly(EdgeRect(0, 50, 100, 0));
    poly.m_vertices = QPolygon({QPoint(0, 0), QPoint(100, 0), QPoint(50, 50)});
    // A polygon has one handle for each vertex instead of the eight round its box.
    QCOMPARE(poly.HandleCount(), 3);
    for (int handle = 1; handle <= 3; ++handle) {
        QCOMPARE(poly.HandlePoint(handle), poly.m_vertices[handle - 1]);
        QCOMPARE(poly.HandleCursor(handle), Qt::ArrowCursor);
    }
    // At y = 20 the triangle spans x = 20 to 80, so 50 is inside; at y = 40 it spans only 40 to
    // 60, so 5 is not.
    QVERIFY(poly.Meets(Probe(50, 20)));
    QVERIFY(!poly.Meets(Probe(5, 40)));  // inside the box, outside the triangle
}

void PageObjectsTest::newObjectsHaveTheirDefaults() {
    const ShapeObject rect(EdgeRect(1, 2, 3, 4));
    QVERIFY(rect.m_outlined && rect.m_filled);
    QCOMPARE(rect.m_outline, PenRecord{});
    QCOMPARE(rect.m_outline.style, kPenInsideFrame);
    QCOMPARE(rect.m_fill.colour, 0xC0C0C0u);
    QCOMPARE(rect.m_corner, QSize(16, 16));
    // Braces make this an object; with QRect() the line would declare a function. Unlike a shape,
    // a new polygon starts without a fill.
    const PolygonObject poly(QRect{});
    QVERIFY(poly.m_outlined && !poly.m_filled);
}

// Three pixels round each handle on the view, whatever its scale; the box's
// right and bottom edges are outside it.
void PageObjectsTest::handlesAreSixPixelsWide_data() {
    QTest::addColumn<QSizeF>("pixelsPerUnit");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("handle");
    // The rectangle's top-right handle sits at (50, 100).
    const QSizeF screen(0.96, 0.96);  // 96 per inch: 3.125 units each way
    QTest::newRow("on the handle") << screen << QPoint(50, 100) << 3;
    QTest::newRow("left edge, inside") << screen << QPoint(47, 100) << 3;
    QTest::newRow("right edge, outside") << screen << QPoint(53, 100) << 0;
    QTest::newRow("top edge, inside") << screen << QPoint(50, 103) << 3;
    QTest::newRow("bottom edge, outside") << screen << QPoint(50, 97) << 0;
    QTest::newRow("the middle of the left edge") << screen << QPoint(1, 50) << 8;
    // The nearest handle is 25 units away; 0 stands for no handle.
    QTest::newRow("inside the shape, off every handle") << screen << QPoint(25, 50) << 0;
    // Two pixels per unit across, one up: 1.5 units across, 3 up.
    const QSizeF wide(2.0, 1.0);
    // Across, 48.5 to 51.5 rounds to 49 to 52, so 48 falls out on the left and 52 is the excluded
    // right edge.
    QTest::newRow("wide, left edge rounded away") << wide << QPoint(48, 100) << 0;
    QTest::newRow("wide, left edge") << wide << QPoint(49, 100) << 3;
    QTest::newRow("wide, right edge") << wide << QPoint(52, 100) << 0;
    QTest::newRow("wide, top") << wide << QPoint(51, 103) << 3;
    QTest::newRow("wide, far above") << wide << QPoint(50, 104) << 0;
}

void PageObjectsTest::handlesAreSixPixelsWide() {
    QFETCH(QSizeF, pixelsPerUnit);
    QFETCH(QPoint, point);
    QFETCH(int, handle);
    const auto rect = Shape(shapeRectangle, EdgeRect(0, 100, 50, 0));
    QCOMPARE(rect->HandleUnder(point, pixelsPerUnit), handle);
}

namespace {

// PNG carries the resolution along with the pixels, so the natural size can be read back from the
// bytes alone.
QByteArray Png(QSize size, QColor colour, int dotsPerMetre) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

void PageObjectsTest::pictureTakesItsNaturalSize() {
    Drawing document(QStringLiteral("Zel1"));
    // An empty box at (20, 30) is only a place; the picture gets its size from its data later.
    auto picture = std::make_unique<PictureObject>(EdgeRect(20, 30, 20, 30));
    picture->m_clientItem = std::make_unique<PictureData>(picture.get());
    // 96 pixels at 96 per inch: 2540 x 2540 HIMETRIC.
    QMimeData data;
    // 3780 dots per metre is 96.012 per inch, so 96 pixels come to 2539.68 hundredths of a
    // millimetre, rounded to 2540.
    data.setData(QStringLiteral("image/png"), Png(QSize(96, 48), Qt::magenta, 3780));
    QVERIFY(picture->m_clientItem->CreateFromData(data));
    QSize extent;
    QVERIFY(picture->m_clientItem->CachedExtent(extent));
    QCOMPARE(extent, QSize(2540, 1270));
    // Taken before the move, because the unique_ptr is empty afterwards while the object stays
    // where it is.
    PictureObject& placed = *picture;
    document.AddObject(std::move(picture));
    QVERIFY(placed.m_clientItem->UpdateExtent());
    // 2540 is one inch, or 100 page units: right is 20 + 100 = 120. The height of 1270 is 50
    // units, so bottom is 30 - 50 = -20.
    QCOMPARE(placed.m_bounds, EdgeRect(20, 30, 120, -20));  // downwards from its point
    QCOMPARE(placed.m_itemExtent, QSize(2540, 1270));
    QVERIFY(!placed.m_clientItem->UpdateExtent());  // unchanged

    // A new extent scales the object.
    QVERIFY(placed.m_clientItem->CreateFromBytes(Png(QSize(192, 48), Qt::magenta, 3780)));
    QVERIFY(placed.m_clientItem->UpdateExtent());
    // The extent goes from 2540 to 5080 across and the width follows from 100 to 200. The height's
    // extent is unchanged, and so is the bottom edge.
    QCOMPARE(placed.m_bounds, EdgeRect(20, 30, 220, -20));

    // SVG comes in at its size in pixels, 96 to the inch.
    QVERIFY(placed.m_clientItem->CreateFromBytes(
        "<svg xmlns='http://www.w3.org/2000/svg' width='192' height='96'/>"));
    QVERIFY(placed.m_clientItem->CachedExtent(extent));
    // 192 pixels at 96 to the inch are two inches, 5080; 96 pixels are one inch, 2540.
    QCOMPARE(extent, QSize(5080, 2540));
}

void PageObjectsTest::dataWithoutAPictureMakesNone() {
    // The item belongs to no PictureObject here, so reading data has to work without an owner.
    PictureData item(nullptr);
    QMimeData text;
    text.setText(QStringLiteral("not a picture"));
    QMimeData damaged;
    // The PNG signature and header chunk take 33 bytes, so 30 leave a beginning that looks like a
    // PNG but cannot be decoded.
    damaged.setData(QStringLiteral("image/png"), Png(QSize(4, 4), Qt::red, 3780).left(30));
    QMimeData elsewhere;
    elsewhere.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    for (const QMimeData* data : {&text, &damaged, &elsewhere}) {
        // The question and the attempt must agree, or a paste could be offered and then fail.
        QVERIFY(!CanCreatePictureFrom(*data));
        QVERIFY(!item.CreateFromData(*data));
    }
    QVERIFY(item.IsBlank());
}

// Painted at 1 pixel per unit, y up: each shape shows its fill inside its
// box and the paper outside.
void PageObjectsTest::shapesPaintTheirColoursInsideTheirBox() {
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // This flips y and puts the page origin at pixel (100, 100), so page point (x, y) lands at
    // column 100 + x, row 100 - y.
    painter.setTransform(QTransform(1, 0, 0, -1, 100, 100));
    const auto rect = Shape(shapeRectangle, EdgeRect(-90, 90, -10, 10), 4);
    // Colours hold red in the lowest byte, so this value is the reverse of the usual RGB notation.
    rect->m_fill.colour = 0x0000FF;     // red
    rect->m_outline.colour = 0xFF0000;  // blue
    const auto ellipse = Shape(shapeEllipse, EdgeRect(10, 90, 90, 10));
    ellipse->m_fill.colour = 0x00FF00;
    // A level line with a 6 unit pen covers y = -53 to -47, which makes -50 black and leaves -45
    // white.
    const auto line = Shape(shapeLine, EdgeRect(-90, -50, 90, -50), 6);
    // The box is left empty: painting goes by the vertices.
    PolygonObject poly(QRect{});
    poly.m_vertices = QPolygon({QPoint(10, -60), QPoint(90, -60), QPoint(50, -90)});
    poly.m_filled = true;
    poly.m_fill.colour = 0xFFFF00;  // cyan
    // The casts give the list one element type, which the loop needs in order to deduce it.
    for (const PageObject* object :
         {static_cast<const PageObject*>(rect.get()), static_cast<const PageObject*>(ellipse.get()),
          static_cast<const PageObject*>(line.get()), static_cast<const PageObject*>(&poly)})
        object->Paint(painter, false);
    painter.end();
    const auto at = [&canvas](int x, int y) { return canvas.pixelColor(100 + x, 100 - y); };
    QCOMPARE(at(-50, 50), QColor(Qt::red));
    QCOMPARE(at(-88, 50), QColor(Qt::blue));  // the inside-frame pen
    // A pen centred on the edge would cover -92 to -88 and colour this point; the inside-frame pen
    // covers -90 to -86.
    QCOMPARE(at(-92, 50), QColor(Qt::white));
    QCOMPARE(at(50, 50), QColor(Qt::green));
    // The radius is 40 about (50, 50), and this point is about 53.7 away.
    QCOMPARE(at(12, 88), QColor(Qt::white));  // outside the ellipse
    QCOMPARE(at(0, -50), QColor(Qt::black));
    QCOMPARE(at(0, -45), QColor(Qt::white));
    QCOMPARE(at(50, -70), QColor(Qt::cyan));
}

QTEST_MAIN(PageObjectsTest)
#include "page_objects_test.moc"
