// The drawing editor of a view: choosing, deleting, copying, pasting,
// restacking, the tools and their cursors, the context menu, dropping, and
// drawings with objects saved, reopened and printed.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <map>

#include "app/document_window.h"
#include "app_fixture.h"
#include "commands/command_ids.h"
#include "document/drawing_file.h"
#include "drawing/drawing.h"
#include "drawing/picture_object.h"
#include "drawing/polygon_object.h"
#include "drawing/shape_object.h"
#include "view/drawing_tool.h"

using namespace quillmark;

namespace {

// Builds a one-colour picture whose resolution fixes its natural size: 96 pixels at 96 per inch
// are one inch. Equal arguments give equal bytes, which lets a test compare a copied picture with
// a newly built one.
QByteArray Png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setDotsPerMeterX(3780);  // 96 per inch
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The caller owns the result: either the clipboard takes it over, or a test holds it in a
// unique_ptr.
QMimeData* PictureMimeData(QSize size, QColor colour) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), Png(size, colour));
    return data;
}

// Takes the objects' contents as values, so they can still be compared after the objects
// themselves are gone or have been replaced by equal ones.
std::vector<DrawingObject> Records(const std::vector<PageObject*>& objects) {
    std::vector<DrawingObject> records;
    for (const PageObject* object : objects) records.push_back(object->ToRecord());
    return records;
}

// Lists the document's objects from back to front without owning them; a pointer is good only as
// long as its object exists.
std::vector<PageObject*> Objects(const Drawing& document) {
    std::vector<PageObject*> objects;
    for (const auto& object : document.Objects()) objects.push_back(object.get());
    return objects;
}

// Delivers the event at once, with a position in the target's own coordinates, so the result can
// be checked on the next line. Only the event asked for is sent: a double-click or a release comes
// without a press before it.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), keys);
    QApplication::sendEvent(target, &event);
}

// Each colour's pixel count and the middle of its pixels; a picture may come
// back a shade off, so channels are taken as 0, 128 or 255.
struct ColourSpread {
    int count = 0;
    // The sums need 64 bits: four million pixels with a mean x of 1000 already add up to
    // 4,000,000,000, more than an int can hold.
    qint64 x = 0;
    qint64 y = 0;
    // A colour that does not occur gives (-1, -1) and not a division by zero. Check the count
    // before relying on the place.
    QPoint Middle() const {
        return count == 0 ? QPoint(-1, -1) : QPoint(int(x / count), int(y / count));
    }
};

std::map<QRgb, ColourSpread> ColoursOf(const QImage& image) {
    // Sorts a channel into three levels at the limits 64 and 192, so 5 becomes 0, 130 becomes 128
    // and 250 becomes 255.
    const auto level = [](int channel) { return channel < 64 ? 0 : channel < 192 ? 128 : 255; };
    std::map<QRgb, ColourSpread> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // qRgb sets the alpha byte to 0xFF; the mask removes it, so the keys can be written as
            // plain 0xRRGGBB.
            ColourSpread& f =
                found[qRgb(level(qRed(pixel)), level(qGreen(pixel)), level(qBlue(pixel))) &
                      0xFFFFFF];
            ++f.count;
            f.x += x;
            f.y += y;
        }
    }
    return found;
}

// Top half red, bottom half blue, with a green band down the left quarter:
// it differs top to bottom and left to right.
QByteArray TwoColourPng() {
    QImage image(96, 96, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(0, 48, 96, 48, Qt::blue);
    // Painted last, so the green covers the left 24 columns of both halves, and red and blue keep
    // 72 columns each. The green middle therefore lies to the left of both others.
    painter.fillRect(0, 0, 24, 96, Qt::green);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The same picture as vectors. Later shapes cover earlier ones, so the green band again comes
// last.
QByteArray TwoColourSvg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96'>"
           "<rect width='96' height='48' fill='#ff0000'/>"
           "<rect y='48' width='96' height='48' fill='#0000ff'/>"
           "<rect width='24' height='96' fill='#00ff00'/></svg>";
}

// Red above blue, green to the left of both.
void CheckUpright(const QImage& image) {
    // A failed check here returns from this helper only. The test is still marked as failed, but
    // its caller goes on with the next statement.
    QVERIFY(!image.isNull());
    std::map<QRgb, ColourSpread> found = ColoursOf(image);
    // Looking up a colour that was not found adds an entry with count 0, which the next check then
    // reports along with the other counts.
    const ColourSpread &red = found[0xFF0000], &blue = found[0x0000FF], &green = found[0x00FF00];
    QVERIFY2(
        red.count > 20 && blue.count > 20 && green.count > 20,
        qPrintable(QStringLiteral("%1 %2 %3").arg(red.count).arg(blue.count).arg(green.count)));
    // Image rows count downwards, so the smaller y is the upper one.
    QVERIFY(red.Middle().y() < blue.Middle().y());
    QVERIFY(green.Middle().x() < red.Middle().x());
    QVERIFY(green.Middle().x() < blue.Middle().x());
}

}  // namespace

class DrawingEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test begins with a running program and one empty drawing whose view has been told that
    // it is active.
    void init() {
        m_fixture.SetUp();
        m_fixture.Start();
        View()->OnActivateView(true);
    }
    void cleanup() {
        // The clipboard belongs to the whole process; what one test copied would otherwise still
        // enable Paste in the next.
        QGuiApplication::clipboard()->clear();
        m_fixture.TearDown();
    }

    void copyThenPasteGivesASecondSetAtTheSamePlaces();
    void pastedPictureTakesItsNaturalSize();
    void dataOfOtherProgramsIsRefused();
    void insertNewObjectTakesAPictureFile();
    void selectAllThenDeleteEmptiesEveryView();
    void editsUndoThroughTheMenuAndTheKeys();
    void stackingOrderAtBothEnds();
    void menuStatesFollowTheSelection();
    void toolsShowTheirCursors();
    void doubleClicksOpenOrDeselect();
    void contextMenuOnlyOverAnObject();
    void contextMenuActivatesItsWindow();
    void dropShowsItsRectangleAndPlacesThePicture();
    void objectsSurviveSaveAndReopenInOrder();
    void printShowsEveryObjectInStackingOrder();
    void picturesStandUpright_data();
    void picturesStandUpright();

private:
    // Asks for the active view at each call. After a command that opens a window it gives the new
    // window's view, so a test that needs the old one has to keep its pointer.
    PageView* View() const { return m_fixture.View(); }
    Drawing& Document() const { return View()->Document(); }
    bool Enabled(int command) const { return m_fixture.Enabled(command); }
    bool Run(int command) const { return m_fixture.Frame()->TriggerCommand(command); }
    // The pointer is taken before ownership moves to the document and stays good until the object
    // is removed. Objects added this way leave nothing on the undo stack, so a test can count its
    // own edits from zero.
    PageObject* Add(std::unique_ptr<PageObject> object) {
        PageObject* added = object.get();
        Document().AddObject(std::move(object));
        return added;
    }
    // The fill holds red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    PageObject* AddShape(int kind, const QRect& bounds, std::uint32_t fill = 0xC0C0C0) {
        auto shape = std::make_unique<ShapeObject>(bounds);
        shape->m_shapeKind = kind;
        shape->m_fill.colour = fill;
        return Add(std::move(shape));
    }
    // A drawing of each kind, back to front: rectangle, round rectangle,
    // ellipse, line, polygon, picture.
    void AddOneOfEach();

    testing::AppFixture m_fixture;
};

// Gives each object its own colour and place, so that the printed page can be checked by colour
// alone.
void DrawingEditorTest::AddOneOfEach() {
    AddShape(shapeRectangle, EdgeRect(-300, 200, -100, 0), 0x0000FF);
    AddShape(shapeRoundRectangle, EdgeRect(-250, 150, -150, 50), 0x00FFFF);  // inside, in front
    AddShape(shapeEllipse, EdgeRect(0, 200, 200, 0), 0x00FF00);
    // Equal top and bottom edges make a level line, 600 units wide at y = -50. It separates the
    // upper shapes from the polygon and the picture.
    auto line = std::make_unique<ShapeObject>(EdgeRect(-300, -50, 300, -50));
    line->m_shapeKind = shapeLine;
    line->m_outline = {kPenInsideFrame, 8, 8, 0xFF0000};
    Add(std::move(line));
    // The fields are set directly, so the bounds have to agree with the vertices by hand: x runs
    // from -300 to -100 and y from -250 to -100.
    auto poly = std::make_unique<PolygonObject>(EdgeRect(-300, -100, -100, -250));
    poly->m_vertices = QPolygon({QPoint(-300, -250), QPoint(-100, -250), QPoint(-200, -100)});
    poly->m_vertexCapacity = 3;
    poly->m_filled = true;
    poly->m_fill.colour = 0xFF00FF;
    Add(std::move(poly));
    std::unique_ptr<QMimeData> picture(PictureMimeData(QSize(96, 96), QColor(255, 128, 0)));
    View()->ChooseObject(nullptr, false);
    // EmbedFromData expects a place in the view's pixels, so the page point is converted first.
    // The 96-pixel picture becomes 100 units wide and high and covers x 50 to 150 and y -100 to
    // -200.
    QVERIFY(View()->EmbedFromData(*picture, View()->DocToClient(QPoint(50, -100))));
}

void DrawingEditorTest::copyThenPasteGivesASecondSetAtTheSamePlaces() {
    // Nothing is chosen yet, so there is nothing to copy.
    QVERIFY(!Enabled(cmd::EditCopy));
    PageObject* rect = AddShape(shapeRectangle, EdgeRect(0, 100, 100, 0));
    AddShape(shapeEllipse, EdgeRect(50, 150, 150, 50));
    PageObject* line = AddShape(shapeLine, EdgeRect(-40, -40, 40, 40));
    // The line is chosen before the rectangle although it lies in front of it. Selection order and
    // stacking order differ here, so the later comparison can tell which one the copy keeps.
    View()->ChooseObject(line, false);
    View()->ChooseObject(rect, true);
    const std::vector<DrawingObject> chosen = Records(View()->m_chosenObjects);

    QVERIFY(Run(cmd::EditCopy));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(kDrawingClipFormat));
    QVERIFY(Enabled(cmd::EditPaste));
    // Cleared so that the check below speaks of the paste alone and not of the shapes added
    // earlier.
    Document().SetModifiedFlag(false);
    QVERIFY(Run(cmd::EditPaste));
    QCOMPARE(Document().Objects().size(), 5u);
    QCOMPARE(View()->m_chosenObjects.size(), 2u);
    // The three originals keep places 0 to 2; the pasted pair follows in front of them and becomes
    // the selection.
    QCOMPARE(View()->m_chosenObjects[0], Document().Objects()[3].get());
    QCOMPARE(View()->m_chosenObjects[1], Document().Objects()[4].get());
    QVERIFY(Records(View()->m_chosenObjects) == chosen);  // in selection order
    QCOMPARE(View()->m_chosenObjects[0]->m_owner, &Document());
    QVERIFY(Document().IsModified());

    // Cut takes the pasted set out again.
    QVERIFY(Run(cmd::EditCut));
    QCOMPARE(Document().Objects().size(), 3u);
    QVERIFY(View()->m_chosenObjects.empty());
}

void DrawingEditorTest::pastedPictureTakesItsNaturalSize() {
    // The clipboard holds only a picture here, not the program's own format, so Paste has to make
    // a new picture object.
    QGuiApplication::clipboard()->setMimeData(PictureMimeData(QSize(96, 48), Qt::red));
    QVERIFY(Enabled(cmd::EditPaste));
    QVERIFY(Run(cmd::EditPaste));
    QCOMPARE(Document().Objects().size(), 1u);
    auto* picture = dynamic_cast<PictureObject*>(Document().Objects()[0].get());
    QVERIFY(picture);
    // The extent counts hundredths of a millimetre: 96 pixels are one inch or 2540, and 48 pixels
    // are half of that.
    QCOMPARE(picture->m_itemExtent, QSize(2540, 1270));
    const QPoint at = View()->ClientToDoc(QPoint(10, 10));
    // One inch is 100 page units, and the upper left corner goes to pixel (10, 10) of the view.
    // The bottom edge is at.y() - 50 because page y grows upwards.
    QCOMPARE(picture->m_bounds, EdgeRect(at.x(), at.y(), at.x() + 100, at.y() - 50));
    QCOMPARE(View()->m_chosenObjects, std::vector<PageObject*>{picture});

    // Copied alone it also goes out as a picture.
    QVERIFY(Run(cmd::EditCopy));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasFormat(kDrawingClipFormat));
    // The picture goes out with the very bytes that came in, not encoded anew.
    QCOMPARE(copied->data(QStringLiteral("image/png")), Png(QSize(96, 48), Qt::red));
    QVERIFY(Run(cmd::EditPaste));
    auto* again = dynamic_cast<PictureObject*>(Document().Objects()[1].get());
    // The item is checked first because the comparison of bytes below goes through its pointer.
    QVERIFY(again && again->m_clientItem);
    QCOMPARE(again->m_bounds, picture->m_bounds);
    QCOMPARE(again->m_clientItem->Bytes(), picture->m_clientItem->Bytes());
}

void DrawingEditorTest::dataOfOtherProgramsIsRefused() {
    AddShape(shapeRectangle, EdgeRect(0, 100, 100, 0));
    Document().SetModifiedFlag(false);

    auto* text = new QMimeData;
    text->setText(QStringLiteral("a price"));
    QGuiApplication::clipboard()->setMimeData(text);
    QVERIFY(!Enabled(cmd::EditPaste));
    // Called directly, since the disabled menu command would never get this far with plain text.
    // The refusal shows as false and as one message.
    QVERIFY(!View()->EmbedFromData(*QGuiApplication::clipboard()->mimeData(), QPoint(10, 10)));
    QCOMPARE(m_fixture.messages,
             QStringList{"Failed to create object.  Make sure the object is entered in the "
                         "system registry."});

    // Our own type, damaged: refused with the reason, nothing pasted.
    for (const QByteArray& bytes :
         {QByteArray("\x01\x00\xff\xff", 4), QByteArray("\x01\x00\xff\xff\x00\x00\x04\x00CFoo", 10),
          QByteArray()}) {
        // Emptied in each round, so that the count of one below belongs to this damaged data
        // alone.
        m_fixture.messages.clear();
        auto* damaged = new QMimeData;
        damaged->setData(kDrawingClipFormat, bytes);
        QGuiApplication::clipboard()->setMimeData(damaged);
        // The command still counts as carried out: the format's presence is enough to start the
        // paste, and the damage comes out only when the bytes are read.
        QVERIFY(Run(cmd::EditPaste));
        QCOMPARE(m_fixture.messages.size(), 1);
        QVERIFY2(m_fixture.messages[0].startsWith("The clipboard's drawing objects cannot be read"),
                 qPrintable(m_fixture.messages[0]));
    }
    // After all refusals the one shape added at the start is still alone, and no attempt has
    // marked the drawing as changed.
    QCOMPARE(Document().Objects().size(), 1u);
    QVERIFY(!Document().IsModified());
}

// Undo and Redo name the edit; an undo that takes objects away takes them
// out of the selection, and every key reaches the stack.
void DrawingEditorTest::editsUndoThroughTheMenuAndTheKeys() {
    AddShape(shapeRectangle, EdgeRect(0, 100, 100, 0));
    AddShape(shapeEllipse, EdgeRect(200, 100, 300, 0));
    Document().SetModifiedFlag(false);
    // The wording of an action is brought up to date only by UpdateActions, so the refresh has to
    // come before the text is read.
    const auto text = [this](int command) {
        m_fixture.Frame()->UpdateActions();
        return m_fixture.Frame()->Action(command)->text();
    };
    QCOMPARE(text(cmd::EditUndo), QStringLiteral("&Undo\tCtrl+Z"));
    // The two shapes were put in without an edit, so both commands start out disabled.
    QVERIFY(!Enabled(cmd::EditUndo) && !Enabled(cmd::EditRedo));

    QVERIFY(Run(cmd::EditSelectAll));
    QVERIFY(Run(cmd::EditCopy));
    QVERIFY(Run(cmd::EditPaste));
    // Two shapes and their two copies make four; only the copies are chosen.
    QCOMPARE(Document().Objects().size(), 4u);
    QCOMPARE(View()->m_chosenObjects.size(), 2u);
    QCOMPARE(text(cmd::EditUndo), QStringLiteral("&Undo Paste\tCtrl+Z"));
    QVERIFY(Enabled(cmd::EditUndo) && !Enabled(cmd::EditRedo));

    QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Document().Objects().size(), 2u);
    QVERIFY(View()->m_chosenObjects.empty());
    // Undoing the only edit brings the drawing back to the state in which the flag was cleared, so
    // it counts as unchanged again.
    QVERIFY(!Document().IsModified());
    QCOMPARE(text(cmd::EditRedo), QStringLiteral("&Redo Paste\tCtrl+Y"));
    // Redo has two key combinations: this one, and Ctrl+Y further down.
    QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Document().Objects().size(), 4u);
    QVERIFY(Document().IsModified());

    QVERIFY(Run(cmd::EditSelectAll));
    QVERIFY(Run(cmd::EditCut));
    QVERIFY(Document().Objects().empty());
    QCOMPARE(text(cmd::EditUndo), QStringLiteral("&Undo Cut\tCtrl+Z"));
    QVERIFY(Run(cmd::EditUndo));
    QCOMPARE(Document().Objects().size(), 4u);
    QTest::keyClick(View(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Document().Objects().empty());
    // With nothing left to redo the text falls back to its plain form, without the name of an
    // edit.
    QCOMPARE(text(cmd::EditRedo), QStringLiteral("&Redo\tCtrl+Y"));
}

void DrawingEditorTest::insertNewObjectTakesAPictureFile() {
    const QString picture = m_fixture.Write("sun.png", Png(QSize(96, 96), Qt::yellow));
    const QString text = m_fixture.Write("prices.dat", "1.2345\n");
    QString asked;
    // The picture goes first and the text second, so the counts after the loop show one object
    // from the former and one message from the latter.
    for (const QString& file : {picture, text}) {
        // The file is captured by value, so each round's answer selects its own file, while the
        // title is written back through the reference.
        m_fixture.answerOther = [&asked, file](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files) return int(QDialog::Rejected);
            asked = files->windowTitle();
            files->selectFile(file);
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        };
        QVERIFY(Run(cmd::OleInsertNew));
    }
    QCOMPARE(asked, QStringLiteral("Insert Object"));
    QCOMPARE(Document().Objects().size(), 1u);  // the text made none
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages[0].startsWith("Failed to create object."));
    const QPoint at = View()->ClientToDoc(QPoint(10, 10));
    QCOMPARE(Document().Objects()[0]->m_bounds,
             EdgeRect(at.x(), at.y(), at.x() + 100, at.y() - 100));
    QVERIFY(View()->m_chosenObjects.empty());  // inserted, not chosen
    // With no answer set the dialog counts as cancelled. The command still succeeds, but the
    // drawing gains no object.
    m_fixture.answerOther = {};
    QVERIFY(Run(cmd::OleInsertNew));  // cancelled
    QCOMPARE(Document().Objects().size(), 1u);
}

void DrawingEditorTest::selectAllThenDeleteEmptiesEveryView() {
    QVERIFY(!Enabled(cmd::EditSelectAll));
    QVERIFY(!Enabled(cmd::EditClear));
    // The ellipses begin at x = 0, 50 and 100 and are 40 wide, so they stand 10 units apart.
    for (int i = 0; i < 3; ++i) AddShape(shapeEllipse, EdgeRect(i * 50, 100, i * 50 + 40, 0));
    QVERIFY(Run(cmd::WindowNew));
    // The new window is active now, so this is its view; the original one has to be found through
    // the document's frames.
    PageView* other = m_fixture.View();
    QVERIFY(other != nullptr);
    PageView* first = nullptr;
    for (DocumentWindow* frame : m_fixture.Frame()->FramesOf(Document())) {
        for (PageView* view : frame->Views()) {
            if (view != other) first = view;
        }
    }
    // Each view keeps its own selection. This one holds an object that the other view is about to
    // delete.
    other->ChooseObject(Document().Objects()[1].get(), false);

    first->OnSelectAll();
    QCOMPARE(first->m_chosenObjects, Objects(Document()));
    first->OnDelete();
    QVERIFY(Document().Objects().empty());
    QVERIFY(first->m_chosenObjects.empty());
    // A deleted object has to leave the selection of every view, not only of the one that deleted
    // it; a pointer left behind would refer to an object no longer in the drawing.
    QVERIFY(other->m_chosenObjects.empty());
}

void DrawingEditorTest::stackingOrderAtBothEnds() {
    // All three have the same bounds, so only the stacking order decides which of them a point
    // meets.
    PageObject* a = AddShape(shapeRectangle, EdgeRect(0, 10, 10, 0));
    PageObject* b = AddShape(shapeRectangle, EdgeRect(0, 10, 10, 0));
    PageObject* c = AddShape(shapeRectangle, EdgeRect(0, 10, 10, 0));
    const auto order = [this] { return Objects(Document()); };
    // The move commands work on a single chosen object, so the object is chosen alone first. A
    // failure inside the lambda leaves only the lambda, but still fails the test.
    const auto move = [this](PageObject* object, int command) {
        View()->ChooseObject(object, false);
        QVERIFY(Run(command));
    };
    move(c, cmd::MoveForward);  // already at the front
    QCOMPARE(order(), (std::vector<PageObject*>{a, b, c}));
    move(a, cmd::MoveBack);  // already at the back
    QCOMPARE(order(), (std::vector<PageObject*>{a, b, c}));
    // The third move that changes nothing: a is already at the back. None of the three may leave
    // an entry to undo.
    move(a, cmd::MoveToBack);
    QVERIFY(!Document().UndoStack().canUndo());  // no move, no edit to undo
    move(c, cmd::MoveToBack);
    QCOMPARE(order(), (std::vector<PageObject*>{c, a, b}));
    move(c, cmd::MoveToFront);
    QCOMPARE(order(), (std::vector<PageObject*>{a, b, c}));
    // One step forward exchanges a with its neighbour b, unlike MoveToFront, which passes all the
    // others.
    move(a, cmd::MoveForward);
    QCOMPARE(order(), (std::vector<PageObject*>{b, a, c}));
    move(c, cmd::MoveBack);
    QCOMPARE(order(), (std::vector<PageObject*>{b, c, a}));
    QCOMPARE(Document().FrontObjectAt(QPoint(5, 5)), a);
    // Four moves have changed the order since the stack was found empty, so four undos lead back
    // to the first order.
    for (int i = 0; i < 4; ++i) QVERIFY(Run(cmd::EditUndo));
    QCOMPARE(order(), (std::vector<PageObject*>{a, b, c}));
}

void DrawingEditorTest::menuStatesFollowTheSelection() {
    PageObject* a = AddShape(shapeRectangle, EdgeRect(0, 10, 10, 0));
    PageObject* b = AddShape(shapeEllipse, EdgeRect(20, 10, 30, 0));
    // The second argument decides whether the choice replaces the selection or adds to it; after
    // these two calls both objects are chosen.
    View()->ChooseObject(a, false);
    View()->ChooseObject(b, true);
    for (const int command :
         {cmd::EditProperties, cmd::MoveToFront, cmd::MoveToBack, cmd::MoveForward, cmd::MoveBack})
        QVERIFY2(!Enabled(command), qPrintable(QString::number(command)));
    // These commands work on any number of chosen objects or need none, so two chosen objects do
    // not disable them.
    for (const int command : {cmd::EditCopy, cmd::EditCut, cmd::EditClear, cmd::EditSelectAll,
                              cmd::LineColor, cmd::FillColor, cmd::OleInsertNew})
        QVERIFY2(Enabled(command), qPrintable(QString::number(command)));

    View()->ChooseObject(b, false);
    QVERIFY(Enabled(cmd::EditProperties));
    QVERIFY(Run(cmd::DrawEllipse));
    QVERIFY(!Enabled(cmd::EditProperties));  // only with the selection tool
    QVERIFY(m_fixture.Checked(cmd::DrawEllipse));
    QVERIFY(!m_fixture.Checked(cmd::DrawSelect));

    QVERIFY(m_fixture.Checked(cmd::ShowObjects));
    // The switch is global to the program and not part of a view, so the test turns it back on
    // before it goes on.
    QVERIFY(Run(cmd::ShowObjects));
    QVERIFY(!showEmbedded);
    QVERIFY(!m_fixture.Checked(cmd::ShowObjects));
    QVERIFY(Run(cmd::ShowObjects));

    // Colours go to every chosen object.
    View()->ChooseObject(a, true);
    // Stays in place for both colour commands below, so fill and line get the same blue.
    m_fixture.answerOther = [](QDialog& dialog) {
        auto* colours = qobject_cast<QColorDialog*>(&dialog);
        if (!colours) return int(QDialog::Rejected);
        colours->setCurrentColor(QColor(0, 0, 255));
        QMetaObject::invokeMethod(colours, "accept");
        return colours->result();
    };
    QVERIFY(Run(cmd::FillColor));
    // QColor(0, 0, 255) is stored as 0xFF0000, with blue in the highest of the three bytes.
    QCOMPARE(a->m_fill.colour, 0xFF0000u);
    QCOMPARE(b->m_fill.colour, 0xFF0000u);
    QVERIFY(Run(cmd::LineColor));
    QCOMPARE(a->m_outline.colour, 0xFF0000u);
}

void DrawingEditorTest::toolsShowTheirCursors() {
    QWidget* paper = View()->viewport();
    QTest::keyClick(View(), Qt::Key_L, Qt::NoModifier);
    QCOMPARE(View()->Tools().Current(), int(toolLine));
    // The cursor is set when the mouse moves over the paper, so a move has to follow each change
    // of tool before the shape is read.
    SendMouse(paper, QEvent::MouseMove, QPoint(40, 40), Qt::NoButton);
    QCOMPARE(paper->cursor().shape(), Qt::CrossCursor);
    QTest::keyClick(View(), Qt::Key_Escape);
    QCOMPARE(View()->Tools().Current(), int(toolSelect));
    SendMouse(paper, QEvent::MouseMove, QPoint(41, 40), Qt::NoButton);
    QCOMPARE(paper->cursor().shape(), Qt::ArrowCursor);

    // A release anywhere but the press point keeps the tool; at (0, 0) it
    // ends it.
    QVERIFY(Run(cmd::DrawRect));
    // No press has been sent in this test, so the press point still counts as (0, 0). That is why
    // a release at (30, 30) keeps the tool and one at (0, 0) ends it.
    SendMouse(paper, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton);
    QCOMPARE(View()->Tools().Current(), int(toolRect));
    SendMouse(paper, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton);
    QCOMPARE(View()->Tools().Current(), int(toolSelect));
    // The polygon tool ignores releases and ends with a double-click.
    QVERIFY(Run(cmd::DrawPolygon));
    SendMouse(paper, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton);
    QCOMPARE(View()->Tools().Current(), int(toolPolygon));
    SendMouse(paper, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton);
    QCOMPARE(View()->Tools().Current(), int(toolSelect));

    // Over a handle of the one chosen object, that handle's cursor.
    PageObject* rect = AddShape(shapeRectangle, EdgeRect(0, 100, 100, 0));
    View()->ChooseObject(rect, false);
    const QPoint corner = View()->DocToClient(QPoint(100, 100));  // handle 3
    // HandleUnder takes a page point and the view's scale, and returns the handle's number or 0
    // for none. Ten pixels to the side of the corner is already too far.
    QCOMPARE(rect->HandleUnder(View()->ClientToDoc(corner), View()->PixelsPerUnit()), 3);
    QCOMPARE(
        rect->HandleUnder(View()->ClientToDoc(corner + QPoint(10, 0)), View()->PixelsPerUnit()), 0);
    SendMouse(paper, QEvent::MouseMove, corner, Qt::NoButton);
    // The corner (100, 100) is the upper right one, and its cursor runs along the diagonal from
    // lower left to upper right.
    QCOMPARE(paper->cursor().shape(), Qt::SizeBDiagCursor);
    // Inside the object but away from its handles the arrow has to come back.
    SendMouse(paper, QEvent::MouseMove, View()->DocToClient(QPoint(50, 50)), Qt::NoButton);
    QCOMPARE(paper->cursor().shape(), Qt::ArrowCursor);
}

void DrawingEditorTest::doubleClicksOpenOrDeselect() {
    QWidget* paper = View()->viewport();
    PageObject* a = AddShape(shapeRectangle, EdgeRect(0, 100, 100, 0));
    PageObject* b = AddShape(shapeRectangle, EdgeRect(200, 100, 300, 0));
    View()->ChooseObject(a, false);
    // Shift with a double-click takes an object out of the selection and does not add one, so a
    // click on b, which is not chosen, changes nothing and opens no dialog.
    SendMouse(paper, QEvent::MouseButtonDblClick, View()->DocToClient(QPoint(250, 50)),
              Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(View()->m_chosenObjects, std::vector<PageObject*>{a});  // b was not chosen
    QCOMPARE(m_fixture.otherDialogs, 0);
    SendMouse(paper, QEvent::MouseButtonDblClick, View()->DocToClient(QPoint(250, 50)),
              Qt::LeftButton);
    QCOMPARE(m_fixture.otherDialogs, 1);  // the properties of the one chosen object
    // The same gesture on a, which is chosen, takes it out and leaves the selection empty.
    SendMouse(paper, QEvent::MouseButtonDblClick, View()->DocToClient(QPoint(50, 50)),
              Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(View()->m_chosenObjects.empty());
    Q_UNUSED(b);
}

void DrawingEditorTest::contextMenuOnlyOverAnObject() {
    PageObject* a = AddShape(shapeRectangle, EdgeRect(0, 100, 100, 0));
    PageObject* b = AddShape(shapeRectangle, EdgeRect(200, 100, 300, 0));
    View()->ChooseObject(a, false);
    QWidget* paper = View()->viewport();
    // The point (-200, 50) lies on bare paper to the left of both shapes. ShowContextMenu expects
    // a screen position, hence the two conversions.
    View()->ShowContextMenu(paper->mapToGlobal(View()->DocToClient(QPoint(-200, 50))));
    QVERIFY(!View()->ContextMenu());
    View()->ShowContextMenu(paper->mapToGlobal(View()->DocToClient(QPoint(250, 50))));
    QMenu* menu = View()->ContextMenu();
    QVERIFY(menu);
    // Opening the menu over an object that was not chosen makes it the only chosen one, so the
    // commands act on what lies under the pointer.
    QCOMPARE(View()->m_chosenObjects, std::vector<PageObject*>{b});
    QStringList texts;
    // A separator is an action with an empty text. It takes up one place in the list, so &Object
    // has index 5.
    for (const QAction* action : menu->actions()) texts << action->text();
    QCOMPARE(texts, (QStringList{"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Delete\tDel",
                                 "Proper&ties...\tAlt+Enter", "", "&Object"}));
    QVERIFY(!menu->actions().at(5)->isEnabled());  // no object verbs here
    menu->actions().at(2)->trigger();              // Delete
    // Delete has removed b, the object under the menu, and not a, which was chosen before.
    QCOMPARE(Objects(Document()), std::vector<PageObject*>{a});
    menu->close();
}

// The menu's commands act on the active window: the one the click was in.
void DrawingEditorTest::contextMenuActivatesItsWindow() {
    AddShape(shapeRectangle, EdgeRect(0, 100, 100, 0));
    // Kept now, because View() gives the new window's view after the next command.
    PageView* first = View();
    QVERIFY(Run(cmd::WindowNew));
    QVERIFY(View() != first);
    QWidget* paper = first->viewport();
    first->ShowContextMenu(paper->mapToGlobal(first->DocToClient(QPoint(50, 50))));
    QVERIFY(first->ContextMenu());
    // The shape is seen in both windows, but the menu was opened in the first, which has to become
    // active before a menu command runs.
    QCOMPARE(View(), first);
    first->ContextMenu()->close();
}

void DrawingEditorTest::dropShowsItsRectangleAndPlacesThePicture() {
    QWidget* paper = View()->viewport();
    // The drag and drop events only point to this data, so it has to outlive all of them.
    std::unique_ptr<QMimeData> picture(PictureMimeData(QSize(48, 48), Qt::blue));
    const QPoint at(60, 70);
    // Ctrl and Shift together are refused, and no drop rectangle is kept: IgnoreAction in
    // m_dropFeedback means that none is shown.
    QDragEnterEvent both(at, Qt::CopyAction | Qt::MoveAction, picture.get(), Qt::LeftButton,
                         Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(paper, &both);
    QVERIFY(!both.isAccepted());
    QCOMPARE(View()->m_dropFeedback, Qt::IgnoreAction);

    // Taken while no drop rectangle is shown. The loop below compares it pixel by pixel with the
    // picture taken during the drag.
    const QImage before = paper->grab().toImage();
    QDragEnterEvent copy(at, Qt::CopyAction | Qt::MoveAction, picture.get(), Qt::LeftButton,
                         Qt::ControlModifier);
    QApplication::sendEvent(paper, &copy);
    const QImage during = paper->grab().toImage();
    // The drop rectangle's dotted frame, and nothing else, shows.
    const QRect frame(at, View()->m_dropSize);
    int dots = 0;
    for (int y = 0; y < during.height(); ++y) {
        for (int x = 0; x < during.width(); ++x) {
            // A pixel that differs must lie on the outer line of the rectangle. QRect counts right
            // and bottom as its last column and row, so they belong to the frame.
            if (during.pixel(x, y) == before.pixel(x, y)) continue;
            ++dots;
            const bool onFrame =
                x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom();
            QVERIFY2(onFrame && frame.contains(x, y),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // Guards the loop above, which would also pass if nothing at all had been drawn.
    QVERIFY(dots > 20);
    QVERIFY(copy.isAccepted());
    QCOMPARE(copy.dropAction(), Qt::CopyAction);
    QCOMPARE(View()->m_dropFeedback, Qt::CopyAction);
    QCOMPARE(View()->m_dropCorner, at);
    // The picture's 48 pixels at 96 per inch are half an inch, so the rectangle takes half of the
    // view's own dots per inch in each direction.
    QCOMPARE(View()->m_dropSize, QSize(View()->logicalDpiX() / 2, View()->logicalDpiY() / 2));

    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, picture.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(paper, &drop);
    QCOMPARE(View()->m_dropFeedback, Qt::IgnoreAction);
    QCOMPARE(Document().Objects().size(), 1u);
    const QPoint corner = View()->ClientToDoc(at);
    // Half an inch is 50 page units, measured from the point where the drop rectangle had its
    // corner.
    QCOMPARE(Document().Objects()[0]->m_bounds,
             EdgeRect(corner.x(), corner.y(), corner.x() + 50, corner.y() - 50));
    QVERIFY(Document().IsModified());

    // Text is no picture: no drop.
    QMimeData text;
    text.setText(QStringLiteral("1.2345"));
    QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(paper, &refused);
    QVERIFY(!refused.isAccepted());
}

void DrawingEditorTest::objectsSurviveSaveAndReopenInOrder() {
    AddOneOfEach();
    // Taken as values before the drawing is closed; the objects themselves do not outlive the
    // close.
    const std::vector<DrawingObject> saved = Records(Objects(Document()));
    const QString path = m_fixture.Path("objects.drw");
    QString error;
    QVERIFY2(Document().OnSaveDocument(path, error), qPrintable(error));
    QVERIFY(Run(cmd::FileClose));
    QVERIFY(m_fixture.app->OpenDocumentFile(path));
    std::vector<DrawingObject> reopened = Records(Objects(Document()));
    QCOMPARE(reopened.size(), 6u);
    // The picture's item is numbered by the save.
    QCOMPARE(std::get<OleObjRecord>(reopened[5]).item.number, 1u);
    // The number is set back to 0, its value before the save, so that all the records can be
    // compared as a whole.
    std::get<OleObjRecord>(reopened[5]).item.number = 0;
    QVERIFY(reopened == saved);
    QVERIFY(!Document().IsModified());
    const DrawingFile file = ReadDrawingFile(path.toStdString());
    // The picture was added last and so has index 5. Reading the file directly shows that its
    // contents are stored there too.
    QVERIFY(!std::get<OleObjRecord>(file.contents.m_objects[5]).item.picture.empty());
}

void DrawingEditorTest::printShowsEveryObjectInStackingOrder() {
    AddOneOfEach();
    const QString drawing = m_fixture.Path("objects.drw");
    // White is none of the six colours looked for, so the paper does not add to their counts.
    Document().SetPaperColour(Qt::white);
    QString error;
    QVERIFY2(Document().OnSaveDocument(drawing, error), qPrintable(error));
    const QString pdf = m_fixture.Path("objects.pdf");
    QProcess program;
    program.setWorkingDirectory(m_fixture.Path("."));
    program.start(QStringLiteral(QUILLMARK_PROGRAM), {"--print-to", pdf, drawing});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QProcess raster;
    // Thirty dots per inch keep the image small but leave each object with far more than the 20
    // pixels asked for below.
    raster.start(QStringLiteral("pdftoppm"),
                 {"-r", "30", "-png", "-singlefile", pdf, m_fixture.Path("page")});
    QVERIFY(raster.waitForFinished(30000));
    const QImage page(m_fixture.Path("page.png"));
    QVERIFY(!page.isNull());

    std::map<QRgb, ColourSpread> found = ColoursOf(page);
    const auto middle = [&found](QRgb colour) { return found[colour].Middle(); };
    // These keys have red in the highest byte, the reverse of the fill values: the line's outline
    // 0xFF0000 is found here as blue, 0x0000FF.
    const QRgb red = 0xFF0000, yellow = 0xFFFF00, green = 0x00FF00, blue = 0x0000FF,
               magenta = 0xFF00FF, orange = 0xFF8000;  // 128 is 0x80
    // The count also makes the places below meaningful, since an absent colour would give (-1,
    // -1). The rectangle and the round rectangle share the centre (-200, 100), so the red left
    // around the yellow has the same middle; in the reverse order the yellow would be hidden.
    for (const QRgb colour : {red, yellow, green, blue, magenta, orange})
        QVERIFY2(found[colour].count > 20, qPrintable(QString::number(colour, 16)));
    // The round rectangle lies in front of the middle of the rectangle.
    QVERIFY(qAbs(middle(red).x() - middle(yellow).x()) <= 2);
    QVERIFY(middle(red).x() < middle(green).x());       // left of the ellipse
    // Rows of the page image count downwards, so a smaller y is higher on the paper, the reverse
    // of page coordinates.
    QVERIFY(middle(green).y() < middle(blue).y());      // above the line
    QVERIFY(middle(magenta).y() > middle(blue).y());    // the polygon below it
    QVERIFY(middle(orange).x() > middle(magenta).x());  // the picture to its right
    QVERIFY(middle(orange).y() > middle(blue).y());
}

void DrawingEditorTest::picturesStandUpright_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("format");
    // The second column is the format under which the test offers the bytes. Both rows show the
    // same picture, once as pixels and once as shapes, and have to pass the same checks.
    QTest::newRow("PNG") << TwoColourPng() << QStringLiteral("image/png");
    QTest::newRow("SVG") << TwoColourSvg() << QStringLiteral("image/svg+xml");
}

// The object's upper edge shows the picture's top row, on screen and on paper.
void DrawingEditorTest::picturesStandUpright() {
    QFETCH(QByteArray, picture);
    QFETCH(QString, format);
    Document().SetPaperColour(Qt::white);
    QMimeData data;
    data.setData(format, picture);
    // With its upper left corner at (-50, 50), a picture of 100 by 100 units lies centred on the
    // page's origin.
    QVERIFY(View()->EmbedFromData(data, View()->DocToClient(QPoint(-50, 50))));
    // An object that stays chosen would show its handles in the picture taken of the screen.
    View()->ChooseObject(nullptr, false);
    QCOMPARE(Document().Objects().size(), 1u);
    // Page y and screen y run in opposite directions; normalizing makes sure that width and height
    // are positive for the grab.
    const QRect onScreen = View()->DocToClient(Document().Objects()[0]->m_bounds).normalized();
    QWidget* paper = View()->viewport();
    // The whole object has to be visible, or the grab would show only a part of it and the middles
    // of the colours would shift.
    QVERIFY(paper->rect().contains(onScreen));
    CheckUpright(paper->grab(onScreen).toImage());

    const QString drawing = m_fixture.Path("upright.drw");
    QString error;
    QVERIFY2(Document().OnSaveDocument(drawing, error), qPrintable(error));
    const QString pdf = m_fixture.Path("upright.pdf");
    QProcess program;
    program.setWorkingDirectory(m_fixture.Path("."));
    program.start(QStringLiteral(QUILLMARK_PROGRAM), {"--print-to", pdf, drawing});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {"-r", "30", "-png", "-singlefile", pdf, m_fixture.Path("upright")});
    QVERIFY(raster.waitForFinished(30000));
    // The whole page is checked here, not a cutout. The white paper is counted under its own key
    // and does not move the middles of red, blue and green.
    CheckUpright(QImage(m_fixture.Path("upright.png")));
}

QTEST_MAIN(DrawingEditorTest)
#include "drawing_editor_test.moc"
