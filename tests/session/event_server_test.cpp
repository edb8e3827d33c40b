#include "session/event_server.h"

#include <sys/stat.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

#include "event_test_clients.h"
#include "session/event_request.h"
#include "session/event_token.h"

using namespace quillmark;
using namespace quillmark::testing;

namespace {

const QByteArray kToken = "0123456789abcdef0123456789abcdef";
const QString kStream = QStringLiteral("USDCHF_s25p20");
const QString kOther = QStringLiteral("EURUSD_s3p20");

QList<qint64> Range(qint64 first, qint64 last) {
    QList<qint64> seqs;
    for (qint64 seq = first; seq <= last; ++seq) seqs.append(seq);
    return seqs;
}

// The stored events of one stream as the owner's files hold them; a read
// can be held until the test lets it go on.
class StoredEvents {
public:
    void Store(qint64 first, qint64 last) {
        std::lock_guard lock(m_mutex);
        for (qint64 seq = first; seq <= last; ++seq) m_lines.push_back(EventLine(kStream, seq));
    }
    void HoldReads() { m_held = true; }
    void Release() { m_gate.set_value(); }
    EventServer::Backlog Backlog() {
        return [this](const QString& key, qint64 since) {
            if (m_held) m_released.wait_for(std::chrono::seconds(10));
            std::lock_guard lock(m_mutex);
            std::vector<QByteArray> lines;
            if (key != kStream) return lines;
            for (const QByteArray& line : m_lines)
                if (SeqOfLine(line) > since) lines.push_back(line);
            return lines;
        };
    }

private:
    std::mutex m_mutex;
    std::vector<QByteArray> m_lines;
    bool m_held = false;
    std::promise<void> m_gate;
    std::shared_future<void> m_released = m_gate.get_future().share();
};

void PublishRange(EventServer& server, const QString& key, qint64 first, qint64 last) {
    for (qint64 seq = first; seq <= last; ++seq) server.Publish(key, EventLine(key, seq));
}

}  // namespace

class EventServerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyEventReachesEachClientInOrder();
    void sinceSendsTheStoredEventsThenTheNewOnesOnce_data();
    void sinceSendsTheStoredEventsThenTheNewOnesOnce();
    void catchUpsThatCannotBeWholeAreRefused();
    void badRequestsAreRefused_data();
    void badRequestsAreRefused();
    void addressesNameTheirStream_data();
    void addressesNameTheirStream();
    void garbageFromAClientHurtsNobody();
    void aClientThatNeverReadsIsDropped();
    void connectionsPastTheLimitAreRefused();
    void theCommandLineClientGetsTheEvents();
    void tokenFileIsMadeOnceForTheUserAlone();
    void tokenFilesThatCannotBeTrustedAreRefused_data();
    void tokenFilesThatCannotBeTrustedAreRefused();
    void tokensAreComparedWhole();
};

void EventServerTest::everyEventReachesEachClientInOrder() {
    EventServer server(0, kToken, {});
    QVERIFY2(server.Listen(), qPrintable(server.ErrorText()));
    EventTestClient all;
    EventTestClient one;
    all.Open(server.Port(), QStringLiteral("/"), kToken);
    one.Open(server.Port(), QStringLiteral("/USDCHF_s25p20?token=") + kToken);
    QTRY_VERIFY_WITH_TIMEOUT(all.Connected() && one.Connected(), 5000);
    for (qint64 seq = 1; seq <= 300; ++seq) {
        server.Publish(kStream, EventLine(kStream, seq));
        server.Publish(kOther, EventLine(kOther, 1000 + seq));
    }
    QTRY_COMPARE_WITH_TIMEOUT(all.received.size(), 600, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(one.received.size(), 300, 5000);
    QCOMPARE(one.Seqs(), Range(1, 300));
    for (qsizetype i = 0; i < 600; ++i)
        QCOMPARE(all.received[i],
                 i % 2 ? EventLine(kOther, 1001 + i / 2) : EventLine(kStream, 1 + i / 2));

    // An event without a whole seq is not sent; the next one is.
    for (const char* bad : {R"({"v":1,"kind":"signal"})", R"({"seq":1e300})", R"({"seq":2.5})",
                            R"({"seq":"302"})", R"({"seq":-4})", "not json", ""})
        server.Publish(kStream, bad);
    server.Publish(kStream, EventLine(kStream, 301));
    QTRY_COMPARE_WITH_TIMEOUT(one.received.size(), 301, 5000);
    QCOMPARE(one.received.last(), EventLine(kStream, 301));

    // The end of the server says goodbye.
    auto ending = std::make_unique<EventServer>(0, kToken, EventServer::Backlog{});
    QVERIFY(ending->Listen());
    EventTestClient last;
    last.Open(ending->Port(), QStringLiteral("/"), kToken);
    QTRY_VERIFY_WITH_TIMEOUT(last.Connected(), 5000);
    ending.reset();
    QTRY_VERIFY_WITH_TIMEOUT(last.Closed(), 5000);
    QCOMPARE(last.socket.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
    QCOMPARE(last.socket.closeReason(), QStringLiteral("the program ends"));
}

void EventServerTest::sinceSendsTheStoredEventsThenTheNewOnesOnce_data() {
    QTest::addColumn<qint64>("since");
    QTest::addColumn<qint64>("firstExpected");
    QTest::addColumn<qint64>("lastPublished");
    // The files hold 1..50; 51..55 were published but are not written yet;
    // 56..65 come while the client connects and catches up.
    QTest::newRow("from the start") << qint64{0} << qint64{1} << qint64{65};
    QTest::newRow("from the files") << qint64{10} << qint64{11} << qint64{65};
    QTest::newRow("from the unwritten ones") << qint64{52} << qint64{53} << qint64{65};
    QTest::newRow("ahead: nothing until seq passes it")
        << qint64{100} << qint64{101} << qint64{105};
}

void EventServerTest::sinceSendsTheStoredEventsThenTheNewOnesOnce() {
    QFETCH(qint64, since);
    QFETCH(qint64, firstExpected);
    QFETCH(qint64, lastPublished);
    StoredEvents stored;
    stored.Store(1, 50);
    stored.HoldReads();
    EventServer server(0, kToken, stored.Backlog());
    QVERIFY(server.Listen());
    PublishRange(server, kStream, 1, 55);

    EventTestClient client;
    client.Open(server.Port(), QStringLiteral("/USDCHF_s25p20?since=%1").arg(since), kToken);
    PublishRange(server, kStream, 56, 58);  // before the handshake is through
    QTRY_VERIFY_WITH_TIMEOUT(client.Connected(), 5000);
    PublishRange(server, kStream, 59, 60);  // while the files are read
    server.Publish(kOther, EventLine(kOther, 59));
    QTest::qWait(50);
    QVERIFY(client.received.isEmpty());
    stored.Release();
    PublishRange(server, kStream, 61, 62);  // while the files are read, or just after
    QTRY_VERIFY_WITH_TIMEOUT(!client.received.isEmpty() || since >= 62, 5000);
    PublishRange(server, kStream, 63, lastPublished);  // while the stored ones are sent
    QTRY_COMPARE_WITH_TIMEOUT(client.received.size(), lastPublished - firstExpected + 1, 5000);
    QTest::qWait(50);
    QCOMPARE(client.Seqs(), Range(firstExpected, lastPublished));
    QVERIFY(client.Connected());
}

// The files lag behind by more events than the server keeps: sending what
// it has would leave a hole, so the client is told to come back. Files that
// cannot be read are said so.
void EventServerTest::catchUpsThatCannotBeWholeAreRefused() {
    StoredEvents stored;
    stored.Store(1, 50);
    stored.HoldReads();
    EventServer server(0, kToken, stored.Backlog());
    QVERIFY(server.Listen());
    EventTestClient client;
    client.Open(server.Port(), QStringLiteral("/USDCHF_s25p20?since=20"), kToken);
    QTRY_VERIFY_WITH_TIMEOUT(client.Connected(), 5000);
    PublishRange(server, kStream, 1, 50 + EventServer::kRecentPerStream + 10);
    stored.Release();
    QTRY_VERIFY_WITH_TIMEOUT(client.Closed(), 5000);
    QCOMPARE(client.socket.closeCode(), QWebSocketProtocol::CloseCodeBadOperation);
    QCOMPARE(client.socket.closeReason(),
             QStringLiteral("events after seq 50 are not stored yet: reconnect with since=50 in "
                            "a moment"));
    QVERIFY(client.received.isEmpty());

    EventServer failing(0, kToken, [](const QString&, qint64) -> std::vector<QByteArray> {
        throw std::runtime_error("events/USDCHF_s25p20.jsonl: Permission denied");
    });
    QVERIFY(failing.Listen());
    EventTestClient refused;
    refused.Open(failing.Port(), QStringLiteral("/USDCHF_s25p20?since=0"), kToken);
    QTRY_VERIFY_WITH_TIMEOUT(refused.Closed(), 5000);
    QCOMPARE(refused.socket.closeCode(), QWebSocketProtocol::CloseCodeBadOperation);
    QCOMPARE(refused.socket.closeReason(),
             QStringLiteral("the stored events cannot be read: events/USDCHF_s25p20.jsonl: "
                            "Permission denied"));
}

void EventServerTest::badRequestsAreRefused_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    const QByteArray bearer = "Authorization: Bearer " + kToken + "\r\n";
    const QByteArray unauthorized = "HTTP/1.1 401 Unauthorized\r\n";
    QTest::newRow("no token") << Handshake("/") << unauthorized
                              << QByteArray(
                                     "no token: send the header \"Authorization: Bearer "
                                     "TOKEN\" or add ?token=TOKEN, the token being the "
                                     "contents of ");
    QTest::newRow("wrong token in the header")
        << Handshake("/", "Authorization: Bearer 0123456789abcdef0123456789abcdee\r\n")
        << unauthorized << QByteArray("wrong token\n");
    QTest::newRow("another kind of authorization")
        << Handshake("/", "Authorization: Basic " + kToken + "\r\n") << unauthorized
        << QByteArray("wrong token\n");
    QTest::newRow("wrong token in the address")
        << Handshake("/?token=0123456789abcdef") << unauthorized << QByteArray("wrong token\n");
    QTest::newRow("a right token and a wrong one")
        << Handshake("/?token=x", bearer) << unauthorized << QByteArray("wrong token\n");
    QTest::newRow("the token's start")
        << Handshake("/?token=" + kToken.left(31)) << unauthorized << QByteArray("wrong token\n");
    QTest::newRow("not HTTP") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\r\n\r\n", 13)
                              << QByteArray("HTTP/1.1 400 Bad Request\r\n")
                              << QByteArray("this is a WebSocket server of Quillmark's events\n");
    QTest::newRow("too long a request")
        << ("GET /?" + QByteArray(20000, 'a')) << QByteArray("HTTP/1.1 431 ")
        << QByteArray("the request is too long\n");
    QTest::newRow("not a WebSocket") << ("GET /?token=" + kToken + " HTTP/1.1\r\n\r\n")
                                     << QByteArray("HTTP/1.1 400 Bad Request\r\n")
                                     << QByteArray(
                                            "this address takes WebSocket clients only, "
                                            "e.g. python3 -m websockets ws://127.0.0.1:");
}

void EventServerTest::badRequestsAreRefused() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    EventServer server(0, kToken, {});
    QVERIFY(server.Listen());
    RawTestClient client(server.Port(), request);
    QTRY_VERIFY_WITH_TIMEOUT(client.Closed(), 5000);
    QVERIFY2(client.answer.startsWith(status), client.answer.constData());
    QVERIFY2(client.answer.contains("\r\n\r\n" + body), client.answer.constData());
    if (status.contains("401")) QVERIFY(client.answer.contains("\r\nWWW-Authenticate: Bearer"));
    QTRY_COMPARE_WITH_TIMEOUT(server.ConnectionCount(), 0, 5000);
}

void EventServerTest::addressesNameTheirStream_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("stream");
    QTest::addColumn<qint64>("since");  // -1: none
    QTest::addColumn<QString>("error");
    QTest::newRow("every stream") << "/"
                                  << "" << qint64{-1} << "";
    QTest::newRow("one stream") << "/USDCHF_s25p20"
                                << "USDCHF_s25p20" << qint64{-1} << "";
    QTest::newRow("since") << "/USDCHF_s25p20?since=41&token=x"
                           << "USDCHF_s25p20" << qint64{41} << "";
    QTest::newRow("symbol with spaces and a dot") << "/EUR%20USD.fx_s3p20"
                                                  << "EUR USD.fx_s3p20" << qint64{-1} << "";
    QTest::newRow("since not a number")
        << "/USDCHF_s25p20?since=abc"
        << "" << qint64{-1} << "since must be a seq, a whole number: not \"abc\"";
    QTest::newRow("since negative")
        << "/USDCHF_s25p20?since=-1"
        << "" << qint64{-1} << "since must be a seq, a whole number: not \"-1\"";
    QTest::newRow("since empty") << "/USDCHF_s25p20?since="
                                 << "" << qint64{-1}
                                 << "since must be a seq, a whole number: not \"\"";
    QTest::newRow("since twice") << "/USDCHF_s25p20?since=1&since=2"
                                 << "" << qint64{-1} << "since is given more than once";
    QTest::newRow("since of every stream")
        << "/?since=3"
        << "" << qint64{-1} << "since goes with one stream: /SYMBOL_sSpP?since=SEQ";
    QTest::newRow("no settings") << "/USDCHF"
                                 << "" << qint64{-1}
                                 << "no stream \"/USDCHF\": use / for every stream or /SYMBOL_sSpP";
    QTest::newRow("a folder up") << "/..%2FCHF_s25p20"
                                 << "" << qint64{-1}
                                 << "no stream \"/../CHF_s25p20\": use / for every stream or "
                                    "/SYMBOL_sSpP";
    QTest::newRow("two levels") << "/a/CHF_s25p20"
                                << "" << qint64{-1}
                                << "no stream \"/a/CHF_s25p20\": use / for every stream or "
                                   "/SYMBOL_sSpP";
    QTest::newRow("a line end") << "/USD%0ACHF_s25p20"
                                << "" << qint64{-1}
                                << "no stream \"/USD\nCHF_s25p20\": use / for every stream or "
                                   "/SYMBOL_sSpP";
    QTest::newRow("long garbage shortened")
        << ("/?since=" + QString(500, QLatin1Char('9')) + "x") << "" << qint64{-1}
        << "since must be a seq, a whole number: not \"9999999999999999...\"";
    QTest::newRow("long symbol in another script")
        << ("/" + QString(40, QChar(0x4E2D)) + "_s1p2/x") << "" << qint64{-1}
        << ("no stream \"/" + QString(15, QChar(0x4E2D)) +
            "...\": use / for every stream or /SYMBOL_sSpP");
}

void EventServerTest::addressesNameTheirStream() {
    QFETCH(QString, address);
    QFETCH(QString, stream);
    QFETCH(qint64, since);
    QFETCH(QString, error);
    const EventRequest request =
        ParseEventTarget(QUrl::fromEncoded("ws://127.0.0.1:1" + address.toUtf8()));
    QCOMPARE(request.error, error);
    QVERIFY(request.error.toUtf8().size() <= 123);  // fits a close frame
    if (!error.isEmpty()) return;
    QCOMPARE(request.streamKey, stream);
    QCOMPARE(request.since.value_or(-1), since);
}

void EventServerTest::garbageFromAClientHurtsNobody() {
    EventServer server(0, kToken, {});
    QVERIFY(server.Listen());
    EventTestClient chatty;
    EventTestClient flooding;
    EventTestClient badSince;
    EventTestClient quiet;
    chatty.Open(server.Port(), QStringLiteral("/"), kToken);
    flooding.Open(server.Port(), QStringLiteral("/"), kToken);
    badSince.Open(server.Port(), QStringLiteral("/USDCHF_s25p20?since=12x"), kToken);
    quiet.Open(server.Port(), QStringLiteral("/USDCHF_s25p20"), kToken);
    // Broken frames after a good handshake.
    RawTestClient broken(server.Port(), Handshake("/", "Authorization: Bearer " + kToken + "\r\n") +
                                            QByteArray(64, '\xff'));
    QTRY_VERIFY_WITH_TIMEOUT(chatty.Connected() && flooding.Connected() && quiet.Connected(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(badSince.Closed(), 5000);
    QCOMPARE(badSince.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    QCOMPARE(badSince.socket.closeReason(),
             QStringLiteral("since must be a seq, a whole number: not \"12x\""));

    chatty.socket.sendTextMessage(QStringLiteral("hello?"));
    chatty.socket.sendBinaryMessage(QByteArray("\x00\x01\x02", 3));
    chatty.socket.ping();
    flooding.socket.sendTextMessage(QString(100000, QLatin1Char('x')));
    QTRY_VERIFY_WITH_TIMEOUT(flooding.Closed(), 5000);
    QCOMPARE(flooding.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    QTRY_VERIFY_WITH_TIMEOUT(broken.Closed(), 5000);

    PublishRange(server, kStream, 1, 20);
    QTRY_COMPARE_WITH_TIMEOUT(chatty.received.size(), 20, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(quiet.received.size(), 20, 5000);
    QCOMPARE(chatty.Seqs(), Range(1, 20));
    QCOMPARE(quiet.Seqs(), Range(1, 20));
    QVERIFY(chatty.Connected());
    QTRY_COMPARE_WITH_TIMEOUT(server.ConnectionCount(), 2, 5000);
}

// The stalled client is dropped once over a megabyte waits for it; the
// reading one gets every event meanwhile.
void EventServerTest::aClientThatNeverReadsIsDropped() {
    EventServer server(0, kToken, {});
    QVERIFY(server.Listen());
    EventTestClient reading;
    reading.Open(server.Port(), QStringLiteral("/"), kToken);
    StalledTestClient stalled(server.Port(), "/?token=" + kToken);
    QVERIFY(stalled.Sent());
    QTRY_VERIFY_WITH_TIMEOUT(reading.Connected() && server.ConnectionCount() == 2, 5000);
    qint64 seq = 0;
    while (server.ConnectionCount() == 2 && seq < 40000) {
        server.Publish(kStream, EventLine(kStream, ++seq, 1000));
        if (seq % 10 == 0) QCoreApplication::processEvents();
    }
    QTRY_COMPARE_WITH_TIMEOUT(server.ConnectionCount(), 1, 5000);
    QVERIFY2(seq < 40000, "the stalled client was never dropped");
    QTRY_COMPARE_WITH_TIMEOUT(reading.received.size(), seq, 10000);
    QCOMPARE(reading.Seqs(), Range(1, seq));
    QVERIFY(reading.Connected());
}

void EventServerTest::connectionsPastTheLimitAreRefused() {
    EventServer server(0, kToken, {});
    QVERIFY(server.Listen());
    std::vector<std::unique_ptr<EventTestClient>> clients;
    for (int i = 0; i < EventServer::kMaxClients; ++i) {
        clients.push_back(std::make_unique<EventTestClient>());
        clients.back()->Open(server.Port(), QStringLiteral("/"), kToken);
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(clients.begin(), clients.end(),
                                         [](const auto& client) { return client->Connected(); }),
                             10000);
    // Hundreds more at once, each refused clearly.
    std::vector<std::unique_ptr<RawTestClient>> more;
    for (int i = 0; i < 200; ++i)
        more.push_back(
            std::make_unique<RawTestClient>(server.Port(), Handshake("/?token=" + kToken)));
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(more.begin(), more.end(), [](const auto& client) { return client->Closed(); }),
        10000);
    for (const auto& client : more) {
        QVERIFY2(client->answer.startsWith("HTTP/1.1 503 Service Unavailable\r\n"),
                 client->answer.constData());
        QVERIFY(client->answer.endsWith("\r\n\r\ntoo many clients: at most 64 at once\n"));
    }
    PublishRange(server, kStream, 1, 3);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(clients.begin(), clients.end(),
                                         [](const auto& c) { return c->received.size() == 3; }),
                             5000);
    // A connection that ends makes room for the next.
    clients.front()->socket.close();
    QTRY_COMPARE_WITH_TIMEOUT(server.ConnectionCount(), EventServer::kMaxClients - 1, 5000);
    EventTestClient next;
    next.Open(server.Port(), QStringLiteral("/"), kToken);
    QTRY_VERIFY_WITH_TIMEOUT(next.Connected(), 5000);
    QCOMPARE(server.ConnectionCount(), EventServer::kMaxClients);
}

// The client a user types, Debian's python3-websockets, with the token in the address.
void EventServerTest::theCommandLineClientGetsTheEvents() {
    StoredEvents stored;
    stored.Store(1, 3);
    EventServer server(0, kToken, stored.Backlog());
    QVERIFY(server.Listen());
    PublishRange(server, kStream, 1, 3);
    QProcess client;
    client.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-m"), QStringLiteral("websockets"),
                  EventUrl(server.Port(), QStringLiteral("/USDCHF_s25p20?since=1&token=") + kToken)
                      .toString()});
    QVERIFY2(client.waitForStarted(5000), qPrintable(client.errorString()));
    QByteArray output;
    const auto printed = [&](qint64 seq) {
        output += client.readAllStandardOutput();
        return output.contains("< " + EventLine(kStream, seq));
    };
    QTRY_VERIFY_WITH_TIMEOUT(printed(3), 10000);
    server.Publish(kStream, EventLine(kStream, 4));
    QTRY_VERIFY_WITH_TIMEOUT(printed(4), 5000);
    client.closeWriteChannel();  // the client ends with its input
    QTRY_VERIFY_WITH_TIMEOUT(client.state() == QProcess::NotRunning, 5000);
    output += client.readAllStandardOutput();
    QVERIFY(output.contains("Connected to ws://127.0.0.1:"));
    const qsizetype second = output.indexOf("< " + EventLine(kStream, 2));
    QVERIFY(second >= 0 && second < output.indexOf("< " + EventLine(kStream, 3)));
    QVERIFY(!output.contains("< " + EventLine(kStream, 1)));
    QCOMPARE(output.count("< {"), 3);
}

void EventServerTest::tokenFileIsMadeOnceForTheUserAlone() {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString path = EventTokenPath();
    QCOMPARE(path, home.path() + QStringLiteral("/quillmark/events-token"));
    QString error;
    const std::optional<QByteArray> made = LoadEventToken(path, &error);
    QVERIFY2(made, qPrintable(error));
    QCOMPARE(made->size(), 64);
    QVERIFY(QByteArray::fromHex(*made).toHex() == *made);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
    QCOMPARE(LoadEventToken(path, &error), made);
    QCOMPARE(QDir(home.path() + QStringLiteral("/quillmark")).entryList(QDir::Files),
             QStringList{QStringLiteral("events-token")});
    // Another folder, another token.
    const std::optional<QByteArray> other =
        LoadEventToken(home.path() + QStringLiteral("/other/events-token"), &error);
    QVERIFY(other && *other != *made);
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(EventTokenPath(),
             QDir::homePath() + QStringLiteral("/.config/quillmark/events-token"));
}

void EventServerTest::tokenFilesThatCannotBeTrustedAreRefused_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("problem");  // empty: the token is " my-token "'s word
    QTest::newRow("own, with a line end") << QByteArray(" my-token\r\n") << 0600 << "";
    QTest::newRow("read-only") << QByteArray("my-token") << 0400 << "";
    QTest::newRow("readable by others")
        << QByteArray("my-token") << 0644
        << "other users may read or change it (mode 0644); make it yours alone with: chmod 600 ";
    QTest::newRow("readable by the group")
        << QByteArray("my-token") << 0640 << "other users may read or change it (mode 0640)";
    QTest::newRow("writable by others")
        << QByteArray("my-token") << 0602 << "other users may read or change it (mode 0602)";
    QTest::newRow("empty") << QByteArray("\n") << 0600
                           << "it is empty; delete it to have a new one made";
    QTest::newRow("two words") << QByteArray("my token") << 0600
                               << "it holds spaces or characters other than plain ASCII";
    QTest::newRow("binary") << QByteArray("tok\x00\xffn", 6) << 0600
                            << "it holds spaces or characters other than plain ASCII";
    QTest::newRow("huge") << QByteArray(10000, 'a') << 0600 << "it is longer than 4096 bytes";
}

void EventServerTest::tokenFilesThatCannotBeTrustedAreRefused() {
    QFETCH(QByteArray, contents);
    QFETCH(int, mode);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("events-token"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
    QString error;
    const std::optional<QByteArray> token = LoadEventToken(path, &error);
    if (problem.isEmpty()) {
        QCOMPARE(token, QByteArray("my-token"));
        return;
    }
    QVERIFY(!token);
    QVERIFY2(error.startsWith(QStringLiteral("the events token file ") + path +
                              QStringLiteral(" cannot be used: ") + problem),
             qPrintable(error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);  // never rewritten
}

void EventServerTest::tokensAreComparedWhole() {
    QVERIFY(SameToken(kToken, kToken));
    QVERIFY(!SameToken(kToken.left(31), kToken));
    QVERIFY(!SameToken(kToken + 'x', kToken));
    QVERIFY(!SameToken(QByteArray(), kToken));
    QVERIFY(!SameToken(QByteArray(kToken).replace(31, 1, "e"), kToken));

    // A folder where the token should be, or one that cannot be made.
    QTemporaryDir folder;
    QString error;
    QVERIFY(!LoadEventToken(folder.path(), &error));
    QVERIFY2(error.contains(QStringLiteral("it is not a plain file")), qPrintable(error));
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QVERIFY(
        !LoadEventToken(folder.filePath(QStringLiteral("file/quillmark/events-token")), &error));
    QVERIFY2(error.startsWith(QStringLiteral("cannot make the folder")), qPrintable(error));
}

QTEST_GUILESS_MAIN(EventServerTest)
#include "event_server_test.moc"
