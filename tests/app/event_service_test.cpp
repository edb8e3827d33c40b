// The program's event server with its sets: each stream a set makes reaches
// the clients live, and ?since= is answered from the stream's files.
#include "app/event_service.h"

#include <QTemporaryDir>
#include <QTest>

#include "session/event_stream.h"
#include "session/event_test_clients.h"
#include "session/event_token.h"
#include "session/store_registry.h"

using namespace quillmark;
using namespace quillmark::testing;

// Both tests share one object and so one configuration folder, with the token file in it. The
// second test leaves that file with permissions the service refuses, so a test that needs a
// running service has to come before it.
class EventServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8()); }
    void cleanup() { qunsetenv("XDG_CONFIG_HOME"); }
    void setsArePublishedLiveAndFromTheirFiles();
    void unusablePortOrTokenIsSaid();

private:
    QTemporaryDir m_config;
    QTemporaryDir m_start;
};

namespace {

ChartSettings Settings(int sensitivity, int profit) {
    ChartSettings settings;
    settings.sensitivity = sensitivity;
    settings.profitLevel = profit;
    return settings;
}

void EmitSaves(StoreSet& set, int count) {
    for (int i = 0; i < count; ++i) set.Events().Emit(SaveEvent{});
}

}  // namespace

void EventServiceTest::setsArePublishedLiveAndFromTheirFiles() {
    StoreRegistry registry;
    QString error;
    const std::string start = m_start.path().toStdString();
    // Port 0 lets the system pick a free port, which the clients then learn from service->Port().
    auto service = EventService::Start(0, registry, start, &error);
    QVERIFY2(service, qPrintable(error));
    const QByteArray token = *LoadEventToken(EventTokenPath(), &error);

    const auto usdchf = registry.Acquire(start + "/signals/USDCHF", "USDCHF", Settings(25, 20));
    EmitSaves(*usdchf, 3);
    // Drained before a client connects, so that the three events are there for ?since=1 to be
    // answered from the files.
    usdchf->Events().Drain();

    EventTestClient catchingUp, everything;
    // The path is the instrument with its settings: sensitivity 25 and profit 20 give s25p20. The
    // number after since is itself left out, so of events 1 to 3 the client gets 2 and 3.
    catchingUp.Open(service->Port(), QStringLiteral("/USDCHF_s25p20?since=1"), token);
    everything.Open(service->Port(), QStringLiteral("/?token=") + QString::fromLatin1(token));
    QTRY_VERIFY(catchingUp.Connected() && everything.Connected());
    QTRY_COMPARE(catchingUp.Seqs(), (QList<qint64>{2, 3}));

    // A set made after the server started is published too.
    const auto eurusd = registry.Acquire(start + "/signals/EURUSD", "EURUSD", Settings(3, 20));
    EmitSaves(*usdchf, 1);
    EmitSaves(*eurusd, 1);
    QTRY_COMPARE(catchingUp.Seqs(), (QList<qint64>{2, 3, 4}));
    // This client gave no since, so it has the two live events and none of the three earlier ones.
    QTRY_COMPARE(everything.received.size(), 2);
    QVERIFY(everything.received[0].contains("\"instrument\":\"USDCHF\""));
    QVERIFY(everything.received[1].contains("\"instrument\":\"EURUSD\""));
    QVERIFY(!everything.received[0].endsWith('\n'));

    // The server goes before the sets that it listened to.
    service.reset();
    // Emitting, and acquiring a new set below, must not call into the service that has just been
    // destroyed.
    EmitSaves(*usdchf, 1);
    registry.Acquire(start + "/signals/GBPUSD", "GBPUSD", Settings(3, 20));
}

void EventServiceTest::unusablePortOrTokenIsSaid() {
    StoreRegistry registry;
    QString error;
    const std::string start = m_start.path().toStdString();
    auto first = EventService::Start(0, registry, start, &error);
    QVERIFY2(first, qPrintable(error));
    StoreRegistry other;
    // The first service is still alive and holds its port, so this start has to fail.
    QVERIFY(!EventService::Start(first->Port(), other, start, &error));
    QVERIFY2(!error.isEmpty(), "a port in use is said");

    // A token file that other users may read is refused, and nothing listens.
    const QString token = EventTokenPath();
    QVERIFY(QFile::setPermissions(token, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    // Cleared so that the check below cannot pass on the message about the port.
    error.clear();
    QVERIFY(!EventService::Start(0, other, start, &error));
    QVERIFY2(error.contains(token), qPrintable(error));
}

QTEST_GUILESS_MAIN(EventServiceTest)
#include "event_service_test.moc"
