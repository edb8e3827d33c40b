// The properties of a page object as its view opens them: the "Shape
// Properties" sheet, and what OK and Cancel do to the shape and its drawing.
#include <QCheckBox>
#include <QDialog>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "dialogs/shape_properties_page.h"
#include "drawing/drawing.h"
#include "drawing/shape_object.h"
#include "view/object_properties.h"
#include "widgets/modal.h"

using namespace quillmark;

namespace {

// Builds a shape that is not yet part of a drawing. The pen width goes into both directions,
// because the sheet edits them as one weight and the test compares both.
std::unique_ptr<ShapeObject> Shape(int kind, const QRect& bounds, int pen = 1) {
    auto shape = std::make_unique<ShapeObject>(bounds);
    shape->m_shapeKind = kind;
    shape->m_outline.widthX = shape->m_outline.widthY = pen;
    return shape;
}

}  // namespace

class ObjectPropertiesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The hook refers to local variables of the test function, so it is taken away after every
    // run, also when a check has ended the function early.
    void cleanup() { SetModalHookForTests({}); }

    void propertiesSheet_data();
    void propertiesSheet();
};

void ObjectPropertiesTest::propertiesSheet_data() {
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<int>("answer");  // -1: Cancel
    QTest::addColumn<bool>("noFill");
    QTest::addColumn<bool>("outlinedAfter");
    QTest::addColumn<int>("widthAfter");
    QTest::addColumn<bool>("filledAfter");
    // The spin opens at 1 whatever the weight, so OK at once gives 1.
    QTest::newRow("OK at once") << true << 1 << false << true << 1 << true;
    // The width stays at 5: a weight of 0 clears the outline flag and leaves the stored width
    // alone.
    QTest::newRow("weight 0 turns the outline off") << true << 0 << false << false << 5 << true;
    QTest::newRow("weight 3 turns it on again") << false << 3 << false << true << 3 << true;
    QTest::newRow("None turns the fill off") << true << 1 << true << true << 1 << false;
    // The hook returns before it touches the controls, so the shape keeps its width of 5 and its
    // fill.
    QTest::newRow("Cancel changes nothing") << true << -1 << true << true << 5 << true;
}

void ObjectPropertiesTest::propertiesSheet() {
    QFETCH(bool, outlined);
    QFETCH(int, answer);
    QFETCH(bool, noFill);
    QFETCH(bool, outlinedAfter);
    QFETCH(int, widthAfter);
    QFETCH(bool, filledAfter);
    Drawing document(QStringLiteral("Zel1"));
    document.AddObject(Shape(shapeRectangle, EdgeRect(0, 100, 100, 0), 5));
    PageObject& shape = *document.Objects().front();
    shape.m_outlined = outlined;
    // Building the drawing may have marked it as modified. Clearing the flag here makes the last
    // check speak of the sheet alone.
    document.SetModifiedFlag(false);

    QString caption;
    QString page;
    // Neither -1 can pass the checks for 1 and 100, so the test fails if the hook never ran or
    // found no page.
    int shown = -1;
    int maximum = -1;
    // Takes the place of the user: it notes what the sheet shows, fills in the controls and
    // returns the dialog result.
    SetModalHookForTests([&](QDialog& sheet) {
        caption = sheet.windowTitle();
        auto* general = sheet.findChild<ShapePropertiesPage*>();
        if (!general) return int(QDialog::Rejected);
        if (auto* pages = sheet.findChild<QTabWidget*>()) page = pages->tabText(0);
        shown = general->m_weight->value();
        maximum = general->m_weight->maximum();
        if (answer < 0) return int(QDialog::Rejected);
        general->m_weight->setValue(answer);
        general->m_noFill->setChecked(noFill);
        return int(QDialog::Accepted);
    });
    // The sheet is modal, so the hook's notes are complete when this call returns.
    ShowObjectProperties(shape, nullptr);
    QCOMPARE(caption, QStringLiteral("Shape Properties"));
    QCOMPARE(page, QStringLiteral("General"));
    QCOMPARE(shown, 1);
    QCOMPARE(maximum, 100);
    QCOMPARE(shape.m_outlined, outlinedAfter);
    QCOMPARE(shape.m_outline.widthX, widthAfter);
    QCOMPARE(shape.m_outline.widthY, widthAfter);
    QCOMPARE(shape.m_filled, filledAfter);
    // OK marks the drawing as modified in each of its rows, and Cancel leaves it unmodified.
    QCOMPARE(document.IsModified(), answer >= 0);
}

QTEST_MAIN(ObjectPropertiesTest)
#include "object_properties_test.moc"
