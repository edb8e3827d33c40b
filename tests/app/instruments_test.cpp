/*
 * Checks a program start with several price files, where each instrument gets its own frame, view
 * and signal board, all reached through the fixture's main frame. The price files and settings
 * written around InitInstance() decide which dialogs and captions appear. Much of what follows the
 * start happens in the event loop, so the tests poll for it with the QTRY macros before they read
 * sessions or board positions.
 */
#include <QTest>

#include "app/document_window.h"
#include "app_fixture.h"
#include "storage/settings_file.h"

using namespace quillmark;

// Several instruments in one program, started from the command line.
class InstrumentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void priceFilesStartWithoutAskingAndBoardsStack();
    void priceFileThatIsNotThereIsSaidInTheCaption();

private:
    // Built afresh at each call, because the set of frames grows during the start and shrinks when
    // one closes. The order is that of DocumentFrames().
    QList<PageView*> Views() const {
        QList<PageView*> views;
        for (DocumentWindow* frame : m_fixture.Frame()->DocumentFrames())
            views << frame->ActiveView();
        return views;
    }

    testing::AppFixture m_fixture;
};

void InstrumentsTest::priceFilesStartWithoutAskingAndBoardsStack() {
    m_fixture.Write("EURUSD.dat", "1.3834\n");
    m_fixture.Write("USDCHF.dat", "0.9001\n");
    ChartSettings saved{};
    // These values differ from the 1 and 20 that USDCHF ends up with, so the suffixes _s5p50 and
    // _s1p20 show that no session took the other's settings.
    saved.sensitivity = 5;
    saved.profitLevel = 50;
    QVERIFY(SaveSettings(m_fixture.Path(".").toStdString(), "EURUSD", saved));
    m_fixture.app = std::make_unique<Application>();
    QVERIFY(m_fixture.app->InitInstance(
        {"--price", "EURUSD.dat", "--price", "USDCHF.dat", "--saved-settings"}));

    QTRY_COMPARE(Views().size(), 2);
    QTRY_VERIFY(Views()[0]->Session().Set() && Views()[1]->Session().Set());
    QCOMPARE(m_fixture.priceFilePrompts, 0);
    QCOMPARE(m_fixture.settingsDialogs, 1);  // USDCHF has no settings file yet
    QCOMPARE(Views()[0]->Session().Set()->Suffix(), std::string("_s5p50"));
    QCOMPARE(Views()[1]->Session().Set()->Suffix(), std::string("_s1p20"));
    QVERIFY(Views()[0]->AnalysisTimerActive() && Views()[1]->AnalysisTimerActive());

    // The second board stands on the first (room left for a title bar the
    // window manager has yet to add), the first along the desktop's bottom.
    const QRect first = Views()[0]->SignalWindow()->frameGeometry();
    const QRect second = Views()[1]->SignalWindow()->frameGeometry();
    QVERIFY(second.bottom() < first.top());
    QVERIFY(first.top() - second.bottom() < second.height() / 2);
    QCOMPARE(second.width(), first.width());

    // The first ends: the second closes up to the desktop's bottom.
    m_fixture.Frame()->CloseFrame(m_fixture.Frame()->DocumentFrames().constFirst());
    QTRY_COMPARE(Views().size(), 1);
    // The remaining board must take over the very rectangle measured before the close, position
    // and size alike.
    QTRY_COMPARE(Views()[0]->SignalWindow()->frameGeometry(), first);
}

void InstrumentsTest::priceFileThatIsNotThereIsSaidInTheCaption() {
    m_fixture.app = std::make_unique<Application>();
    QVERIFY(m_fixture.app->InitInstance({"--price", "EURUSD.dat"}));
    QTRY_COMPARE(Views().size(), 1);
    SignalBoardWindow* board = Views()[0]->SignalWindow();
    QTRY_COMPARE(board->windowTitle(), QString::fromLatin1(kDataErrorCaption));
    // Written only once the error caption has been seen: the running view must find the file
    // without a prompt.
    m_fixture.Write("EURUSD.dat", "1.3834\n");
    QTRY_COMPARE(m_fixture.settingsDialogs, 1);
    QTRY_VERIFY(board->windowTitle().startsWith(QStringLiteral("working...")));
    QCOMPARE(m_fixture.priceFilePrompts, 0);
}

QTEST_MAIN(InstrumentsTest)
#include "instruments_test.moc"
