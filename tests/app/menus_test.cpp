#include <QMenuBar>
#include <QTest>

#include "app/command_ids.h"
#include "app_fixture.h"
#include "signalwindow/program_settings.h"

using namespace quillmark;

namespace {

// A menu as "Title: item|item|-|item", separators as "-".
QStringList Describe(const std::vector<QMenu*>& menus) {
    QStringList lines;
    for (QMenu* menu : menus) {
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (action->isVisible()) items << (action->isSeparator() ? "-" : action->text());
        }
        lines << menu->title() + ": " + items.join('|');
    }
    return lines;
}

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

private:
    testing::AppFixture m_fixture;
};

void MenusTest::documentMenu() {
    m_fixture.Start();
    const QStringList expected{
        "&File: &New\tCtrl+N|&Open...\tCtrl+O|&Close|&Save\tCtrl+S|Save &As...|-|"
        "&Print...\tCtrl+P|Print Pre&view|P&rint Setup...|-|Sen&d...|Summary &Info...|-|"
        "Recent File|-|E&xit",
        "&Edit: &Undo\tCtrl+Z|-|Cu&t\tCtrl+X|&Copy\tCtrl+C|&Paste\tCtrl+V|&Delete\tDel|"
        "Select &All\tCtrl+A|Proper&ties...\tAlt+Enter|-|Insert &New Object...|Lin&ks...|"
        "<<OLE VERBS GO HERE>>",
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
    QCOMPARE(m_fixture.Frame()->menuBar()->actions().size(), 8);
}

void MenusTest::mainMenuWithoutDocument() {
    m_fixture.Start();
    QVERIFY(m_fixture.Frame()->DispatchCommand(cmd::FileClose));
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
    QCOMPARE(m_fixture.Frame()->IsCommandEnabled(command), enabled);
}

void MenusTest::recentFilesReplaceThePlaceholder() {
    {
        auto settings = ProgramSettings();
        settings->setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/d/one.drw"));
        settings->setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/d/two.drw"));
    }
    m_fixture.Start();
    QMenu* file = m_fixture.Frame()->CurrentMenus().front();
    Q_EMIT file->aboutToShow();
    const QStringList items = Describe({file}).constFirst().split('|');
    QVERIFY(items.contains(QStringLiteral("&1 one.drw")));
    QVERIFY(items.contains(QStringLiteral("&2 two.drw")));
    QVERIFY(!items.contains(QStringLiteral("Recent File")));
    ProgramSettings()->remove(QStringLiteral("Recent File List"));
}

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
