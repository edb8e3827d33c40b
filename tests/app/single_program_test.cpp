#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <thread>

#include "app/instance_channel.h"
#include "app_fixture.h"
#include "drawing/drawing.h"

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

// A channel that counts the requests it carries out.
struct CountingChannel : InstanceChannel {
    CountingChannel()
        : InstanceChannel([this](const OpenRequest&) {
              ++served;
              return QStringList{};
          }) {}
    int served = 0;
};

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
    void liveChannelIsNotTakenOver();
    void malformedRequestsAreRefusedWithAnAnswer();
    void requestWhoseCallerHasGoneIsNotCarriedOut();
    void socketStaysInAFolderOfThisUserAlone();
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

// A second program listening at the same moment leaves the first serving.
void SingleProgramTest::liveChannelIsNotTakenOver() {
    CountingChannel first;
    QVERIFY(first.Listen());
    // A local connection is made by the system, before the first accepts it.
    InstanceChannel second([](const OpenRequest&) { return QStringList{QStringLiteral("no")}; });
    QVERIFY(!second.Listen());
    std::optional<QStringList> answer;
    std::thread later([&answer] { answer = InstanceChannel::HandOver({{"/a.drw"}, {}, false}); });
    QTRY_COMPARE(first.served, 1);
    later.join();
    QCOMPARE(answer, std::optional<QStringList>(QStringList{}));
}

// What is not a start's request gets an answer saying so, and opens nothing.
void SingleProgramTest::malformedRequestsAreRefusedWithAnAnswer() {
    CountingChannel channel;
    QVERIFY(channel.Listen());
    for (const QByteArray& line :
         {QByteArray("garbage\n"), QByteArray("{}\n"), QByteArray("[[],[]]\n"),
          QByteArray(R"({"drawings":[1],"prices":[]})"
                     "\n"),
          QByteArray(R"({"drawings":"/a.drw","prices":[]})"
                     "\n")}) {
        QByteArray answer;
        std::thread client([&answer, line] {
            QLocalSocket socket;
            socket.connectToServer(InstanceChannel::ServerName());
            if (!socket.waitForConnected(2000)) return;
            socket.write(line);
            socket.waitForBytesWritten(2000);
            while (!answer.endsWith('\n') && socket.waitForReadyRead(5000))
                answer += socket.readAll();
        });
        QTRY_VERIFY(answer.endsWith('\n'));
        client.join();
        QVERIFY2(answer.contains("the running program cannot read the request"), line.constData());
    }
    QCOMPARE(channel.served, 0);
}

// A start that gave up waiting (the program was stopped meanwhile) has said
// so and ended: its request, read later, opens nothing.
void SingleProgramTest::requestWhoseCallerHasGoneIsNotCarriedOut() {
    CountingChannel channel;
    QVERIFY(channel.Listen());
    // The program handles no event until the caller has written and gone.
    std::thread caller([] {
        QLocalSocket socket;
        socket.connectToServer(InstanceChannel::ServerName());
        if (!socket.waitForConnected(2000)) return;
        socket.write(R"({"drawings":["/a.drw"],"prices":[]})"
                     "\n");
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    });
    caller.join();
    QTest::qWait(200);
    QCOMPARE(channel.served, 0);

    std::optional<QStringList> answer;  // one that waits is served
    std::thread waiting([&answer] { answer = InstanceChannel::HandOver({{"/b.drw"}, {}, false}); });
    QTRY_COMPARE(channel.served, 1);
    waiting.join();
    QVERIFY(answer);
}

// Without a runtime folder of this user's, the socket goes into a folder of
// the temporary folder that only this user can reach, never a shared name;
// where that folder is not such a one, there is no socket at all.
void SingleProgramTest::socketStaysInAFolderOfThisUserAlone() {
    if (::getuid() != 0) QSKIP("needs root, to make folders of another user");
    struct RestoreEnvironment {
        QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QByteArray temporary = qgetenv("TMPDIR");
        ~RestoreEnvironment() {
            qputenv("XDG_RUNTIME_DIR", runtime);
            qputenv("TMPDIR", temporary);
        }
    } restore;
    // Both places Qt knows of for a runtime folder belong to another user.
    const QString temporary = m_fixture.Path(QStringLiteral("tmp"));
    const QString others = temporary + QStringLiteral("/runtime-root");
    QVERIFY(QDir().mkpath(others));
    QVERIFY(::chown(QFile::encodeName(others).constData(), 65534, 65534) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(others));
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const QString own = temporary + QStringLiteral("/quillmark-0");
    QCOMPARE(InstanceChannel::ServerName(), own + QStringLiteral("/quillmark.socket"));
    QCOMPARE(QFileInfo(own).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    // Where that folder is open to others, there is no channel at all.
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther));
    QCOMPARE(InstanceChannel::ServerName(), QString());
    InstanceChannel channel([](const OpenRequest&) { return QStringList{}; });
    QVERIFY(!channel.Listen());
    QVERIFY(!InstanceChannel::HandOver({}));
}

// Two processes of the program: the second hands its drawing over and ends.
void SingleProgramTest::secondStartOpensItsDrawingInTheRunningProgram() {
    const QString drawing = m_fixture.Path(QStringLiteral("plan.drw"));
    {
        Drawing document(QStringLiteral("plan"));
        document.OnNewDocument();
        QString error;
        QVERIFY2(document.OnSaveDocument(drawing, error), qPrintable(error));
    }
    QFile::remove(InstanceChannel::ServerName());
    QProcess first;
    first.setProcessEnvironment(Offscreen());
    first.setWorkingDirectory(m_fixture.Path(QStringLiteral(".")));
    first.start(QStringLiteral(QUILLMARK_PROGRAM), {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(InstanceChannel::ServerName()), 20000);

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
    QVERIFY2(missingErrors.contains(m_fixture.Path(QStringLiteral("gone.drw"))),
             qPrintable(missingErrors));
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(20000));
}

QTEST_MAIN(SingleProgramTest)
#include "single_program_test.moc"
