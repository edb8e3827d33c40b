/*
 * Drives the main window's menus and commands and compares them with expected texts, enabled
 * states and effects. The menus are read through CurrentMenus(), turned into plain lines or
 * searched by command id, while commands are run with TriggerCommand() as if chosen. The mail test
 * replaces the PATH of the process and answers the program's dialogs through a fixture hook.
 * Settings that the menus show have to be written before the fixture starts the program.
 */
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "app/document_window.h"
#include "drawing/drawing.h"

#include "app_fixture.h"
#include "commands/command_ids.h"
#include "widgets/program_settings.h"

using namespace quillmark;

namespace {

// A menu as "Title: item|item|-|item", separators as "-".
QStringList Describe(const std::vector<QMenu*>& menus) {
    QStringList lines;
    for (QMenu* menu : menus) {
        QStringList items;
        for (QAction* action : menu->actions()) {
            // Hidden actions are left out, so the expected texts hold just what a user would see.
            if (action->isVisible()) items << (action->isSeparator() ? "-" : action->text());
        }
        lines << menu->title() + ": " + items.join('|');
    }
    return lines;
}

// Gives the first action whose data equals the command, or nullptr. aboutToShow is emitted by hand
// because no menu is really opened here, and handlers that refresh items on opening would not run
// otherwise. An action without data reads as 0, so 0 is no usable command to look for. Submenus
// are not searched.
QAction* FindAction(const std::vector<QMenu*>& menus, int command) {
    for (QMenu* menu : menus) {
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->data().toInt() == command) return action;
        }
    }
    return nullptr;
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void documentMenu();
    void mainMenuWithoutDocument();
    void itemsOfLaterWorkAreDisabled_data();
    void itemsOfLaterWorkAreDisabled();
    void recentFilesReplaceThePlaceholder();
    void sendHandsTheSavedDrawingToTheMailClient_data();
    void sendHandsTheSavedDrawingToTheMailClient();
    void arrangeIconsLinesUpTheMinimisedFrames();

private:
    testing::AppFixture m_fixture;
};

void MenusTest::documentMenu() {
    m_fixture.Start();
    const QStringList expected{
        "&File: &New\tCtrl+N|&Open...\tCtrl+O|&Close|&Save\tCtrl+S|Save &As...|-|"
        "&Print...\tCtrl+P|Print Pre&view|P&rint Setup...|-|Sen&d...|Summary &Info...|-|"
        "Recent File|-|E&xit",
        "&Edit: "
        "&Undo\tCtrl+Z|&Redo\tCtrl+Y|-|Cu&t\tCtrl+X|&Copy\tCtrl+C|&Paste\tCtrl+V|&Delete\tDel|"
        "Select &All\tCtrl+A|Proper&ties...\tAlt+Enter|-|Insert &New Object...|Lin&ks...|"
        "&Object",
        "&View: &Grid Lines\tG|&Paper Color...|Show &Objects|-|&Toolbar|&Status Bar",
        "&Draw: &Select|&Line|&Rectangle|R&ound Rectangle|&Ellipse|&Polygon",
        "&Object: &Line Color...|&Fill Color...|-|Move To Front\tCtrl+Plus|"
        "Move To Back\tCtrl+Minus|Move Forward\tPlus|Move Back\tMinus",
        "&Window: &New Window|&Cascade|&Tile|&Arrange Icons",
        "&Help: &About Zel...",
        "               Histori                       : "
        "             Save                    |             Open          |"
        "          Save Signal|          Load Signal|         Remove Signal",
    };
    QCOMPARE(Describe(m_fixture.Frame()->CurrentMenus()), expected);
    // The bar must carry as many entries as there are lines above, so a menu missing from the bar
    // is noticed even when CurrentMenus() lists it.
    QCOMPARE(m_fixture.Frame()->menuBar()->actions().size(), 8);
}

void MenusTest::mainMenuWithoutDocument() {
    m_fixture.Start();
    // Closing the one document leaves the main window open with the shorter set of menus.
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileClose));
    QVERIFY(m_fixture.Frame()->DocumentFrames().isEmpty());
    const QStringList expected{
        "&File: &New\tCtrl+N|&Open...\tCtrl+O|-|P&rint Setup...|-|Recent File|-|E&xit",
        "&View: &Toolbar|&Status Bar",
        "&Help: &About Zel...",
    };
    QCOMPARE(Describe(m_fixture.Frame()->CurrentMenus()), expected);
    QCOMPARE(m_fixture.Frame()->windowTitle(), QStringLiteral("Server"));
}

void MenusTest::itemsOfLaterWorkAreDisabled_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("New") << cmd::FileNew << true;
    QTest::newRow("Exit") << cmd::AppExit << true;
    QTest::newRow("About") << cmd::AppAbout << true;
    QTest::newRow("Save Signal") << cmd::SaveSignal << true;
    QTest::newRow("Load Signal") << cmd::LoadSignal << true;
    QTest::newRow("Summary Info") << cmd::SummaryInfo << true;
    QTest::newRow("Remove Signal") << cmd::RemoveSignal << false;
    QTest::newRow("Undo") << cmd::EditUndo << false;
    QTest::newRow("Line tool") << cmd::DrawLine << true;
    QTest::newRow("Links") << cmd::OleEditLinks << false;
    QTest::newRow("Object verbs") << cmd::OleVerbFirst << false;
    QTest::newRow("Arrange Icons") << cmd::WindowArrange << true;
    QTest::newRow("history Save") << cmd::HistorySave << true;
    QTest::newRow("history Open") << cmd::HistoryOpen << true;
    QTest::newRow("Toolbar") << cmd::ViewToolbar << false;
    QTest::newRow("Recent File placeholder") << cmd::FileMruFirst << false;
}

void MenusTest::itemsOfLaterWorkAreDisabled() {
    QFETCH(int, command);
    QFETCH(bool, enabled);
    m_fixture.Start();
    QAction* action = FindAction(m_fixture.Frame()->CurrentMenus(), command);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    // The state is asked for twice, from the menu's action and through the fixture, and both have
    // to agree.
    QCOMPARE(m_fixture.Enabled(command), enabled);
}

void MenusTest::recentFilesReplaceThePlaceholder() {
    {
        // The inner scope lets go of the settings object before the program starts and reads the
        // list.
        auto settings = ProgramSettings();
        settings->setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/d/one.drw"));
        settings->setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/d/two.drw"));
    }
    m_fixture.Start();
    QMenu* file = m_fixture.Frame()->CurrentMenus().front();
    Q_EMIT file->aboutToShow();
    // One menu gives one line, which is split at the separators of Describe(). The first piece
    // keeps the "&File: " prefix, which does no harm as the entries looked for stand further down.
    const QStringList items = Describe({file}).constFirst().split('|');
    QVERIFY(items.contains(QStringLiteral("&1 one.drw")));
    QVERIFY(items.contains(QStringLiteral("&2 two.drw")));
    QVERIFY(!items.contains(QStringLiteral("Recent File")));
    ProgramSettings()->remove(QStringLiteral("Recent File List"));
}

void MenusTest::sendHandsTheSavedDrawingToTheMailClient_data() {
    QTest::addColumn<bool>("saved");  // the drawing has a file and no changes
    QTest::addColumn<int>("answer");  // to "must be saved first"
    QTest::addColumn<bool>("sent");
    QTest::newRow("untitled, saved when asked") << false << int(QMessageBox::Yes) << true;
    QTest::newRow("untitled, cancelled") << false << int(QMessageBox::Cancel) << false;
    // Cancel is the answer here too, yet the drawing is sent: with a saved drawing the question
    // must not come up at all.
    QTest::newRow("saved before") << true << int(QMessageBox::Cancel) << true;
}

// A stand-in mail client writes its arguments, one a line; a path that a
// shell would take apart arrives whole.
void MenusTest::sendHandsTheSavedDrawingToTheMailClient() {
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    const QByteArray path = qgetenv("PATH");
    // No mail client can be found in this directory, so the command starts disabled. The later
    // change of PATH has to enable it within the same running program.
    qputenv("PATH", QByteArray("/nonexistent"));
    m_fixture.Start();
    QVERIFY(!m_fixture.Enabled(cmd::FileSendMail));  // no xdg-email

    const QString bin = m_fixture.Path(QStringLiteral("bin"));
    const QString arguments = m_fixture.Path(QStringLiteral("arguments.txt"));
    // QString::arg() replaces %1 with the output path and leaves the %s for the shell's printf.
    const QString client = m_fixture.Write(
        QStringLiteral("bin/xdg-email"),
        QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
            .arg(arguments)
            .toUtf8());
    QFile::setPermissions(client, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin.toUtf8() + ":/usr/bin:/bin");
    // Blank, semicolon, command substitution and single quotes would each change the argument if
    // the path went through a shell unquoted.
    const QString drawing = m_fixture.Path(QStringLiteral("a b; $(touch x) 'c'.drw"));
    Drawing& document = *m_fixture.Frame()->ActiveFrame()->Document();
    if (saved) {
        QString error;
        QVERIFY2(document.OnSaveDocument(drawing, error), qPrintable(error));
    }
    // Serves two kinds of dialog: a file dialog gets the path of the drawing, and any other dialog
    // gets the row's answer.
    m_fixture.answerOther = [&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(drawing);
            // accept() is protected in QFileDialog, but as a slot it can be invoked by name.
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        }
        return answer;
    };
    QVERIFY(m_fixture.Enabled(cmd::FileSendMail));
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileSendMail));
    QCOMPARE(m_fixture.messages.size(), saved ? 0 : 1);
    if (sent) {
        // A file that is not there yet reads as empty text, so the polling goes on until the
        // separately running client has written it.
        const auto written = [&arguments] {
            QFile file(arguments);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_COMPARE(written(), QStringLiteral("--attach\n%1\n").arg(drawing));
        QCOMPARE(document.PathName(), drawing);
        QVERIFY(!document.IsModified());
    } else {
        // A client started by mistake would need a moment to write its file, so its absence is
        // checked after a wait.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(arguments));
        QVERIFY(document.PathName().isEmpty());
    }
    // A file of this name would be a sign that the "touch x" inside the path was run.
    QVERIFY(!QFile::exists(m_fixture.Path(QStringLiteral("x"))));
    qputenv("PATH", path);
}

void MenusTest::arrangeIconsLinesUpTheMinimisedFrames() {
    m_fixture.Start();
    for (int i = 0; i < 3; ++i) QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileNew));
    const QList<DocumentWindow*> frames = m_fixture.Frame()->DocumentFrames();
    QCOMPARE(frames.size(), 4);
    DocumentWindow* open = frames[1];
    for (DocumentWindow* frame : frames) {
        // The second frame stays open, so the icons must close up over its place in the list
        // without leaving a gap.
        if (frame == open) continue;
        frame->showMinimized();
        // For x = 10 this gives 370 % 200 + 50 = 220. With x at 0 or more the result lies between
        // 50 and 249, so no icon already stands at the left edge.
        frame->move(37 * frame->x() % 200 + 50, 60);  // anywhere
    }
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::WindowArrange));
    const auto* area = m_fixture.Frame()->findChild<QMdiArea*>();
    QVERIFY(area);
    const int bottom = area->viewport()->height();
    int x = 0;
    for (DocumentWindow* frame : frames) {
        if (frame == open) continue;
        QVERIFY(frame->isMinimized());
        // QRect::bottom() is the last row inside the rectangle, so a frame that ends at a height
        // of 600 has bottom 599.
        QCOMPARE(frame->geometry().bottom() + 1, bottom);
        QCOMPARE(frame->x(), x);
        // Each icon has to begin where the one before it ends, in the order of the frames.
        x += frame->width();
    }
    // The positions checked above hold for a single row, so the area must be wide enough for the
    // three icons.
    QVERIFY(x <= area->viewport()->width());
}

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
