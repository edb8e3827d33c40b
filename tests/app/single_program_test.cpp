/*
 * Checks that one running program takes over the files given to later starts, first with a channel
 * inside the test and then with real processes. A request carries drawings, prices and a settings
 * flag to the listener, whose handler returns a list of problems that goes back as the answer.
 * Both tests first remove the socket file at the channel's server name, since one left from before
 * would spoil them.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <thread>

#include "app/draw_doc.h"
#include "app/instance_channel.h"
#include "app_fixture.h"

using namespace quillmark;

namespace {

// What a program that died leaves behind: a socket file nobody listens at.
bool LeaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // The name must be shorter than the field, so that the zeroed rest ends it.
    if (fd < 0 || name.size() >= static_cast<int>(sizeof address.sun_path)) return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    // Binding creates the file and closing the descriptor does not remove it. As `listen` is never
    // called, a connection to it is refused.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

QProcessEnvironment Offscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

}  // namespace

// One program per user: later starts hand their files to the running one.
class SingleProgramTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void staleSocketIsTakenOverAndRequestsAreAnswered();
    void secondStartOpensItsDrawingInTheRunningProgram();

private:
    testing::AppFixture m_fixture;
};

void SingleProgramTest::staleSocketIsTakenOverAndRequestsAreAnswered() {
    QFile::remove(InstanceChannel::ServerName());
    QVERIFY(LeaveStaleSocket(InstanceChannel::ServerName()));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!InstanceChannel::HandOver({}));  // nobody there: not a hang
    QVERIFY(clock.elapsed() < 1000);

    OpenRequest received;
    InstanceChannel channel([&received](const OpenRequest& request) {
        received = request;
        return QStringList{QStringLiteral("cannot open b.drw")};
    });
    QVERIFY(channel.Listen());
    std::optional<QStringList> answer;
    // `HandOver` blocks until it is answered, while the channel answers from this thread's event
    // loop, which QTRY_VERIFY keeps turning. Called on this thread it would wait for itself.
    std::thread later([&answer] {
        answer = InstanceChannel::HandOver({{"/a.drw", "/b.drw"}, {"/USDCHF.dat"}, true});
    });
    QTRY_VERIFY(!received.drawings.isEmpty());
    // `answer` is written on the other thread and may be read only after the join.
    later.join();
    QCOMPARE(received.drawings, (QStringList{"/a.drw", "/b.drw"}));
    QCOMPARE(received.prices, QStringList{"/USDCHF.dat"});
    QVERIFY(received.savedSettings);
    QVERIFY(answer);
    QCOMPARE(*answer, QStringList{"cannot open b.drw"});
}

// Two processes of the program: the second hands its drawing over and ends.
void SingleProgramTest::secondStartOpensItsDrawingInTheRunningProgram() {
    const QString drawing = m_fixture.Path(QStringLiteral("plan.drw"));
    {
        CDrawDoc document(QStringLiteral("plan"));
        document.OnNewDocument();
        QString error;
        QVERIFY2(document.OnSaveDocument(drawing, error), qPrintable(error));
    }
    // Later the file's appearance is the sign that the first program listens, so an old one must
    // be gone.
    QFile::remove(InstanceChannel::ServerName());
    QProcess first;
    first.setProcessEnvironment(Offscreen());
    first.setWorkingDirectory(m_fixture.Path(QStringLiteral(".")));
    first.start(QStringLiteral(QUILLMARK_PROGRAM), {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(InstanceChannel::ServerName()), 20000);

    // The outcome is returned rather than checked inside, because a failing QVERIFY returns
    // without a value and the lambda has one to give.
    const auto start = [this](const QStringList& arguments) {
        QProcess second;
        second.setProcessEnvironment(Offscreen());
        second.setWorkingDirectory(m_fixture.Path(QStringLiteral(".")));
        second.start(QStringLiteral(QUILLMARK_PROGRAM), arguments);
        const bool ended = second.waitForFinished(20000);
        return std::make_tuple(ended, second.exitCode(),
                               QString::fromLocal8Bit(second.readAllStandardError()));
    };
    const auto [ended, status, errors] = start({QStringLiteral("plan.drw")});
    QVERIFY(ended);
    QCOMPARE(status, 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(first.state(), QProcess::Running);

    const auto [missingEnded, missingStatus, missingErrors] = start({QStringLiteral("gone.drw")});
    QVERIFY(missingEnded);
    QCOMPARE(missingStatus, 1);
    // The start was given a relative name, yet the message must carry the full path.
    QVERIFY2(missingErrors.contains(m_fixture.Path(QStringLiteral("gone.drw"))),
             qPrintable(missingErrors));
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(20000));
}

QTEST_MAIN(SingleProgramTest)
#include "single_program_test.moc"
