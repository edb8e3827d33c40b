/*
 * Runs the whole program and closes it in each way a user can, once per row of a data table. The
 * first test closes a drawing with or without changes and checks the question asked, the file on
 * disk and whether the program ended. The second checks that the program either ends or leaves the
 * user something to reach it by. Both rely on the fixture, which starts the program in a fresh
 * folder and passes its message boxes to answerOther. That answer has to be set before the closing
 * starts, because the dialogs are answered while it runs.
 */
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include "app/document_window.h"
#include "app_fixture.h"
#include "board/tray_icon.h"
#include "commands/command_ids.h"

using namespace quillmark;

namespace {
enum class Closing { FrameCloseBox, SystemMenuClose, FileClose, FileExit, BoardExit, TrayExit };
enum class Answer { Save, DontSave, Cancel };

// The other three ways close just the drawing and leave the program running.
bool EndsTheProgram(Closing closing) {
    return closing == Closing::FileExit || closing == Closing::BoardExit ||
           closing == Closing::TrayExit;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
}  // namespace
// QTest keeps the table's values in QVariant, so addColumn() and QFETCH need these enums declared
// as metatypes.
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Answer)

// Whatever closes a drawing asks about its changes; Cancel keeps everything.
class ClosingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_fixture.SetUp();
        // The tray is declared present, so the outcome does not depend on the desktop the test
        // runs on. It is reset only after TearDown(), when the program is gone.
        TrayIcon::SetAvailableForTests(true);
    }
    void cleanup() {
        m_fixture.TearDown();
        TrayIcon::SetAvailableForTests(std::nullopt);
    }

    void closingAsksAboutChanges_data();
    void closingAsksAboutChanges();
    void theProgramStaysReachableOrEnds_data();
    void theProgramStaysReachableOrEnds();

private:
    void Close(Closing closing) {
        // Needs at least one open document, as constFirst() must not be called on an empty list.
        DocumentWindow* frame = m_fixture.Frame()->DocumentFrames().constFirst();
        switch (closing) {
            case Closing::FrameCloseBox:
                frame->close();
                break;
            case Closing::SystemMenuClose:
                for (QAction* action : frame->systemMenu()->actions()) {
                    // The mnemonic's "&" is taken out before comparing, so its place in the text
                    // does not matter.
                    if (action->text().remove('&') == QStringLiteral("Close")) action->trigger();
                }
                break;
            case Closing::FileClose:
                m_fixture.Frame()->TriggerCommand(cmd::FileClose);
                break;
            case Closing::FileExit:
                m_fixture.Frame()->TriggerCommand(cmd::AppExit);
                break;
            case Closing::BoardExit:
                for (QAction* action : m_fixture.Window()->findChildren<QAction*>()) {
                    // The comparison is exact, and the text begins with a space.
                    if (action->text() == QStringLiteral(" Exit")) action->trigger();
                }
                break;
            case Closing::TrayExit:
                // The signal is emitted directly in place of a choice in the tray icon's menu.
                Q_EMIT m_fixture.Window()->Tray().exitRequested();
                break;
        }
    }

    testing::AppFixture m_fixture;
};

void ClosingTest::closingAsksAboutChanges_data() {
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<Answer>("answer");
    const std::pair<const char*, Closing> closings[] = {
        {"frame close box", Closing::FrameCloseBox},
        {"system menu Close", Closing::SystemMenuClose},
        {"File Close", Closing::FileClose},
        {"File Exit", Closing::FileExit},
        {"board Exit", Closing::BoardExit},
        {"tray Exit", Closing::TrayExit}};
    const std::pair<const char*, Answer> answers[] = {
        {"save", Answer::Save}, {"don't save", Answer::DontSave}, {"cancel", Answer::Cancel}};
    // Six ways to close, each with one unmodified row and three modified ones, make 24 rows.
    for (const auto& [closingName, closing] : closings) {
        // No question is expected in this row. Should one come, Cancel would keep the drawing
        // open, and the count of frames would be wrong as well.
        QTest::addRow("%s, unmodified", closingName) << closing << false << Answer::Cancel;
        for (const auto& [answerName, answer] : answers)
            QTest::addRow("%s, modified, %s", closingName, answerName) << closing << true << answer;
    }
}

void ClosingTest::closingAsksAboutChanges() {
    QFETCH(Closing, closing);
    QFETCH(bool, modified);
    QFETCH(Answer, answer);
    const QString drawing = m_fixture.Path(QStringLiteral("plan.drw"));
    {
        // The drawing has to be on disk before the program starts, since its path is passed as an
        // argument. The block ends this document's life before the program opens the file.
        Drawing document(QStringLiteral("plan"));
        document.OnNewDocument();
        QString error;
        QVERIFY(document.OnSaveDocument(drawing, error));
    }
    const QByteArray before = Bytes(drawing);
    int questions = 0;
    m_fixture.answerOther = [&](QDialog& dialog) {
        // Only message boxes count as questions. Other dialogs are rejected, and the price file
        // prompt never gets here, because the fixture answers it itself.
        if (!qobject_cast<QMessageBox*>(&dialog)) return int(QDialog::Rejected);
        ++questions;
        return int(answer == Answer::Save       ? QMessageBox::Yes
                   : answer == Answer::DontSave ? QMessageBox::No
                                                : QMessageBox::Cancel);
    };
    m_fixture.Start({drawing});
    // The flag is set by hand, so the drawing counts as changed without any editing.
    m_fixture.View()->Document().SetModifiedFlag(modified);
    QSignalSpy ended(m_fixture.Frame(), &MainWindow::ended);

    Close(closing);
    // Gives closings that were put off to the event loop their turn before anything is checked.
    QCoreApplication::processEvents();

    QCOMPARE(questions, modified ? 1 : 0);
    // Cancel matters just when there was a question, so an unmodified drawing is closed in spite
    // of its Cancel.
    const bool kept = modified && answer == Answer::Cancel;
    QCOMPARE(m_fixture.Frame()->DocumentFrames().size(), kept ? 1 : 0);
    // Cancel also stops an exit: File Exit on a changed drawing, answered with Cancel, must give 0
    // here.
    QCOMPARE(ended.count(), !kept && EndsTheProgram(closing) ? 1 : 0);
    const bool saved = modified && answer == Answer::Save;
    // Comparing the bytes shows whether the file was written: they must differ after "save" and
    // stay the same in the other rows.
    QCOMPARE(Bytes(drawing) != before, saved);
    if (kept) QVERIFY(m_fixture.View()->Document().IsModified());
}

namespace {
enum class Ending {
    CloseDocumentThenCloseBox,
    CloseDocumentThenMinimise,
    CloseBoxWithBoards,
    BoardExit,
    TrayExit
};
}
Q_DECLARE_METATYPE(Ending)

void ClosingTest::theProgramStaysReachableOrEnds_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("ends");
    QTest::newRow("last document closed, then the close box")
        << Ending::CloseDocumentThenCloseBox << true;
    QTest::newRow("last document closed, then minimise")
        << Ending::CloseDocumentThenMinimise << false;
    QTest::newRow("close box while a board stands for the window")
        << Ending::CloseBoxWithBoards << false;
    QTest::newRow("board Exit") << Ending::BoardExit << true;
    QTest::newRow("tray Exit") << Ending::TrayExit << true;
}

// At every moment a window is visible, or a board with its tray icon
// exists, or the program ends.
void ClosingTest::theProgramStaysReachableOrEnds() {
    QFETCH(Ending, ending);
    QFETCH(bool, ends);
    m_fixture.Start();
    MainWindow* frame = m_fixture.Frame();
    // The main window goes away behind the board a little after the start, so this waits for it.
    // Otherwise a window still showing would count as reachable below.
    QTRY_VERIFY(!frame->isVisible());  // behind the board
    QSignalSpy ended(frame, &MainWindow::ended);
    // A hidden board is enough if its tray icon is shown. A minimised main window also passes,
    // since isVisible() stays true for it.
    const auto reachable = [&] {
        if (frame->isVisible()) return true;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* board = qobject_cast<SignalBoardWindow*>(window);
            if (board && (board->isVisible() || board->Tray().IsShown())) return true;
        }
        return false;
    };
    switch (ending) {
        case Ending::CloseDocumentThenCloseBox:
        case Ending::CloseDocumentThenMinimise:
            frame->TriggerCommand(cmd::FileClose);
            // Without its last document the program has no board left to stand for it, so the main
            // window must come back before the row goes on.
            QTRY_VERIFY(frame->isVisible());
            if (ending == Ending::CloseDocumentThenCloseBox) {
                frame->close();
            } else {
                frame->showMinimized();
                // Minimising can take effect later, so the loop runs a moment to let any reaction
                // to it happen.
                QTest::qWait(50);
            }
            break;
        case Ending::CloseBoxWithBoards:
            frame->close();
            break;
        case Ending::BoardExit:
            for (QAction* action : m_fixture.Window()->findChildren<QAction*>()) {
                if (action->text() == QStringLiteral(" Exit")) action->trigger();
            }
            break;
        case Ending::TrayExit:
            // The board is hidden first, so the exit has to work when the tray icon is all that is
            // left.
            m_fixture.Window()->hide();
            Q_EMIT m_fixture.Window()->Tray().exitRequested();
            break;
    }
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), ends ? 1 : 0);
    // Checked only in the rows where the program goes on, as one that has ended needs no window.
    if (!ends) QVERIFY(reachable());
}

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
