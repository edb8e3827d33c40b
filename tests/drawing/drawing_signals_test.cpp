// What a drawing announces to its views: every change of an object, of the
// paper or of the page comes as a signal, and an object leaving is
// announced while it still exists.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "drawing/drawing.h"
#include "drawing/picture_object.h"
#include "drawing/polygon_object.h"
#include "drawing/shape_object.h"

using namespace quillmark;

namespace {

// The objects announced by one signal, in order.
struct Announced {
    // The connection holds this object's address and has the drawing as its context, so it lasts
    // as long as the drawing does. An Announced must therefore stay where it was built, neither
    // copied nor moved.
    explicit Announced(Drawing& drawing, void (Drawing::*signal)(const PageObject*)) {
        QObject::connect(&drawing, signal, &drawing,
                         [this](const PageObject* object) { objects.push_back(object); });
    }
    // Borrowed pointers, kept to compare identity and order; one of them may outlast the object it
    // points to.
    std::vector<const PageObject*> objects;
};

// The edges are left, top, right, bottom with y up, so the box is 50 wide and 100 high.
// Rectangle(0) and Rectangle(100) leave a gap from 50 to 100 and never overlap.
std::unique_ptr<ShapeObject> Rectangle(int left) {
    return std::make_unique<ShapeObject>(EdgeRect(left, 100, left + 50, 0));
}

}  // namespace

// Qt Test runs the private slots in the order declared. Each builds its own drawings, so none
// depends on what another left behind.
class DrawingSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void objectChangesAreAnnounced();
    void aLeavingObjectIsAnnouncedWhileItLives();
    void stackingIsNoRepaintOfItsOwn();
    void paperPageAndPicturesAreAnnounced();
    void openingAnnouncesTheOldObjectsGone();
};

void DrawingSignalsTest::objectChangesAreAnnounced() {
    Drawing drawing(QStringLiteral("Zel1"));
    Announced changed(drawing, &Drawing::objectChanged);
    drawing.AddObject(Rectangle(0));
    PageObject& shape = *drawing.Objects().front();
    QCOMPARE(changed.objects, std::vector<const PageObject*>{&shape});
    // Cleared here so that the flag checked below can only come from the move.
    drawing.SetModifiedFlag(false);

    // A move repaints the old place and the new one; no move, no repaint.
    shape.Reposition(EdgeRect(10, 110, 60, 10));
    // One signal came from adding the shape and two from the move: 1 + 2 = 3.
    QCOMPARE(changed.objects.size(), 3u);
    QVERIFY(drawing.IsModified());
    shape.Reposition(EdgeRect(10, 110, 60, 10));
    QCOMPARE(changed.objects.size(), 3u);

    // A polygon's points go with it.
    auto polygon = std::make_unique<PolygonObject>(EdgeRect(0, 10, 10, 0));
    polygon->m_vertices = QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(5, 10)});
    PolygonObject& placed = *polygon;
    drawing.AddObject(std::move(polygon));
    // The box keeps its size and shifts by (100, 200), so the vertex (5, 10) must end at (105,
    // 210).
    placed.Reposition(EdgeRect(100, 210, 110, 200));
    QCOMPARE(placed.m_vertices, QPolygon({QPoint(100, 200), QPoint(110, 200), QPoint(105, 210)}));
    QCOMPARE(changed.objects.back(), &placed);

    drawing.SetModifiedFlag(false);
    // Adding and moving the polygon raised the count too, so the three calls below are counted
    // from here.
    const std::size_t before = changed.objects.size();
    shape.ApplyLineColour(Qt::red);
    shape.ApplyFillColour(Qt::blue);
    // Width 0 takes the outline away and false takes the fill away; together they make one signal,
    // not two.
    shape.ApplyOutlineAndFill(0, false);
    QCOMPARE(changed.objects.size(), before + 3);
    QCOMPARE(changed.objects.back(), &shape);
    QVERIFY(drawing.IsModified());
    QVERIFY(!shape.m_outlined && !shape.m_filled);
    QCOMPARE(shape.m_outline.widthX, 1);  // no outline keeps its width
    // A width above 0 brings the outline back and replaces the width that was kept.
    shape.ApplyOutlineAndFill(4, true);
    QVERIFY(shape.m_outlined && shape.m_filled);
    QCOMPARE(shape.m_outline.widthY, 4);
}

void DrawingSignalsTest::aLeavingObjectIsAnnouncedWhileItLives() {
    Drawing drawing(QStringLiteral("Zel1"));
    drawing.AddObject(Rectangle(0));
    drawing.AddObject(Rectangle(100));
    // This raw pointer stays valid after the removal because the returned unique_ptr keeps the
    // object alive.
    PageObject* leaving = drawing.Objects().front().get();
    // No index can be -2, so a signal that never came fails the check for 0 below.
    int indexWhenAnnounced = -2;
    QRect boundsWhenAnnounced;
    // The slot runs inside RemoveObject, so it sees the drawing as it is at that moment: the
    // object still has its index and its bounds can be read.
    connect(&drawing, &Drawing::objectRemoved, this, [&](const PageObject* object) {
        indexWhenAnnounced = drawing.IndexOf(object);
        boundsWhenAnnounced = object->m_bounds;
    });
    // Ownership passes to the caller; the drawing does not delete what it gives back.
    std::unique_ptr<PageObject> removed = drawing.RemoveObject(leaving);
    QCOMPARE(removed.get(), leaving);
    QCOMPARE(indexWhenAnnounced, 0);
    QCOMPARE(boundsWhenAnnounced, EdgeRect(0, 100, 50, 0));
    QCOMPARE(drawing.Objects().size(), 1u);
    // Changes of an object that left reach the drawing no more.
    Announced changed(drawing, &Drawing::objectChanged);
    removed->Reposition(EdgeRect(5, 5, 6, 6));
    QVERIFY(changed.objects.empty());

    Announced again(drawing, &Drawing::objectRemoved);
    // The object is alive but no longer in the drawing: a second removal returns null and
    // announces nothing.
    QVERIFY(!drawing.RemoveObject(leaving));
    QVERIFY(again.objects.empty());
}

// The view that moves an object repaints it; the drawing only keeps the order.
void DrawingSignalsTest::stackingIsNoRepaintOfItsOwn() {
    Drawing drawing(QStringLiteral("Zel1"));
    drawing.AddObject(Rectangle(0));
    drawing.AddObject(Rectangle(100));
    // The first object in the list is the backmost and the last one is in front, so with two
    // objects ToFront means going from index 0 to 1.
    const PageObject* back = drawing.Objects().front().get();
    Announced changed(drawing, &Drawing::objectChanged);
    QSignalSpy everything(&drawing, &Drawing::changed);
    drawing.SetModifiedFlag(false);
    QVERIFY(drawing.MoveObject(back, StackMove::ToFront));
    QCOMPARE(drawing.IndexOf(back), 1);
    QVERIFY(drawing.IsModified());
    // Already in front, so the call reports that nothing moved.
    QVERIFY(!drawing.MoveObject(back, StackMove::Forward));
    QVERIFY(changed.objects.empty());
    QCOMPARE(everything.count(), 0);
}

void DrawingSignalsTest::paperPageAndPicturesAreAnnounced() {
    Drawing drawing(QStringLiteral("Zel1"));
    QSignalSpy everything(&drawing, &Drawing::changed);
    QSignalSpy page(&drawing, &Drawing::pageSizeChanged);
    drawing.SetPaperColour(QColor(10, 20, 30));
    QCOMPARE(everything.count(), 1);
    // Red is in the lowest byte: 10, 20, 30 are 0x0A, 0x14, 0x1E, which read from blue down to red
    // give 0x1E140A.
    QCOMPARE(drawing.PaperColourRef(), 0x1E140Au);

    QCOMPARE(drawing.PageSize(), kDefaultPageSize);
    drawing.SetPageSize(QSize(800, 600));
    // The same size again is no change, so the count stays at 1.
    drawing.SetPageSize(QSize(800, 600));
    QCOMPARE(page.count(), 1);
    QCOMPARE(drawing.PageSize(), QSize(800, 600));

    // Showing pictures otherwise repaints the pictures only.
    drawing.AddObject(Rectangle(0));
    drawing.AddObject(std::make_unique<PictureObject>(EdgeRect(0, 10, 10, 0)));
    // Connected after both objects are in, so their own arrival is not counted.
    Announced changed(drawing, &Drawing::objectChanged);
    drawing.RepaintPictures();
    // The rectangle at index 0 gets no signal; the picture at index 1 gets one.
    QCOMPARE(changed.objects, std::vector<const PageObject*>{drawing.Objects()[1].get()});
}

void DrawingSignalsTest::openingAnnouncesTheOldObjectsGone() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("two.drw"));
    {
        // The inner scope ends this drawing before another one opens its file.
        Drawing saved(QStringLiteral("Zel1"));
        saved.AddObject(Rectangle(0));
        saved.AddObject(Rectangle(100));
        QString error;
        QVERIFY2(saved.OnSaveDocument(path, error), qPrintable(error));
    }
    Drawing drawing(QStringLiteral("Zel2"));
    drawing.AddObject(Rectangle(7));
    // Opening replaces this object, so the pointer is afterwards only compared and never followed.
    const PageObject* old = drawing.Objects().front().get();
    Announced removed(drawing, &Drawing::objectRemoved);
    QSignalSpy everything(&drawing, &Drawing::changed);
    QString error;
    QVERIFY2(drawing.OnOpenDocument(path, error), qPrintable(error));
    QCOMPARE(removed.objects, std::vector<const PageObject*>{old});
    // The whole replacement makes a single changed signal, however many objects come in.
    QCOMPARE(everything.count(), 1);
    QCOMPARE(drawing.Objects().size(), 2u);

    // A file that is no drawing leaves the drawing and its views alone.
    const QString garbage = folder.filePath(QStringLiteral("garbage.drw"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no compound file");
    file.close();
    QVERIFY(!drawing.OnOpenDocument(garbage, error));
    QVERIFY(!error.isEmpty());
    // These counts are the same as before the failed opening, so the file has to be refused before
    // any old object is dropped.
    QCOMPARE(removed.objects.size(), 1u);
    QCOMPARE(everything.count(), 1);
    QCOMPARE(drawing.Objects().size(), 2u);
}

// The Q_OBJECT class is defined in this source, so its moc output must be included below or the
// test would not link.
QTEST_MAIN(DrawingSignalsTest)
#include "drawing_signals_test.moc"
