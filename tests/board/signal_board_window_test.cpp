// The signal window as the user meets it: first paint, keys, tray, menu,
// placement and dragging.
#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QDesktopServices>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "board/about_dialog.h"
#include "board/forum_page.h"
#include "board/settings_dialog.h"
#include "board/signal_board_window.h"
#include "board/sound_player.h"
#include "board/tray_icon.h"
#include "fake_view.h"
#include "widgets/modal.h"
#include "widgets/program_settings.h"

using namespace quillmark;
using namespace quillmark::testing;

using Events = std::vector<int>;
Q_DECLARE_METATYPE(Events)

// Collects the addresses the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were asked for, repeats kept, so a test can check both how many
    // were opened and which.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this slot by the name given as text to setUrlHandler. Renaming it, or
    // changing its single QUrl parameter, still compiles but breaks the handler at run time.
    void Open(const QUrl& url) { opened.append(url); }
};

// QtTest calls init and cleanup around each test function and each data row, so every case gets a
// new view attached to a new window. The view records what the window asks of it as a list of
// event numbers, and the tests compare that list exactly, order and repeats included.
class SignalBoardWindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so that even without cleanup the window is destroyed first and
    // the view it is attached to outlives it.
    std::unique_ptr<FakeView> view;
    std::unique_ptr<SignalBoardWindow> window;

    // Shows the window and lets its first-paint duty run.
    void ShowAndSettle() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The two events are the shown and the prompt event that firstPaintDutyRunsOnce checks by
        // name. They arrive through the event loop, hence the retrying compare. Clearing them
        // afterwards lets a test treat whatever the view holds later as its own doing.
        QTRY_COMPARE(view->events.size(), std::size_t{2});
        view->events.clear();
    }

    // The close box: a close event from the window system.
    void ClickCloseBox() {
        QCloseEvent close;
        // A spontaneous event is one that came from the window system. QWidget::close() sends one
        // without this mark, and programCloseIsLetThrough relies on the window treating the two
        // differently.
        QSpontaneKeyEvent::setSpontaneous(&close);
        // event() is protected in QWidget but public in QObject. The call is virtual, so the
        // window's own handling still runs.
        static_cast<QObject*>(window.get())->event(&close);
    }

    // Looks through the bar's entries and one level of menu below each, and returns the first
    // match. The text must match exactly, with padding blanks and ampersands, as in " Exit" or
    // "&Chart". An unknown text gives nullptr, which the callers use without a check.
    QAction* MenuAction(const QString& text) {
        for (QAction* top : window->MenuBar()->actions()) {
            if (top->text() == text) return top;
            if (!top->menu()) continue;
            for (QAction* item : top->menu()->actions()) {
                if (item->text() == text) return item;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SoundPlayer::Instance().SetSinkForTests([](const QString&, bool) {});
    }
    void init() {
        // Fixed before the window is built, so the result does not depend on whether the desktop
        // running the tests has a tray.
        TrayIcon::SetAvailableForTests(true);
        view = std::make_unique<FakeView>();
        window = std::make_unique<SignalBoardWindow>();
        view->Attach(*window);
    }
    void cleanup() {
        window.reset();
        view.reset();
        // The hook set in menuRunsDialogs refers to local variables of that test, so it must not
        // stay in place once the test has returned.
        SetModalHookForTests({});
        TrayIcon::SetAvailableForTests(std::nullopt);
    }

    void firstPaintDutyRunsOnce() {
        QVERIFY(!window->isVisible());  // made invisible; the view shows it
        // Rendering into a pixmap paints the board without show(), so the first paint begins and
        // ends inside this one call and the check right after it sees the state before the event
        // loop runs again.
        QPixmap firstPaint(window->Board()->size());
        window->Board()->render(&firstPaint);
        // The prompt is modal: it waits until the paint is over.
        QVERIFY(view->events.empty());
        QTRY_COMPARE(view->events, (Events{kShownEvent, kPromptEvent}));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // A repaint, a hide and another show each give the duty a chance to run twice. The
        // processEvents below delivers anything still queued, so a late repeat would be in the
        // list when it is compared.
        window->Board()->repaint();
        window->hide();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        QCOMPARE(view->events, (Events{kShownEvent, kPromptEvent}));
    }

    void liesAlongTheDesktopBottom() {
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = window->frameGeometry();
        QCOMPARE(frame.left(), desktop.left());
        QCOMPARE(frame.width(), desktop.width());
        // The frame ends 60 pixels above the screen's lower edge: on a screen 1080 high starting
        // at 0, y + height is 1020. The sum is used because QRect::bottom() is one less than that.
        QCOMPARE(frame.y() + frame.height(), desktop.y() + desktop.height() - 60);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zel"));
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void menuTexts() {
        QStringList texts;
        // The flat list holds each top entry followed by the items of its menu, with "-" written
        // for a separator. MenuAction finds items by these same texts, so a changed label has to
        // be changed in the tests that look it up as well.
        for (QAction* top : window->MenuBar()->actions()) {
            texts << top->text();
            if (!top->menu()) continue;
            for (QAction* item : top->menu()->actions()) {
                texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
            }
        }
        QCOMPARE(texts,
                 (QStringList{"  ", "General", "Settings            ", "Track record...", "-",
                              "&Chart", " Exit", "|", "Help", " Zel forum", "-", "    About"}));
    }

    void enterDoesNothing() {
        ShowAndSettle();
        // Return and the keypad's Enter are different key codes, so both are sent.
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTest::keyClick(window.get(), Qt::Key_Enter);
        QVERIFY(window->isVisible());
        QVERIFY(!window->Tray().IsShown());
        QVERIFY(view->events.empty());
    }

    // Esc, the close box and minimising hide the window into the tray; where
    // the desktop has no tray the window is minimised and stays reachable.
    void hidingIntoTheTray_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("trayAvailable");
        // Three ways to hide, each with and without a tray, make six rows.
        for (const char* how : {"escape", "close", "minimise"}) {
            QTest::addRow("%s with tray", how) << QString::fromLatin1(how) << true;
            QTest::addRow("%s without tray", how) << QString::fromLatin1(how) << false;
        }
    }
    void hidingIntoTheTray() {
        QFETCH(QString, how);
        QFETCH(bool, trayAvailable);
        // init has already built the window with a tray available, so the rows without one pass
        // only if the window asks again at the moment of hiding.
        TrayIcon::SetAvailableForTests(trayAvailable);
        ShowAndSettle();
        if (how == "escape") QTest::keyClick(window.get(), Qt::Key_Escape);
        if (how == "close") ClickCloseBox();
        if (how == "minimise") window->showMinimized();
        if (trayAvailable) {
            // Hiding may follow a minimise only after further events, so this waits for it. The
            // other branch checks that something does not happen, and therefore processes the
            // pending events first.
            QTRY_VERIFY(!window->isVisible());
            QVERIFY(window->Tray().IsShown());
        } else {
            QCoreApplication::processEvents();
            QVERIFY(window->isVisible());
            QVERIFY(window->isMinimized());
            QVERIFY(!window->Tray().IsShown());
        }
        QVERIFY(view->events.empty());
    }

    void programCloseIsLetThrough() {
        ShowAndSettle();
        // close() returns true only if the close event was accepted. Unlike the close box, this
        // hides the window without putting an icon in the tray.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QVERIFY(!window->Tray().IsShown());
    }

    void trayRestores_data() {
        QTest::addColumn<int>("click");  // 0: the menu's Show
        QTest::newRow("Show") << 0;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick);
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger);
    }
    void trayRestores() {
        QFETCH(int, click);
        ShowAndSettle();
        ClickCloseBox();
        QVERIFY(window->Tray().IsShown());
        QMenu& menu = window->Tray().Menu();
        QCOMPARE(menu.defaultAction()->text(), QStringLiteral("&Show"));
        if (click != 0) {
            // Emitting the icon's own signal stands in for a click, which a test cannot make on
            // the desktop's tray.
            Q_EMIT window->Tray().Icon().activated(QSystemTrayIcon::ActivationReason(click));
        } else {
            menu.defaultAction()->trigger();
        }
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        QVERIFY(!window->Tray().IsShown());
        QVERIFY(view->events.empty());
    }

    void exitEndsThroughTheView_data() {
        QTest::addColumn<bool>("fromTray");
        QTest::newRow("tray E&xit") << true;
        QTest::newRow("menu  Exit") << false;
    }
    void exitEndsThroughTheView() {
        QFETCH(bool, fromTray);
        ShowAndSettle();
        ClickCloseBox();
        if (fromTray) {
            const QList<QAction*> items = window->Tray().Menu().actions();
            // The separator counts as an entry, so the chart is at index 1 and the exit at index
            // 3.
            QCOMPARE(items.size(), 4);
            QCOMPARE(items[1]->text(), QStringLiteral("&Chart"));
            QVERIFY(items[2]->isSeparator());
            QCOMPARE(items[3]->text(), QStringLiteral("E&xit"));
            items[3]->trigger();
        } else {
            MenuAction(QStringLiteral(" Exit"))->trigger();
        }
        // Exactly one event: the window passes the wish to end on to the view, and takes its tray
        // icon away itself.
        QCOMPARE(view->events, Events{kExitEvent});
        QVERIFY(!window->Tray().IsShown());
    }

    void installedSoundsLieBesideTheProgramsFolder() {
        // The last folder of the program's directory gives way to share/quillmark: /usr/bin
        // becomes /usr/share/quillmark. A leading "./" is dropped, while a subfolder such as Musik
        // stays.
        QCOMPARE(InstalledSoundPath(QStringLiteral("./Musik/B2.WAV"), QStringLiteral("/usr/bin")),
                 QStringLiteral("/usr/share/quillmark/Musik/B2.WAV"));
        QCOMPARE(InstalledSoundPath(QStringLiteral("Dance_X_B.wav"), QStringLiteral("/opt/q/bin")),
                 QStringLiteral("/opt/q/share/quillmark/Dance_X_B.wav"));
    }

    // The way back to the chart, from the tray and from the menu.
    void chartShowsTheView() {
        ShowAndSettle();
        // Asked once from the visible window and once from the tray after hiding, which gives the
        // two equal events below.
        MenuAction(QStringLiteral("&Chart"))->trigger();
        ClickCloseBox();
        window->Tray().Menu().actions()[1]->trigger();
        QCOMPARE(view->events, (Events{testing::kShowChartEvent, testing::kShowChartEvent}));
        QVERIFY(window->Tray().IsShown());  // the board stays where it was
    }

    void menuRunsDialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("settings") << "Settings            "
                                  << "quillmark::SettingsDialog";
        QTest::newRow("about") << "    About"
                               << "quillmark::AboutDialog";
    }
    void menuRunsDialogs() {
        QFETCH(QString, item);
        QString shown;
        const SignalBoardWindow* settingsWindow = nullptr;
        // The hook gets the dialog instead of a user, notes what it is and answers with Rejected,
        // so the test does not wait for input. If no dialog comes up, shown stays empty and the
        // comparison fails.
        SetModalHookForTests([&](QDialog& dialog) {
            shown = QString::fromLatin1(dialog.metaObject()->className());
            if (auto* settings = qobject_cast<SettingsDialog*>(&dialog)) {
                settingsWindow = &settings->Window();
            }
            return int(QDialog::Rejected);
        });
        MenuAction(item)->trigger();
        QTEST(shown, "dialogClass");
        if (shown.endsWith("SettingsDialog")) QCOMPARE(settingsWindow, window.get());
    }

    void forumPageOpens_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("opened");
        QTest::newRow("default") << QString() << QString::fromLatin1(kDefaultForumAddress);
        QTest::newRow("chosen") << "https://forum.example.org/zel"
                                << "https://forum.example.org/zel";
        QTest::newRow("plain http") << "http://forum.example.org"
                                    << "http://forum.example.org";
        // Only web pages: a local file, a program or another scheme opens nothing.
        QTest::newRow("local file") << "file:///etc/passwd" << QString();
        QTest::newRow("program path") << "/usr/bin/xterm" << QString();
        QTest::newRow("ftp") << "ftp://files.example.org/x" << QString();
    }
    void forumPageOpens() {
        QFETCH(QString, setting);
        // The program's own settings file, where its other settings live too.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromLatin1(kSettingsOrganisation),
                           QString::fromLatin1(kSettingsApplication));
        // The settings file outlasts a row, so the address of the row before is removed first. The
        // sync then writes the change out for other QSettings objects to read.
        settings.remove(QString::fromLatin1(kForumSettingKey));
        if (!setting.isEmpty()) settings.setValue(QString::fromLatin1(kForumSettingKey), setting);
        settings.sync();
        UrlCatcher catcher;
        // The file and ftp schemes are caught as well, so an address that should have been refused
        // would show up in the list.
        const QStringList schemes{"https", "http", "file", "ftp"};
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
        MenuAction(QStringLiteral(" Zel forum"))->trigger();
        window->findChild<QPushButton*>(QStringLiteral("forumButton"))->click();
        // Taken back before the comparison, because a failing QCOMPARE returns at once and the
        // handlers would then point to a catcher that is gone.
        for (const QString& scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
        QFETCH(QString, opened);
        QCOMPARE(catcher.opened,
                 opened.isEmpty() ? QList<QUrl>{} : (QList<QUrl>{QUrl(opened), QUrl(opened)}));
        settings.sync();
        // With no address set, opening the forum writes the default into the settings. An address
        // that was set stays as it was, even one that was refused.
        QCOMPARE(settings.value(QString::fromLatin1(kForumSettingKey)).toString(),
                 setting.isEmpty() ? opened : setting);
    }

    void draggingShiftsOncePerMove() {
        window->m_clock = [] { return std::int64_t{0}; };
        ShowAndSettle();
        window->AddSignal(0, 1);
        const QPoint press(300, 60);
        QTest::mousePress(window.get(), Qt::LeftButton, {}, press);
        QTest::mouseMove(window.get(), press - QPoint(5, 0));
        QTest::mouseMove(window.get(), press - QPoint(1, 0));  // still left of the press point
        // The first signal starts at x 50. Both moves end left of the press point, one by 5 pixels
        // and one by 1, and each shifts it by 40 whatever the distance: 50, 10, -30.
        QCOMPARE(window->m_signals[0].x, 50 - 80);
        QTest::mouseMove(window.get(), press + QPoint(3, 0));
        QTest::mouseMove(window.get(), press);  // level with it: no shift
        // The move to the right brings -30 back to -10, and the move level with the press point
        // leaves it there.
        QCOMPARE(window->m_signals[0].x, 50 - 40);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, press + QPoint(3, 0));
        QVERIFY(!window->m_dragging);
        QTest::mouseMove(window.get(), press - QPoint(50, 0));
        QCOMPARE(window->m_signals[0].x, 50 - 40);
    }

    // Painting moves a board whose last record reached the right edge.
    void paintingScrollsTheBoard() {
        window->m_clock = [] { return std::int64_t{0}; };
        ShowAndSettle();
        const int W = window->Board()->width();
        int added = 0;
        // Signal n is placed at 50 + 40 * n. With W = 1000 the limit is 960: the loop adds 23
        // signals, the last at 930, and stops because the next place is 970. The signal added
        // after the loop takes that place beyond the limit.
        while (50 + 40 * added < W - 40) {
            window->AddSignal(added % 2, 10);
            ++added;
        }
        window->AddSignal(0, 10);
        QTRY_VERIFY(window->m_signals.back().x < W - 40);
        // One shift of 40 is enough: in the example 970 becomes 930, the place the signal before
        // it had.
        QCOMPARE(window->m_signals.back().x, 50 + 40 * (added - 1));
    }
};

QTEST_MAIN(SignalBoardWindowTest)
#include "signal_board_window_test.moc"
