#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "board/board_registry.h"
#include "board/board_stack.h"
#include "board/dialog_placement.h"
#include "board/signal_board_window.h"

using namespace quillmark;

// The boards of the user's programs on one display stack through a small
// file: each program's boards above those already there, closing up when a
// program ends; and a dialog's frame is fitted into the area above them.
class BoardStackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        m_path = m_folder->filePath(QStringLiteral("quillmark-boards"));
    }
    void cleanup() {
        BoardStack::Instance().UseRegistry({});
        m_folder.reset();
    }

    void onlyEntriesOfRunningProgramsCount();
    void damagedRegistryIsReadAsFarAsItMakesSense();
    void boardStandsOnAnotherProgramsAndClosesUpWhenItEnds();
    void dialogFrameIsFittedIntoTheFreeArea_data();
    void dialogFrameIsFittedIntoTheFreeArea();

private:
    void WriteRegistry(const QByteArray& content) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray Line(qint64 pid, qint64 started, int board) {
        return QByteArray::number(pid) + ' ' + QByteArray::number(started) + ' ' +
               QByteArray::number(board) + '\n';
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void BoardStackTest::onlyEntriesOfRunningProgramsCount() {
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForFinished());
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(running.waitForStarted());
    const RegisteredBoard self = BoardRegistry::ThisProcess(3);
    QVERIFY(self.started > 0);
    // A program that ended, one whose pid another process took over since
    // (the start time differs), and one that runs (start time unknown).
    WriteRegistry(Line(ended.processId(), 0, 1) + Line(self.pid, self.started + 1, 2) +
                  Line(running.processId(), 0, 1));

    BoardRegistry registry(m_path);
    const RegisteredBoard other{running.processId(), 0, 1};
    QCOMPARE(registry.Live(), QList<RegisteredBoard>{other});
    registry.Add(3);
    registry.Add(4);
    QCOMPARE(registry.Live(), (QList<RegisteredBoard>{other, self, BoardRegistry::ThisProcess(4)}));
    registry.Remove(3);
    QCOMPARE(registry.Live(), (QList<RegisteredBoard>{other, BoardRegistry::ThisProcess(4)}));
    // The ended programs' lines were dropped by the writes.
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 2);

    running.kill();
    QVERIFY(running.waitForFinished());
    QCOMPARE(registry.Live(), QList<RegisteredBoard>{BoardRegistry::ThisProcess(4)});
}

void BoardStackTest::damagedRegistryIsReadAsFarAsItMakesSense() {
    const RegisteredBoard self = BoardRegistry::ThisProcess(1);
    WriteRegistry("garbage\n" + Line(self.pid, self.started, 1) +
                  QByteArray("1 2\n\0\0\xff 7 7 7\n", 14) + QByteArray(100000, 'x'));
    BoardRegistry registry(m_path);
    QCOMPARE(registry.Live(), QList<RegisteredBoard>{self});
    // A registry that cannot be read or written stacks nothing, and says nothing.
    BoardRegistry nowhere(m_folder->filePath(QStringLiteral("missing/boards")));
    nowhere.Add(1);
    QVERIFY(nowhere.Live().isEmpty());
}

void BoardStackTest::boardStandsOnAnotherProgramsAndClosesUpWhenItEnds() {
    BoardStack::Instance().UseRegistry(m_path);
    QRect alone;
    {
        SignalBoardWindow board;
        alone = board.geometry();
    }
    QProcess other;  // stands for another program with a board up
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(other.waitForStarted());
    WriteRegistry(Line(other.processId(), 0, 1));
    BoardStack::Instance().UseRegistry(m_path);

    SignalBoardWindow board;
    const QRect above = board.geometry();
    QCOMPARE(above.size(), alone.size());
    QVERIFY(above.bottom() < alone.top());
    QVERIFY(alone.top() - above.bottom() < alone.height() / 2);
    // The dialogs' area ends above the other program's board too.
    board.hide();
    const QRect area = BoardStack::Instance().AreaAboveBoards(*QGuiApplication::primaryScreen());
    QVERIFY(area.bottom() < alone.top());

    other.kill();
    QVERIFY(other.waitForFinished());
    QTRY_COMPARE(board.geometry(), alone);
}

void BoardStackTest::dialogFrameIsFittedIntoTheFreeArea_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("placed");
    // The area is 1000 x 500; the boards stand below it.
    QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
    QTest::newRow("over the boards goes up above them")
        << QRect(100, 400, 300, 200) << QRect(100, 300, 300, 200);
    QTest::newRow("off the left comes in") << QRect(-50, 10, 300, 200) << QRect(0, 10, 300, 200);
    QTest::newRow("off the right comes in") << QRect(900, 10, 300, 200) << QRect(700, 10, 300, 200);
    QTest::newRow("too tall starts at the top")
        << QRect(100, 300, 300, 700) << QRect(100, 0, 300, 700);
    QTest::newRow("too wide starts at the left")
        << QRect(100, 300, 1200, 100) << QRect(0, 300, 1200, 100);
}

void BoardStackTest::dialogFrameIsFittedIntoTheFreeArea() {
    QFETCH(QRect, frame);
    QFETCH(QRect, placed);
    QCOMPARE(FitInto(frame, QRect(0, 0, 1000, 500)), placed);
}

QTEST_MAIN(BoardStackTest)
#include "board_stack_test.moc"
