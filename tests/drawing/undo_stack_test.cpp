// The drawing's undo stack: every kind of edit undoes to the drawing's
// bytes as they were and redoes to the edited ones, the modified state
// follows the last save, and any run of edits, undos and redos keeps the
// drawing where the stack says it is.
#include <QTest>
#include <functional>
#include <memory>

#include "drawing/drawing.h"
#include "drawing/edit_commands.h"
#include "drawing/polygon_object.h"
#include "drawing/shape_object.h"
#include "support/temp_dir.h"

using namespace quillmark;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Edit = std::function<std::unique_ptr<QUndoCommand>(Drawing&)>;

// A rectangle that counts the live ones, to show what the stack frees.
struct CountedShape : ShapeObject {
    // Only this constructor raises live, while the destructor lowers it for every instance, so a
    // shape made through another constructor would leave the count too low.
    explicit CountedShape(const QRect& bounds) : ShapeObject(bounds) { ++live; }
    ~CountedShape() override { --live; }
    // One counter serves the whole test program, so a check has to compare it with a value read
    // beforehand.
    static inline int live = 0;
};

// Each rectangle is 50 wide and starts 20 to the right of the one before, so neighbours overlap:
// Rectangles(2, -200) spans -200 to -150 and -180 to -130. The caller owns the result.
std::vector<std::unique_ptr<PageObject>> Rectangles(int count, int left) {
    std::vector<std::unique_ptr<PageObject>> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(
            std::make_unique<CountedShape>(EdgeRect(left + 20 * i, 100, left + 20 * i + 50, 0)));
    return objects;
}

// Two rectangles and a triangle, the summary's clock stopped so that its
// bytes stay the same from one save to the next.
std::unique_ptr<Drawing> Fixture() {
    auto drawing = std::make_unique<Drawing>(QStringLiteral("Zel1"));
    drawing->Summary().SetClock([] { return FileTime{133'000'000'000'000'000}; });
    drawing->OnNewDocument();
    for (auto& object : Rectangles(2, -200)) drawing->AddObject(std::move(object));
    auto triangle = std::make_unique<PolygonObject>(EdgeRect(0, 10, 10, 0));
    triangle->m_vertices = QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(5, 10)});
    triangle->m_vertexCapacity = 3;
    drawing->AddObject(std::move(triangle));
    // The objects were added without going through the stack, so index 0 has to be declared the
    // unmodified state here. The checks after an undo rely on it.
    drawing->SetModifiedFlag(false);
    return drawing;
}

// The drawing keeps ownership, so the pointer is good only while the object lives. An index
// outside the list, including a negative one after the cast, makes at() throw.
PageObject* At(Drawing& drawing, int index) {
    return drawing.Objects().at(static_cast<std::size_t>(index)).get();
}

std::vector<PageObject*> AllOf(Drawing& drawing) {
    std::vector<PageObject*> objects;
    for (const auto& object : drawing.Objects()) objects.push_back(object.get());
    return objects;
}

}  // namespace

// Lets the std::function type travel through a QTest data column and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Edit)

class UndoStackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls the slot with the _data suffix first, then runs its partner once for each row.
    void everyEditUndoesToTheBytesItFound_data();
    void everyEditUndoesToTheBytesItFound();
    void modifiedFollowsTheLastSave();
    void sequencesKeepTheDrawingWhereTheStackIs_data();
    void sequencesKeepTheDrawingWhereTheStackIs();
    void aStackPastItsLimitDropsTheOldestEdits();
    void openingEmptiesTheStack();
};

// Each row stores a function that builds the command, not the command itself, because a command
// names objects of a drawing that exists only once the row runs.
void UndoStackTest::everyEditUndoesToTheBytesItFound_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("name");
    // The name is both the row's tag and the undo text the test expects, so it must equal the text
    // handed to the command.
    const auto row = [](const char* name, Edit edit) {
        QTest::newRow(name) << edit << QString::fromLatin1(name);
    };
    row("Paste", [](Drawing& d) {
        return std::make_unique<AddObjectsCommand>(d, "Paste", Rectangles(2, 300));
    });
    row("Delete", [](Drawing& d) {
        // From the middle and the front: each goes back to its own place.
        return std::make_unique<RemoveObjectsCommand>(d, "Delete", std::vector{At(d, 2), At(d, 0)});
    });
    row("Cut",
        [](Drawing& d) { return std::make_unique<RemoveObjectsCommand>(d, "Cut", AllOf(d)); });
    // Bounds pair with objects by position. Both rectangles keep their size while 20 is added to
    // their x edges and 30 to their y edges: the first goes from -200, 100, -150, 0 to -180, 130,
    // -130, 30.
    row("Move", [](Drawing& d) {
        return std::make_unique<RepositionCommand>(
            d, "Move", std::vector{At(d, 0), At(d, 1)},
            std::vector{EdgeRect(-180, 130, -130, 30), EdgeRect(-160, 130, -110, 30)});
    });
    // The triangle shrinks from 10 by 10 to 3 wide and 7 high. Its apex at x = 5 falls on 1.5;
    // stored as 2 and scaled back by 10/3, it would land nearer 7 than 5.
    row("Resize", [](Drawing& d) {
        // A polygon's points, rescaled and back, would round: undo keeps them.
        return std::make_unique<RepositionCommand>(d, "Resize", std::vector{At(d, 2)},
                                                   std::vector{EdgeRect(0, 7, 3, 0)});
    });
    // Each restacking row picks an object with room to move in its direction, since a move that
    // left the order alone would fail the check that the bytes changed.
    row("Move To Front", [](Drawing& d) {
        return std::make_unique<RestackCommand>(d, "Move To Front", At(d, 0), StackMove::ToFront);
    });
    row("Move To Back", [](Drawing& d) {
        return std::make_unique<RestackCommand>(d, "Move To Back", At(d, 2), StackMove::ToBack);
    });
    row("Move Forward", [](Drawing& d) {
        return std::make_unique<RestackCommand>(d, "Move Forward", At(d, 0), StackMove::Forward);
    });
    row("Move Back", [](Drawing& d) {
        return std::make_unique<RestackCommand>(d, "Move Back", At(d, 1), StackMove::Back);
    });
    row("Line Color", [](Drawing& d) {
        return std::make_unique<ObjectLookCommand>(d, "Line Color", AllOf(d),
                                                   ObjectLookCommand::Change::LineColour, Qt::red);
    });
    row("Fill Color", [](Drawing& d) {
        return std::make_unique<ObjectLookCommand>(d, "Fill Color", std::vector{At(d, 1)},
                                                   ObjectLookCommand::Change::FillColour,
                                                   QColor(1, 2, 3));
    });
    row("Shape Properties", [](Drawing& d) {
        return std::make_unique<ObjectLookCommand>(d, "Shape Properties", std::vector{At(d, 0)},
                                                   ObjectLookCommand::Change::OutlineAndFill,
                                                   QColor(), 0, false);
    });
    // One text has letters outside ASCII, so the byte comparison after a redo covers their
    // encoding too.
    row("Summary Info", [](Drawing& d) {
        return std::make_unique<SummaryTextsCommand>(
            d, "Summary Info",
            SummaryTextsCommand::Texts{{pid::kTitle, "Bars"}, {pid::kAuthor, "Zoë Ångström"}});
    });
    row("Paper Color", [](Drawing& d) {
        return std::make_unique<PaperColourCommand>(d, "Paper Color", QColor(200, 210, 220));
    });
}

// Compares whole file images rather than single fields, so a side effect that an undo leaves
// behind shows up even where no check names it.
void UndoStackTest::everyEditUndoesToTheBytesItFound() {
    QFETCH(Edit, edit);
    QFETCH(QString, name);
    auto drawing = Fixture();
    const Bytes original = drawing->FileBytes();

    drawing->Push(edit(*drawing));
    const Bytes edited = drawing->FileBytes();
    // Without this an edit that does nothing would pass, as its undo trivially restores the bytes.
    QVERIFY(edited != original);
    QVERIFY(drawing->IsModified());
    QCOMPARE(drawing->UndoStack().undoText(), name);

    // The second round starts from a redone command, which catches one that gives up its saved
    // state or its objects after a single cycle.
    for (int round = 0; round < 2; ++round) {
        drawing->UndoStack().undo();
        QVERIFY(drawing->FileBytes() == original);
        QVERIFY(!drawing->IsModified());
        QCOMPARE(drawing->UndoStack().redoText(), name);
        drawing->UndoStack().redo();
        QVERIFY(drawing->FileBytes() == edited);
        QVERIFY(drawing->IsModified());
    }
}

// Follows the stack's index. The save happens at index 2, so the drawing is clean there and
// modified at 3 and at 1. Later a new edit replaces the command that led to index 2, and a second
// save makes index 1 the clean one.
void UndoStackTest::modifiedFollowsTheLastSave() {
    testing::TempDir folder;
    const QString path = QString::fromStdString(folder / "saved.drw");
    QString error;
    auto drawing = Fixture();
    // The object is looked up at each call, so the same index may name a different object after an
    // earlier move.
    const auto move = [&](int index) {
        drawing->Push(std::make_unique<RestackCommand>(*drawing, "Move To Back",
                                                       At(*drawing, index), StackMove::ToBack));
    };
    move(2);
    move(2);
    QVERIFY(drawing->OnSaveDocument(path, error));
    QVERIFY(!drawing->IsModified());
    move(2);
    QVERIFY(drawing->IsModified());
    drawing->UndoStack().undo();  // back to the saved state
    QVERIFY(!drawing->IsModified());
    drawing->UndoStack().undo();  // past it
    QVERIFY(drawing->IsModified());
    drawing->UndoStack().redo();
    QVERIFY(!drawing->IsModified());

    // A new edit where the saved state was undone leaves no way back to it.
    drawing->UndoStack().undo();
    // Pushing at index 1 discards the undone commands, and the saved state goes with them. Index 2
    // exists again but holds another order, so it must not count as saved.
    move(1);
    QVERIFY(drawing->IsModified());
    drawing->UndoStack().undo();
    // Index 1 comes before the save and was never saved itself.
    QVERIFY(drawing->IsModified());
    QVERIFY(drawing->OnSaveDocument(path, error));
    QVERIFY(!drawing->IsModified());

    // A change outside the stack stays a change until the next save.
    drawing->SetModifiedFlag();
    // Redo and undo return to index 1, where the last save was made. The stack alone would call
    // that clean, so the flag set by hand has to outlast the trip.
    drawing->UndoStack().redo();
    drawing->UndoStack().undo();
    QVERIFY(drawing->IsModified());
}

// A row is a list of step words separated by spaces, which the test turns into stack calls or
// commands.
void UndoStackTest::sequencesKeepTheDrawingWhereTheStackIs_data() {
    QTest::addColumn<QString>("steps");
    QTest::newRow("each edit, undone and redone")
        << "paste undo redo move undo redo front undo redo line undo redo fill undo redo "
           "props undo redo paper undo redo delete undo redo";
    // The second paste is pushed at index 0 and discards both earlier commands, leaving a count of
    // 1. The surplus undos and redos that follow then change nothing.
    QTest::newRow("a paste replaces undone edits")
        << "paste delete undo undo paste undo undo undo redo redo redo";
    // Two pastes raise the three objects to seven and five deletes leave two, so at least two
    // pasted objects are removed. The later paste at index 4 discards three undone deletes.
    QTest::newRow("deleting what was pasted")
        << "paste paste delete delete delete delete delete undo undo undo undo undo redo redo "
           "paste undo undo undo redo";
    QTest::newRow("undo and redo past both ends")
        << "undo redo move undo undo undo redo redo redo paper undo";
    // Three undos take the index from 7 to 4, where a paste discards the undone commands. The run
    // ends at index 7 of 8.
    QTest::newRow("a long run") << "paste move front delete line paste fill undo undo undo "
                                   "paste props undo redo redo paper delete undo undo redo";
}

// After every step the bytes are those the drawing had at the stack's
// present index, recorded as the edits came.
void UndoStackTest::sequencesKeepTheDrawingWhereTheStackIs() {
    QFETCH(QString, steps);
    auto drawing = Fixture();
    QUndoStack& stack = drawing->UndoStack();
    // states[i] holds the bytes for stack index i, beginning with the untouched drawing at 0, so
    // it has one entry more than the stack has commands.
    std::vector<Bytes> states{drawing->FileBytes()};
    int pastes = 0;
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        Drawing& d = *drawing;
        // Read before the step, because deletes can empty the drawing and At(d, 0) would then
        // throw.
        const bool empty = d.Objects().empty();
        std::unique_ptr<QUndoCommand> edit;
        if (step == "undo") {
            stack.undo();
        } else if (step == "redo") {
            stack.redo();
        } else if (step == "paste") {
            // The counter gives each paste its own position, so two pastes never record equal
            // bytes by accident.
            edit = std::make_unique<AddObjectsCommand>(d, "Paste", Rectangles(2, 10 * ++pastes));
        } else if (step == "paper") {
            // Handled before the test for an empty drawing, as the paper needs no object.
            edit = std::make_unique<PaperColourCommand>(d, "Paper Color", QColor(pastes, 7, 9));
        } else if (empty) {
            continue;  // nothing to edit
        } else if (step == "delete") {
            edit = std::make_unique<RemoveObjectsCommand>(d, "Delete", std::vector{At(d, 0)});
        } else if (step == "move") {
            edit = std::make_unique<RepositionCommand>(d, "Move", std::vector{At(d, 0)},
                                                       std::vector{EdgeRect(1, 9, 5, 3)});
        } else if (step == "front") {
            edit =
                std::make_unique<RestackCommand>(d, "Move To Front", At(d, 0), StackMove::ToFront);
        } else if (step == "line" || step == "fill" || step == "props") {
            const auto change = step == "line"   ? ObjectLookCommand::Change::LineColour
                                : step == "fill" ? ObjectLookCommand::Change::FillColour
                                                 : ObjectLookCommand::Change::OutlineAndFill;
            edit =
                std::make_unique<ObjectLookCommand>(d, step, AllOf(d), change, QColor(9, 8, 7), 3);
        } else {
            QFAIL(qPrintable(step));
        }
        if (edit) {
            d.Push(std::move(edit));
            // After the push, index() is the new command's position, so this drops the states of
            // discarded edits. With three states and an undo to 0, a push gives index 1: the
            // vector shrinks to one entry and grows to two.
            states.resize(static_cast<std::size_t>(stack.index()));
            states.push_back(d.FileBytes());
        }
        // Fails if a command was merged or dropped, which would shift states against the index.
        QCOMPARE(std::size_t(stack.count()) + 1, states.size());
        QVERIFY2(d.FileBytes() == states.at(static_cast<std::size_t>(stack.index())),
                 qPrintable(step));
        // Nothing is saved during the run, so index 0 stays the only clean one.
        QCOMPARE(d.IsModified(), stack.index() != 0);
    }
}

void UndoStackTest::aStackPastItsLimitDropsTheOldestEdits() {
    const int before = CountedShape::live;
    {
        // The inner scope destroys the drawing and its stack before the final count.
        Drawing drawing(QStringLiteral("Zel1"));
        QCOMPARE(drawing.UndoStack().undoLimit(), kUndoLimit);
        // Qt accepts a new limit only while the stack is empty, so this precedes the first push.
        drawing.UndoStack().setUndoLimit(3);
        for (auto& object : Rectangles(6, 0)) drawing.AddObject(std::move(object));
        for (int i = 0; i < 5; ++i)
            drawing.Push(std::make_unique<RemoveObjectsCommand>(drawing, "Delete",
                                                                std::vector{At(drawing, 0)}));
        QCOMPARE(drawing.UndoStack().count(), 3);
        // Five of the six objects are deleted; the three remaining commands keep one each alive
        // for undo.
        QCOMPARE(drawing.Objects().size(), 1u);
        // The two oldest deletes are final: their objects are gone for good.
        QCOMPARE(CountedShape::live - before, 4);
        while (drawing.UndoStack().canUndo()) drawing.UndoStack().undo();
        // Only three deletes can be undone, so the one object left becomes four.
        QCOMPARE(drawing.Objects().size(), 4u);
        for (const auto& object : drawing.Objects()) QCOMPARE(object->m_owner, &drawing);
        // A paste where the undone deletes were frees nothing the drawing holds.
        drawing.Push(std::make_unique<AddObjectsCommand>(drawing, "Paste", Rectangles(1, 0)));
        // The paste at index 0 destroys the three undone deletes. Their objects belong to the
        // drawing again, so the live count must be four plus the new one.
        QCOMPARE(drawing.UndoStack().count(), 1);
        QCOMPARE(CountedShape::live - before, 5);
    }
    // Objects in the drawing and any still held by commands must both be freed.
    QCOMPARE(CountedShape::live, before);
}

// The file is written with three objects before the delete empties the drawing, so the final count
// of three can only come from the file.
void UndoStackTest::openingEmptiesTheStack() {
    testing::TempDir folder;
    const QString path = QString::fromStdString(folder / "other.drw");
    QString error;
    auto drawing = Fixture();
    QVERIFY(drawing->OnSaveDocument(path, error));
    drawing->Push(std::make_unique<RemoveObjectsCommand>(*drawing, "Delete", AllOf(*drawing)));
    // The stack's commands name objects that the open replaces.
    QVERIFY(drawing->OnOpenDocument(path, error));
    QVERIFY(!drawing->UndoStack().canUndo());
    QVERIFY(!drawing->IsModified());
    QCOMPARE(drawing->Objects().size(), 3u);
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after its
// definition or the test will not link.
QTEST_MAIN(UndoStackTest)
#include "undo_stack_test.moc"
