#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app/document_window.h"
#include "app_fixture.h"
#include "board/about_dialog.h"
#include "commands/command_ids.h"
#include "dialogs/cell_reversal_dialog.h"
#include "storage/settings_file.h"

using namespace quillmark;

// With boards stacked along the bottom of the screen, every dialog of the
// program comes up above them, in the area they leave free, transient for
// the window that asked; a cancelled start of an instrument leaves no board.
class DialogPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_fixture.SetUp();
        m_shown.clear();
        m_declineSettings = false;
    }
    void cleanup() { m_fixture.TearDown(); }

    void everyDialogLiesAboveThreeBoards();
    void cancelledSettingsLeaveNoBoard_data();
    void cancelledSettingsLeaveNoBoard();

private:
    // A dialog as it showed.
    struct Shown {
        QString title;
        QRect frame;
        QWindow* transientParent = nullptr;
        bool onTop = false;
        int boardsTop = 0;  // the highest frame top of the boards then up
    };

    static QList<SignalBoardWindow*> VisibleBoards() {
        QList<SignalBoardWindow*> boards;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* board = qobject_cast<SignalBoardWindow*>(widget); board && board->isVisible())
                boards << board;
        }
        return boards;
    }
    static int BoardsTop() {
        int top = QGuiApplication::primaryScreen()->geometry().bottom();
        for (const SignalBoardWindow* board : VisibleBoards())
            top = std::min(top, board->frameGeometry().top());
        return top;
    }
    // On a desktop the window manager frames a window a moment after it
    // shows; the offscreen platform frames it at once.
    static void WaitUntilFramed(QWidget& window) {
        if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return;
        QDeadlineTimer deadline(2000);
        while (window.frameGeometry() == window.geometry() && !deadline.hasExpired())
            QTest::qWait(20);
    }
    void Record(QWidget& dialog) {
        WaitUntilFramed(dialog);
        m_shown << Shown{
            dialog.windowTitle(), dialog.frameGeometry(), dialog.windowHandle()->transientParent(),
            dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), BoardsTop()};
    }
    // Every dialog is shown as exec() shows it, looked at, and answered:
    // settings confirmed unless `m_declineSettings`, the rest cancelled.
    void AnswerByShowing() {
        SetModalHookForTests([this](QDialog& dialog) {
            dialog.show();
            Record(dialog);
            dialog.hide();
            if (auto* settings = dynamic_cast<SettingsDialog*>(&dialog)) {
                ++m_fixture.settingsDialogs;
                if (m_declineSettings) return int(QDialog::Rejected);
                QMetaObject::invokeMethod(settings, "accept");
                return settings->result();
            }
            return int(QDialog::Rejected);
        });
    }
    void VerifyClearOfBoards(const Shown& shown, const QWindow* asker, bool fits = true) {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QByteArray what = QStringLiteral("%1 at %2,%3 %4x%5, boards from %6")
                                    .arg(shown.title)
                                    .arg(shown.frame.x())
                                    .arg(shown.frame.y())
                                    .arg(shown.frame.width())
                                    .arg(shown.frame.height())
                                    .arg(shown.boardsTop)
                                    .toUtf8();
        QVERIFY2(available.contains(shown.frame), what);
        if (fits)
            QVERIFY2(shown.frame.bottom() < shown.boardsTop, what);
        else  // taller than the room above the boards: from its top, over them
            QVERIFY2(shown.frame.top() == available.top(), what);
        QVERIFY2(shown.onTop, what);
        QVERIFY2(shown.transientParent == asker,
                 what + " transient for " +
                     (shown.transientParent ? shown.transientParent->title().toUtf8() : "none"));
    }
    QList<PageView*> Views() const {
        QList<PageView*> views;
        for (DocumentWindow* frame : m_fixture.Frame()->DocumentFrames())
            views << frame->ActiveView();
        return views;
    }
    // One board each; the instrument without settings asks for them.
    void StartInstruments(const QStringList& symbols, const QStringList& withSettings) {
        ChartSettings saved{};
        saved.sensitivity = 5;
        saved.profitLevel = 50;
        QStringList arguments{"--saved-settings"};
        for (const QString& symbol : symbols) {
            m_fixture.Write(symbol + ".dat", "1.3834\n");
            arguments << "--price" << symbol + ".dat";
        }
        for (const QString& symbol : withSettings)
            QVERIFY(SaveSettings(m_fixture.Path(".").toStdString(), symbol.toStdString(), saved));
        m_fixture.app = std::make_unique<Application>();
        QVERIFY(m_fixture.app->InitInstance(arguments));
        QTRY_COMPARE(m_fixture.settingsDialogs, int(symbols.size() - withSettings.size()));
    }

    testing::AppFixture m_fixture;
    QList<Shown> m_shown;
    bool m_declineSettings = false;
};

void DialogPlacementTest::everyDialogLiesAboveThreeBoards() {
    AnswerByShowing();
    StartInstruments({"AAA", "BBB", "CCC"}, {"AAA", "BBB"});
    QTRY_COMPARE(VisibleBoards().size(), 3);
    const QList<PageView*> views = Views();
    QCOMPARE(views.size(), 3);
    SignalBoardWindow* ccc = views[2]->SignalWindow();
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(ccc->m_symbol, std::string("CCC"));
    VerifyClearOfBoards(m_shown[0], ccc->windowHandle());

    // The boards stand one on another, three high, and leave room above.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(BoardsTop() > screen.top() + screen.height() / 4);

    SignalBoardWindow* bbb = views[1]->SignalWindow();
    MainWindow* frame = m_fixture.Frame();
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<QWindow*()> asker;
        bool fits = true;
    };
    const auto board = [](SignalBoardWindow* window) {
        return [window] { return window->windowHandle(); };
    };
    const auto mainFrame = [frame] { return frame->windowHandle(); };
    const std::vector<Case> cases = {
        {"settings from a board's menu", [bbb] { bbb->OpenSettings(); }, board(bbb)},
        {"about from a board's menu", [bbb] { bbb->OpenAbout(); }, board(bbb)},
        {"open history", [frame] { frame->TriggerCommand(cmd::HistoryOpen); }, mainFrame},
        {"summary info", [frame] { frame->TriggerCommand(cmd::SummaryInfo); }, mainFrame},
        {"print setup", [frame] { frame->TriggerCommand(cmd::FilePrintSetup); }, mainFrame, false},
        {"open drawing", [frame] { frame->TriggerCommand(cmd::FileOpen); }, mainFrame},
        {"paper colour", [frame] { frame->TriggerCommand(cmd::PaperColor); }, mainFrame},
        {"message box",
         [this] { m_fixture.app->OpenDocumentFile(m_fixture.Write("junk.drw", "junk")); },
         mainFrame},
    };
    // The chart's window, asked for from a board, asks for the rest.
    Q_EMIT ccc->chartRequested();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(frame));
    for (const Case& each : cases) {
        m_shown.clear();
        each.open();
        QVERIFY2(m_shown.size() == 1, each.name);
        VerifyClearOfBoards(m_shown[0], each.asker(), each.fits);
    }

    // A dialog that no code placed, lying where the window manager has yet to
    // add its frame, is not left to be centred over the board that asked.
    {
        AboutDialog about(bbb);
        about.move(40, 40);
        about.setAttribute(Qt::WA_Moved, false);
        about.show();
        Record(about);
        VerifyClearOfBoards(m_shown.back(), bbb->windowHandle());
    }

    // A modeless dialog is placed as it shows.
    views[0]->OpenPropertyDialog();
    CellReversalDialog* properties = views[0]->PropertyDialogs().back().get();
    QVERIFY(properties->isVisible());
    Record(*properties);
    VerifyClearOfBoards(m_shown.back(), frame->windowHandle());

    // A new drawing brings a fourth board, whose price file prompt stands
    // above all four.
    m_shown.clear();
    frame->TriggerCommand(cmd::FileNew);
    QTRY_COMPARE(VisibleBoards().size(), 4);
    QVERIFY(QTest::qWaitForWindowExposed(Views()[3]->SignalWindow()));
    QTRY_COMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].title, QStringLiteral("Where is the price file?"));
    VerifyClearOfBoards(m_shown[0], Views()[3]->SignalWindow()->windowHandle());
}

void DialogPlacementTest::cancelledSettingsLeaveNoBoard_data() {
    QTest::addColumn<bool>("ownDrawing");
    QTest::newRow("a new drawing for the instrument goes with its board") << false;
    QTest::newRow("an opened drawing stays, without its board") << true;
}

// The settings of the start cancelled: that instrument is not watched; the
// others go on, and with no board left the main window comes back.
void DialogPlacementTest::cancelledSettingsLeaveNoBoard() {
    QFETCH(bool, ownDrawing);
    m_declineSettings = true;
    AnswerByShowing();
    if (!ownDrawing) {
        StartInstruments({"AAA", "BBB", "CCC"}, {"AAA", "CCC"});
        QTRY_COMPARE(VisibleBoards().size(), 2);
        const QList<PageView*> views = Views();
        QCOMPARE(views.size(), 2);
        QCOMPARE(views[0]->SignalWindow()->m_symbol, std::string("AAA"));
        QCOMPARE(views[1]->SignalWindow()->m_symbol, std::string("CCC"));
        QVERIFY(views[0]->AnalysisTimerActive() && views[1]->AnalysisTimerActive());
        QVERIFY(!m_fixture.Frame()->isVisible());
        // CCC closes up onto AAA, where BBB stood.
        const QRect first = views[0]->SignalWindow()->frameGeometry();
        const QRect second = views[1]->SignalWindow()->frameGeometry();
        QTRY_VERIFY(second.bottom() < first.top() &&
                    first.top() - second.bottom() < second.height() / 2);
        return;
    }
    // A drawing of the user's, whose board asks for the price file.
    const QString path = m_fixture.Path("mine.drw");
    {
        Drawing drawing(QString{});
        drawing.OnNewDocument();
        QString error;
        QVERIFY2(drawing.OnSaveDocument(path, error), qPrintable(error));
    }
    m_fixture.Write("DDD.dat", "1.3834\n");
    SetModalHookForTests([this](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(m_fixture.Path("DDD.dat"));
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        }
        ++m_fixture.settingsDialogs;
        return int(QDialog::Rejected);
    });
    m_fixture.app = std::make_unique<Application>();
    QVERIFY(m_fixture.app->InitInstance({path}));
    QTRY_COMPARE(m_fixture.settingsDialogs, 1);
    QTRY_VERIFY(!m_fixture.View()->SignalWindow());
    QCOMPARE(VisibleBoards().size(), 0);
    QCOMPARE(m_fixture.Frame()->DocumentFrames().size(), 1);
    QCOMPARE(m_fixture.View()->Document().PathName(), path);
    QTRY_VERIFY(m_fixture.Frame()->isVisible());
}

QTEST_MAIN(DialogPlacementTest)
#include "dialog_placement_test.moc"
