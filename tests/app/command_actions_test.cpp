// The menus and the accelerators against the command table: every item is
// its command's one action, with the table's text, keys that really reach it
// and the enabled and checked states of the moment; every key of the
// accelerator table runs exactly the command the table gives it, once.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <set>

#include "app/command_table.h"
#include "app_fixture.h"
#include "commands/accelerator_table.h"
#include "commands/command_ids.h"
#include "drawing/drawing.h"
#include "drawing/shape_object.h"

using namespace quillmark;

namespace {

struct MenuState {
    std::set<int> disabled;
    std::set<int> checked;
};

// A fresh drawing, nothing chosen, the selection tool, no mail client.
const MenuState kFreshDrawing{
    {cmd::FileSendMail, cmd::FileMruFirst, cmd::EditUndo, cmd::EditRedo, cmd::EditCut,
     cmd::EditCopy, cmd::EditPaste, cmd::EditClear, cmd::EditSelectAll, cmd::EditProperties,
     cmd::OleEditLinks, cmd::OleVerbFirst, cmd::ViewToolbar, cmd::ViewStatusBar, cmd::MoveToFront,
     cmd::MoveToBack, cmd::MoveForward, cmd::MoveBack, cmd::RemoveSignal},
    {cmd::ViewGrid, cmd::ShowObjects, cmd::DrawSelect}};

// One object chosen, the line tool.
const MenuState kOneChosenLineTool{
    {cmd::FileSendMail, cmd::FileMruFirst, cmd::EditUndo, cmd::EditRedo, cmd::EditPaste,
     cmd::EditProperties, cmd::OleEditLinks, cmd::OleVerbFirst, cmd::ViewToolbar,
     cmd::ViewStatusBar, cmd::RemoveSignal},
    {cmd::ViewGrid, cmd::ShowObjects, cmd::DrawLine}};

// No document open.
const MenuState kNoDocument{{cmd::FileMruFirst, cmd::ViewToolbar, cmd::ViewStatusBar}, {}};

// The key each menu item names after its tab.
const std::map<QString, QKeySequence> kHintKeys{
    {"Ctrl+N", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"Ctrl+O", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"Ctrl+S", QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"Ctrl+P", QKeySequence(Qt::CTRL | Qt::Key_P)},
    {"Ctrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z)},
    {"Ctrl+Y", QKeySequence(Qt::CTRL | Qt::Key_Y)},
    {"Ctrl+X", QKeySequence(Qt::CTRL | Qt::Key_X)},
    {"Ctrl+C", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"Ctrl+V", QKeySequence(Qt::CTRL | Qt::Key_V)},
    {"Del", QKeySequence(Qt::Key_Delete)},
    {"Ctrl+A", QKeySequence(Qt::CTRL | Qt::Key_A)},
    {"Alt+Enter", QKeySequence(Qt::ALT | Qt::Key_Return)},
    {"G", QKeySequence(Qt::Key_G)},
    {"Ctrl+Plus", QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
    {"Ctrl+Minus", QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
    {"Plus", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
    {"Minus", QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
};

QKeyEvent PressOf(const Accelerator& entry) {
    const Qt::KeyboardModifiers modifiers =
        entry.modifiers | (entry.keypad ? Qt::KeypadModifier : Qt::NoModifier);
    const QString text = entry.character ? QString(QLatin1Char(entry.character)) : QString();
    return QKeyEvent(QEvent::KeyPress, entry.character ? 0 : entry.key, modifiers, text);
}

}  // namespace

class CommandActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_fixture.SetUp();
        m_path = qgetenv("PATH");
        qputenv("PATH", QByteArray("/nonexistent"));  // no mail client
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        m_fixture.TearDown();
        qputenv("PATH", m_path);
    }

    void menusShowTheTable_data();
    void menusShowTheTable();
    void everyKeyRunsItsCommandOnce_data();
    void everyKeyRunsItsCommandOnce();
    void keysOfDisabledCommandsRunNothing();

private:
    void Start(const QString& state);
    // Walks the menus in force, as a user opening each would see them.
    void CheckMenus(const MenuState& expected);

    testing::AppFixture m_fixture;
    QByteArray m_path;
};

void CommandActionsTest::Start(const QString& state) {
    m_fixture.Start();
    if (state == QLatin1String("no document")) {
        QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileClose));
    } else if (state == QLatin1String("one chosen, line tool")) {
        auto shape = std::make_unique<ShapeObject>(EdgeRect(0, 10, 10, 0));
        PageObject* object = shape.get();
        m_fixture.View()->Document().AddObject(std::move(shape));
        m_fixture.View()->ChooseObject(object, false);
        QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::DrawLine));
    }
}

void CommandActionsTest::CheckMenus(const MenuState& expected) {
    int items = 0;
    for (QMenu* menu : m_fixture.Frame()->CurrentMenus()) {
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            ++items;
            const int id = action->data().toInt();
            const CommandEntry* entry = FindCommand(id);
            QVERIFY2(entry, qPrintable(action->text()));
            const QString name = QStringLiteral("%1 (%2)").arg(action->text()).arg(id);
            QCOMPARE(action, m_fixture.Frame()->Action(id));  // one action, every menu
            QCOMPARE(action->text(), QString::fromUtf8(entry->text));
            // An item shows the key its text names, and no other: Qt would
            // show the first key of an item whose text names none.
            const QString hint = action->text().section(QLatin1Char('\t'), 1);
            QCOMPARE(action->shortcuts(),
                     hint.isEmpty() ? QList<QKeySequence>{} : ShortcutsFor(id));
            if (!hint.isEmpty()) {
                QVERIFY2(kHintKeys.count(hint), qPrintable(name));
                QVERIFY2(action->shortcuts().contains(kHintKeys.at(hint)), qPrintable(name));
            }
            QVERIFY2(action->isEnabled() == !expected.disabled.count(id), qPrintable(name));
            QVERIFY2(action->isChecked() == bool(expected.checked.count(id)), qPrintable(name));
        }
    }
    QVERIFY(items > 0);
}

void CommandActionsTest::menusShowTheTable_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("fresh drawing") << "fresh drawing";
    QTest::newRow("one chosen, line tool") << "one chosen, line tool";
    QTest::newRow("no document") << "no document";
}

void CommandActionsTest::menusShowTheTable() {
    QFETCH(QString, state);
    Start(state);
    CheckMenus(state == QLatin1String("fresh drawing")           ? kFreshDrawing
               : state == QLatin1String("one chosen, line tool") ? kOneChosenLineTool
                                                                 : kNoDocument);
}

void CommandActionsTest::everyKeyRunsItsCommandOnce_data() {
    QTest::addColumn<int>("entry");
    const auto table = AcceleratorTable();
    for (int i = 0; i < int(table.size()); ++i) {
        const QKeyEvent press = PressOf(table[i]);
        const int command = CommandForKey(press);
        if (command != table[i].command) continue;  // the key is an earlier entry's
        QTest::addRow("%d: %s", command,
                      qPrintable(QKeySequence(press.keyCombination()).toString() + press.text()))
            << i;
    }
}

// With one object chosen every command of the table's keys is enabled but
// Paste (nothing to paste), Undo and Redo (no edit yet); each of the others runs once, and no
// other command runs with it.
void CommandActionsTest::everyKeyRunsItsCommandOnce() {
    QFETCH(int, entry);
    const Accelerator& accelerator = AcceleratorTable()[entry];
    Start(QStringLiteral("one chosen, line tool"));
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::DrawSelect));
    std::vector<std::pair<int, std::unique_ptr<QSignalSpy>>> spies;
    for (const CommandEntry& command : CommandTable()) {
        spies.emplace_back(command.id,
                           std::make_unique<QSignalSpy>(m_fixture.Frame()->Action(command.id),
                                                        &QAction::triggered));
    }
    const QKeyEvent press = PressOf(accelerator);
    const bool runs = accelerator.command != cmd::EditPaste &&
                      accelerator.command != cmd::EditUndo && accelerator.command != cmd::EditRedo;
    if (accelerator.character)
        QTest::keyClick(m_fixture.View(), accelerator.character);
    else
        QTest::keyClick(m_fixture.View(), Qt::Key(accelerator.key), press.modifiers());
    QList<int> ran;
    for (const auto& [id, spy] : spies) {
        for (int i = 0; i < spy->count(); ++i) ran << id;
    }
    QCOMPARE(ran, runs ? QList<int>{accelerator.command} : QList<int>{});
}

// A key whose command is greyed goes on to the focused widget.
void CommandActionsTest::keysOfDisabledCommandsRunNothing() {
    Start(QStringLiteral("fresh drawing"));
    QSignalSpy deleted(m_fixture.Frame()->Action(cmd::EditClear), &QAction::triggered);
    QSignalSpy moved(m_fixture.Frame()->Action(cmd::MoveToFront), &QAction::triggered);
    QTest::keyClick(m_fixture.View(), Qt::Key_Delete);
    QTest::keyClick(m_fixture.View(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(moved.count(), 0);
}

QTEST_MAIN(CommandActionsTest)
#include "command_actions_test.moc"
