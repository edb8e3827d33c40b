/*
 * Sends synthetic key presses to CommandForKey and compares the command id it returns, with 0
 * standing for no command. One test runs a table of chosen keys; the other walks the whole
 * accelerator table and lists the entries that their own key press does not reach.
 */
#include <QKeyEvent>
#include <QTest>

#include "commands/accelerator_table.h"
#include "commands/command_ids.h"

using namespace quillmark;

class AcceleratorTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with firstMatchWins by the _data suffix and runs that test once per
    // row.
    void firstMatchWins_data();
    void firstMatchWins();
    void shadowedEntriesAreOnlyTheSpareStepCommands();
};

void AcceleratorTableTest::firstMatchWins_data() {
    // Rows stream their values in this column order, and QFETCH looks columns up by name and type,
    // so both functions must change together.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("command");

    QTest::newRow("Right steps right") << int(Qt::Key_Right) << 0 << "" << cmd::StepRight;
    QTest::newRow("Left steps left") << int(Qt::Key_Left) << 0 << "" << cmd::StepLeft;
    QTest::newRow("F1 replays") << int(Qt::Key_F1) << 0 << "" << cmd::ReplayRun;
    QTest::newRow("F12 property dialog") << int(Qt::Key_F12) << 0 << "" << cmd::PropertyDialog;
    QTest::newRow("typed e") << int(Qt::Key_E) << 0 << "e" << cmd::DrawEllipse;
    QTest::newRow("typed E") << int(Qt::Key_E) << int(Qt::ShiftModifier) << "E" << cmd::DrawEllipse;
    // Ctrl turns the letter into control character 5, so the text no longer equals "e".
    QTest::newRow("Ctrl+E is no typed e")
        << int(Qt::Key_E) << int(Qt::ControlModifier) << "\x05" << 0;
    QTest::newRow("typed g") << int(Qt::Key_G) << 0 << "g" << cmd::ViewGrid;
    QTest::newRow("pad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << "-"
                               << cmd::MoveBack;
    QTest::newRow("Ctrl+pad minus")
        << int(Qt::Key_Minus) << int(Qt::KeypadModifier | Qt::ControlModifier) << ""
        << cmd::MoveToBack;
    QTest::newRow("Ctrl+pad plus")
        << int(Qt::Key_Plus) << int(Qt::KeypadModifier | Qt::ControlModifier) << ""
        << cmd::MoveToFront;
    QTest::newRow("Ctrl+Insert copies")
        << int(Qt::Key_Insert) << int(Qt::ControlModifier) << "" << cmd::EditCopy;
    QTest::newRow("Shift+Delete cuts")
        << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "" << cmd::EditCut;
    // Qt::Key_Enter is the keypad's key; the main one is Qt::Key_Return.
    QTest::newRow("Alt+keypad Enter")
        << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier) << ""
        << cmd::EditProperties;
    QTest::newRow("Shift+F6 previous pane")
        << int(Qt::Key_F6) << int(Qt::ShiftModifier) << "" << cmd::PrevPane;
    // Right has a command without modifiers, but an extra Shift must keep it from matching.
    QTest::newRow("Shift+Right is nothing")
        << int(Qt::Key_Right) << int(Qt::ShiftModifier) << "" << 0;
}

void AcceleratorTableTest::firstMatchWins() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, command);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(CommandForKey(event), command);
}

// Every entry must be reachable except the second Right and Left entries.
void AcceleratorTableTest::shadowedEntriesAreOnlyTheSpareStepCommands() {
    QList<int> shadowed;
    for (const Accelerator& entry : AcceleratorTable()) {
        const Qt::KeyboardModifiers modifiers =
            entry.modifiers | (entry.keypad ? Qt::KeypadModifier : Qt::NoModifier);
        const QString text = entry.character ? QString(QLatin1Char(entry.character)) : QString();
        // A character entry gets key code 0, so it can match through the event's text alone.
        const int key = entry.character ? 0 : entry.key;
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        // A different command means that another entry took the key press. An entry hidden by one
        // with the same command is not listed.
        if (CommandForKey(event) != entry.command) shadowed.append(entry.command);
    }
    // The comparison includes order: the list follows the table, with the spare Right before the
    // spare Left.
    QCOMPARE(shadowed, (QList<int>{cmd::UnusedRight, cmd::UnusedLeft}));
}

QTEST_MAIN(AcceleratorTableTest)
#include "accelerator_table_test.moc"
