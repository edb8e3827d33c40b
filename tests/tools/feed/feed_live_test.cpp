// Runs quillmark-feed on each live source against inputs and servers of the
// test's own on 127.0.0.1.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "feed_test_process.h"
#include "feed_test_servers.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::FeedProcess;
using testing::PriceFileReader;
using testing::RecordedPrices;
using testing::WaitFor;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

void Append(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

TEST(LiveFeed, PipeLinesInOrderAndBadLinesSkipped) {
    testing::TempDir dir;
    const std::string out = dir / "out.dat";
    PriceFileReader reader(out);
    FeedProcess feed({"--stdin", "--record", Q(dir / "rec.csv"), Q(out)});
    QProcess& process = feed.process();
    const std::vector<std::string> prices = {"1.3834", "1.3840", "1.3851", "1.3849", "1.3860"};
    process.write("1.3834\nabc\n1.38");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.3834\n"; }));
    testing::Pause(100);
    EXPECT_EQ(testing::ReadText(out), "1.3834\n");  // the half line waits for its end
    process.write("40\r\nnan\ninf\n0\n-1.2\n\n");
    process.write(QByteArray(5000, '1') + "\n1.3851\n");
    for (std::size_t i = 3; i < prices.size(); ++i) {
        testing::Pause(20);
        process.write(QByteArray::fromStdString(prices[i] + "\n"));
    }
    process.closeWriteChannel();  // the end of the input ends the feed
    EXPECT_EQ(feed.Finish(), 0) << feed.Errors();
    EXPECT_EQ(feed.output(), "quillmark-feed: wrote 5 prices to " + out + "\n");
    EXPECT_EQ(testing::ReadText(out), "1.3860\n");
    reader.ExpectWholeLinesInOrder(prices);
    EXPECT_EQ(RecordedPrices(dir / "rec.csv"), prices);
    for (const char* message :
         {"stdin: \"abc\" is not a number; skipped", "\"nan\" is not a finite number",
          "\"inf\" is not a finite number", "\"0\" is not a positive price",
          "\"-1.2\" is not a positive price", "an empty price",
          "a line of 5000 bytes is longer than 4096 bytes: skipped"}) {
        EXPECT_TRUE(feed.Said(message)) << message << "\n" << feed.Errors();
    }
}

// The number of times a file named `name` was moved into the watched folder
// since the last call: each a replacement of the whole file. The moves out
// of the temporary names are watched too, so that no two events in a row
// are alike, which the system would merge into one.
int MovesInto(int watch, const std::string& name) {
    int moves = 0;
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && name == event->name) ++moves;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return moves;
}

// A source far faster than the disk, a burst of prices down a pipe: every
// one is recorded and counted, but OUT.dat, which holds one price, is
// replaced with the newest once per turn of the feed's loop, not once a price.
TEST(LiveFeed, BurstOfPricesReplacesThePriceFileOncePerTurn) {
    testing::TempDir dir;
    const std::string out = dir / "out.dat";
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    std::vector<std::string> prices;
    QByteArray burst;
    for (int i = 0; i < 20000; ++i) {
        prices.push_back("1." + std::to_string(10000 + i));
        burst += prices.back() + "\n";
    }
    FeedProcess feed({"--stdin", "--record", Q(dir / "rec.csv"), Q(out)});
    feed.process().write(burst);
    feed.process().closeWriteChannel();
    int replaced = 0;  // counted as it goes, lest the system's queue of events overflow
    WaitFor(
        [&] {
            replaced += MovesInto(watch, "out.dat");
            return feed.process().state() == QProcess::NotRunning;
        },
        60000);
    replaced += MovesInto(watch, "out.dat");
    ::close(watch);
    EXPECT_EQ(feed.Finish(), 0) << feed.Errors();
    EXPECT_EQ(feed.output(), "quillmark-feed: wrote 20000 prices to " + out + "\n");
    EXPECT_EQ(testing::ReadText(out), prices.back() + "\n");
    EXPECT_EQ(RecordedPrices(dir / "rec.csv"), prices);
    EXPECT_GE(replaced, 1);
    EXPECT_LT(replaced, 500) << "OUT.dat replaced " << replaced << " times for 20000 prices";
}

// A price ten times and more off the last (a misread, a line cut short)
// stays out of OUT.dat until the next quote confirms it; the record keeps it.
TEST(LiveFeed, PriceFarOffTheLastWaitsForTheNextQuote) {
    testing::TempDir dir;
    const std::string out = dir / "out.dat";
    FeedProcess feed({"--stdin", "--record", Q(dir / "rec.csv"), Q(out)});
    const auto send = [&feed](const char* line) { feed.process().write(line); };
    send("1.2300\n");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.2300\n"; })) << feed.Errors();
    send("2345\n");
    EXPECT_TRUE(feed.WaitToSay("2345 is 1907 times the last price")) << feed.Errors();
    testing::Pause(200);
    EXPECT_EQ(testing::ReadText(out), "1.2300\n");
    send("1.2301\n");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.2301\n"; })) << feed.Errors();
    EXPECT_TRUE(feed.WaitToSay("2345 is not confirmed by 1.2301: skipped")) << feed.Errors();
    send("45.1\n");  // a new level, which the next quote confirms
    ASSERT_TRUE(feed.WaitToSay("45.1 is")) << feed.Errors();
    EXPECT_EQ(testing::ReadText(out), "1.2301\n");
    send("45.2\n");
    feed.process().closeWriteChannel();
    EXPECT_EQ(feed.Finish(), 0) << feed.Errors();
    EXPECT_EQ(testing::ReadText(out), "45.2\n");
    EXPECT_EQ(RecordedPrices(dir / "rec.csv"),
              (std::vector<std::string>{"1.2300", "2345", "1.2301", "45.1", "45.2"}));
}

TEST(LiveFeed, PipeWithoutTheColumnEnds) {
    testing::TempDir dir;
    FeedProcess feed({"--stdin", "--column", "bid", Q(dir / "out.dat")});
    feed.process().write("time,price\n1,1.1\n2,1.2\n");
    EXPECT_EQ(feed.Finish(), 1);
    EXPECT_TRUE(feed.Said("stdin: no column \"bid\" in the header row")) << feed.Errors();
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
}

TEST(LiveFeed, UnwritableFolderIsSaidAndLaterWritten) {
    testing::TempDir dir;
    const std::string out = dir / "later/out.dat";
    FeedProcess feed({"--stdin", Q(out)});
    feed.process().write("1.1000\n");
    ASSERT_TRUE(feed.WaitToSay("cannot write " + out));
    std::filesystem::create_directory(dir / "later");
    feed.process().write("1.1005\n");
    feed.process().closeWriteChannel();
    EXPECT_EQ(feed.Finish(), 0);
    EXPECT_EQ(testing::ReadText(out), "1.1005\n");
    EXPECT_TRUE(feed.Said("written again, after 1 skipped prices"));
    EXPECT_EQ(feed.output(), "quillmark-feed: wrote 1 prices to " + out + "\n");
}

TEST(LiveFeed, GrowingFileFollowedThroughRotationAndDeletion) {
    testing::TempDir dir;
    const std::string ticks = dir.Write("ticks.csv", "time,price\n09:59,1.2900\n");
    const std::string out = dir / "out.dat";
    PriceFileReader reader(out);
    FeedProcess feed(
        {"--tail", Q(ticks), "--column", "price", "--record", Q(dir / "rec.csv"), Q(out)});
    // Once it follows the file, what the file held is history.
    ASSERT_TRUE(feed.WaitToSay("following " + ticks)) << feed.Errors();
    EXPECT_FALSE(std::filesystem::exists(out));

    Append(ticks, "10:00,1.3000\n10:01,1.30");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.3000\n"; })) << feed.Errors();
    testing::Pause(250);
    EXPECT_EQ(testing::ReadText(out), "1.3000\n");
    Append(ticks, "10\n10:02,abc\n10:03," + std::string(5000, '9') + "\n");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.3010\n"; }));

    // Rotated: a new file under the old name, followed from its start.
    std::filesystem::rename(ticks, dir / "ticks.csv.1");
    dir.Write("ticks.csv", "time,price\n10:04,1.3020\n");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.3020\n"; })) << feed.Errors();

    std::filesystem::remove(ticks);
    ASSERT_TRUE(feed.WaitToSay("is gone"));
    EXPECT_EQ(testing::ReadText(out), "1.3020\n");  // the last price stays
    dir.Write("ticks.csv", "time,price\n10:05,1.3030\n");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.3030\n"; })) << feed.Errors();

    EXPECT_EQ(feed.Stop(), 0);
    EXPECT_EQ(feed.output(), "quillmark-feed: wrote 4 prices to " + out + "\n");
    const std::vector<std::string> prices = {"1.3000", "1.3010", "1.3020", "1.3030"};
    reader.ExpectWholeLinesInOrder(prices);
    EXPECT_EQ(RecordedPrices(dir / "rec.csv"), prices);
    for (const char* message : {"\"abc\" is not a number", "a line of 5006 bytes", "was replaced",
                                "is gone", "is back"}) {
        EXPECT_TRUE(feed.Said(message)) << message << "\n" << feed.Errors();
    }
}

TEST(LiveFeed, HttpTickerPolledThroughBadRepliesAndADroppedServer) {
    testing::TempDir dir;
    const std::string out = dir / "out.dat";
    dir.Write("key.txt", "X-Api-Key: secret-key-123\n");
    // Each bad reply between two good ones, so the pause starts afresh.
    const std::vector<QByteArray> bad = {
        testing::HttpReply(200, "<html>busy</html>"),
        testing::HttpReply(200, R"({"data":[]})"),
        testing::HttpReply(200, R"({"data":[{"bid":"abc"}]})"),
        testing::HttpReply(200, R"({"data":[{"bid":"NaN"}]})"),
        testing::HttpReply(200, R"({"data":[{"bid":0}]})"),
        testing::HttpReply(200, R"({"data":[{"bid":-1.5}]})"),
        testing::HttpReply(200, R"({"data":[{"bid":true}]})"),
        testing::HttpReply(404, "{}"),
        testing::HttpReply(500, "{}"),
        testing::HttpReply(302, "", "Location: /loop\r\n"),
        QByteArray(),  // never answers
    };
    std::vector<std::string> prices;
    int requests = 0;
    bool keySent = true;
    testing::TestHttpServer server([&](const QByteArray& head) -> std::optional<QByteArray> {
        keySent = keySent && head.contains("\r\nX-Api-Key: secret-key-123");
        if (head.startsWith("GET /loop "))
            return testing::HttpReply(302, "", "Location: /loop\r\n");
        const int n = requests++;
        if (n % 2 == 1 && n / 2 < static_cast<int>(bad.size())) {
            if (bad[n / 2].isEmpty()) return std::nullopt;
            return bad[n / 2];
        }
        const std::string price = "1.10" + std::to_string(10 + n / 2);
        prices.push_back(price);
        return testing::HttpReply(
            200, QByteArray::fromStdString(R"({"data":[{"bid":")" + price + R"(","ask":"9.9"}]})"));
    });
    PriceFileReader reader(out);
    FeedProcess feed({"--http", server.Url("/ticker?symbol=X"), "--field", "/data/0/bid",
                      "--header-file", Q(dir / "key.txt"), "--interval-ms", "250", "--retry-ms",
                      "20", "--timeout-ms", "1000", "--record", Q(dir / "rec.csv"), Q(out)});
    const int goods = static_cast<int>(bad.size()) + 1;
    ASSERT_TRUE(WaitFor([&] { return requests >= 2 * goods - 1; }, 8000)) << feed.Errors();
    WaitFor([&] { return RecordedPrices(dir / "rec.csv").size() == prices.size(); }, 3000);

    // The server goes away and comes back on the same port.
    const quint16 port = server.port();
    server.Drop();
    ASSERT_TRUE(feed.WaitToSay("refused")) << feed.Errors();
    ASSERT_TRUE(server.Listen(port));
    const std::size_t before = prices.size();
    ASSERT_TRUE(WaitFor([&] { return RecordedPrices(dir / "rec.csv").size() > before; }))
        << feed.Errors();

    EXPECT_EQ(feed.Stop(), 0);
    reader.ExpectWholeLinesInOrder(prices);
    // On a busy machine a good reply may come too late and be dropped: the
    // record holds the rest in order.
    const auto recorded = RecordedPrices(dir / "rec.csv");
    EXPECT_GT(recorded.size(), static_cast<std::size_t>(goods));
    std::size_t next = 0;
    for (const std::string& price : recorded) {
        while (next < prices.size() && prices[next] != price) ++next;
        EXPECT_LT(next++, prices.size()) << price << " recorded out of turn";
    }
    EXPECT_TRUE(keySent);
    const std::string shown = "http://127.0.0.1:" + std::to_string(port) + "/ticker: ";
    for (const std::string& message :
         {shown + "not JSON", shown + "the reply has no field /data/0/bid",
          shown + "\"abc\" is not a number", shown + "\"NaN\" is not a finite number",
          shown + "0 is not a positive price", shown + "-1.5 is not a positive price",
          shown + "the field /data/0/bid is true or false", shown + "HTTP 404", shown + "HTTP 500",
          shown + "too many redirects", shown + "no answer within 1 s",
          std::string("; trying again in 0.02 s")}) {
        EXPECT_TRUE(feed.Said(message)) << message << "\n" << feed.Errors();
    }
    EXPECT_FALSE(feed.Said("secret")) << feed.Errors();
    EXPECT_FALSE(feed.Said("symbol=X")) << feed.Errors();
    if (qEnvironmentVariableIsSet("FEED_TEST_SHOW")) std::cout << feed.Errors();
}

// The header file's key goes only to the origin it was given for: a redirect
// to another port of the same host is refused with a message while there is a
// header file, and followed (with no key to leak) when there is none. A
// redirect within the origin keeps the key.
TEST(LiveFeed, HttpRedirectToAnotherOriginNeverGetsTheKey) {
    for (const bool withKey : {true, false}) {
        SCOPED_TRACE(withKey);
        testing::TempDir dir;
        const std::string out = dir / "out.dat";
        dir.Write("key.txt", "Authorization: Bearer secret-token-9\n");
        bool elsewhereGotKey = false;
        int elsewhereRequests = 0;
        testing::TestHttpServer elsewhere([&](const QByteArray& head) -> std::optional<QByteArray> {
            ++elsewhereRequests;
            elsewhereGotKey = elsewhereGotKey || head.contains("secret-token-9");
            return testing::HttpReply(200, R"({"price":"2.5"})");
        });
        bool moveKeptKey = true;
        testing::TestHttpServer origin([&](const QByteArray& head) -> std::optional<QByteArray> {
            if (head.startsWith("GET /moved ")) {
                moveKeptKey = moveKeptKey && (!withKey || head.contains("secret-token-9"));
                return testing::HttpReply(302, "",
                                          "Location: " + elsewhere.Url("/p").toUtf8() + "\r\n");
            }
            return testing::HttpReply(301, "", "Location: /moved\r\n");
        });
        QStringList arguments = {"--http", origin.Url("/ticker"), "--field", "/price"};
        arguments.append({"--interval-ms", "250", "--retry-ms", "50"});
        if (withKey) arguments << "--header-file" << Q(dir / "key.txt");
        FeedProcess feed(arguments << Q(out));
        if (withKey) {
            ASSERT_TRUE(feed.WaitToSay("is not followed")) << feed.Errors();
            EXPECT_TRUE(feed.Said("a redirect to " + elsewhere.Url("/p").toStdString() +
                                  " is not followed: the header file's headers go only to " +
                                  origin.Url("").toStdString()))
                << feed.Errors();
            EXPECT_EQ(elsewhereRequests, 0);
        } else {
            ASSERT_TRUE(WaitFor([&] { return elsewhereRequests > 0; })) << feed.Errors();
            ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(out); })) << feed.Errors();
        }
        EXPECT_EQ(feed.Stop(), 0);
        EXPECT_FALSE(elsewhereGotKey);
        EXPECT_TRUE(moveKeptKey);
        EXPECT_FALSE(feed.Said("secret")) << feed.Errors();
    }
}

// A small compressed reply that unpacks to 64 MiB is refused by its decoded
// size, as a plain reply of that size is.
TEST(LiveFeed, HttpCompressionBombIsRefusedByItsDecodedSize) {
    testing::TempDir dir;
    // qCompress gives a zlib stream behind a length of four bytes: HTTP's
    // "deflate".
    const QByteArray bomb = qCompress(QByteArray(64 << 20, ' '), 9).mid(4);
    ASSERT_LT(bomb.size(), 1 << 20);
    testing::TestHttpServer server([&](const QByteArray&) -> std::optional<QByteArray> {
        return testing::HttpReply(200, bomb, "Content-Encoding: deflate\r\n");
    });
    FeedProcess feed({"--http", server.Url("/t"), "--field", "/p", Q(dir / "out.dat")});
    EXPECT_TRUE(feed.WaitToSay("the reply unpacks to more than 1 MiB")) << feed.Errors();
    EXPECT_FALSE(feed.Said("HTTP 200")) << feed.Errors();
    EXPECT_EQ(feed.Stop(), 0);
}

// A server's own words, a reason phrase of HTTP or a close reason of a
// WebSocket (here with an escape that would retitle the terminal), reach
// stderr with their control characters written out.
TEST(LiveFeed, ServerTextReachesTheTerminalEscaped) {
    testing::TempDir dir;
    testing::TestHttpServer http([](const QByteArray&) -> std::optional<QByteArray> {
        return QByteArray(
            "HTTP/1.1 404 \x1b]0;pwned\x07Gone\r\nContent-Length: 0\r\n"
            "Connection: close\r\n\r\n");
    });
    testing::TestWebSocketServer websocket([](QWebSocket& socket, int) {
        socket.close(QWebSocketProtocol::CloseCodePolicyViolated,
                     QStringLiteral("\x1b]0;pwned\x07Gone"));
    });
    const struct {
        const char* name;
        QStringList source;
        const char* said;
    } kCases[] = {
        {"reason phrase", {"--http", http.Url("/t")}, "HTTP 404 \\x1b]0;pwned\\x07Gone"},
        {"close reason",
         {"--websocket", websocket.Url()},
         "closed (code 1008, \\x1b]0;pwned\\x07Gone)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        FeedProcess feed(QStringList(c.source) << "--field"
                                               << "/p" << Q(dir / "out.dat"));
        EXPECT_TRUE(feed.WaitToSay(c.said)) << feed.Errors();
        EXPECT_FALSE(feed.Said("\x1b")) << feed.Errors();
        EXPECT_EQ(feed.Stop(), 0);
    }
}

// A server that answers the head of each request and then drips a body a
// piece at a time, as a slow or hostile server does.
class DrippingServer {
public:
    DrippingServer(QByteArray head, QByteArray piece, int everyMs)
        : head_(std::move(head)), piece_(std::move(piece)) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n") || socket->property("a").isValid())
                        return;
                    socket->setProperty("a", true);
                    socket->write(head_);
                });
            }
        });
        // As fast as the reader takes it: a piece whenever the last is gone.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) {
                if (!socket->property("a").isValid() || socket->bytesToWrite() > 0) continue;
                if (socket->state() != QAbstractSocket::ConnectedState) continue;
                socket->write(piece_);
                sent_ += piece_.size();
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
        timer_.start(everyMs);
    }
    QString Url() const { return QString("http://127.0.0.1:%1/t").arg(server_.serverPort()); }
    qint64 sent() const { return sent_; }

private:
    QByteArray head_;
    QByteArray piece_;
    QTcpServer server_;
    QTimer timer_;
    qint64 sent_ = 0;
};

// A reply is bounded as it arrives: in bytes, whatever its framing (an endless
// chunked body), and in time from its request to its end (a byte now and
// then keeps no poll alive past --timeout-ms).
TEST(LiveFeed, HttpRepliesAreCappedInBytesAndTime) {
    const QByteArray chunk = QByteArray(1 << 20, ' ');
    const QByteArray chunked = QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    struct Case {
        const char* name;
        QByteArray head;
        QByteArray piece;
        int everyMs;
        const char* said;
    };
    const Case cases[] = {
        {"endless chunked body",
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
         "1\r\n{\r\n",
         chunked, 1, "the reply is larger than 1 MiB"},
        {"a byte now and then",
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n", " ",
         150, "no answer within 1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        DrippingServer server(c.head, c.piece, c.everyMs);
        FeedProcess feed({"--http", server.Url(), "--field", "/price", "--timeout-ms", "1000",
                          "--retry-ms", "5000", Q(dir / "out.dat")});
        ASSERT_TRUE(feed.WaitToSay(c.said, 6000)) << feed.Errors();
        EXPECT_LT(server.sent(), 16 << 20);
        EXPECT_EQ(feed.Stop(), 0);
    }
}

TEST(LiveFeed, WebSocketStreamReconnectedAndStale) {
    testing::TempDir dir;
    const std::string out = dir / "out.dat";
    QWebSocket* third = nullptr;
    testing::TestWebSocketServer server([&](QWebSocket& socket, int number) {
        if (number == 1) {
            socket.close();  // closes at once
            return;
        }
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [&socket, number, &third](const QString& text) {
                             if (text != "{\"op\":\"subscribe\"}") return;
                             if (number == 3) {
                                 socket.sendTextMessage(R"({"p":"1.2003"})");
                                 third = &socket;
                                 return;
                             }
                             for (const char* message :
                                  {R"({"p":"1.2000"})", "not json", R"({"other":1})",
                                   R"({"p":"abc"})", R"({"p":0})", R"({"p":-3})", R"({"p":"inf"})",
                                   R"({"p":1e999})", R"({"p":1.2001})", R"({"p":"1.2002"})"}) {
                                 socket.sendTextMessage(QString::fromUtf8(message));
                             }
                             socket.sendBinaryMessage(QByteArray("\x01\x02\x03", 3));
                             socket.flush();
                             socket.close();  // dropped after its messages
                         });
    });
    PriceFileReader reader(out);
    FeedProcess feed({"--websocket", server.Url(), "--field", "/p", "--send",
                      "{\"op\":\"subscribe\"}", "--retry-ms", "20", "--stale-after", "0.4",
                      "--record", Q(dir / "rec.csv"), Q(out)});
    ASSERT_TRUE(WaitFor([&] { return third != nullptr; })) << feed.Errors();
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.2003\n"; }));
    ASSERT_TRUE(feed.WaitToSay("no price for 0.4 s; " + out + " keeps 1.2003")) << feed.Errors();
    third->sendTextMessage(R"({"p":1.2004})");
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.2004\n"; }));
    EXPECT_TRUE(feed.WaitToSay("prices again after"));

    EXPECT_EQ(feed.Stop(), 0);
    EXPECT_EQ(feed.output(), "quillmark-feed: wrote 5 prices to " + out + "\n");
    const std::vector<std::string> prices = {"1.2000", "1.2001", "1.2002", "1.2003", "1.2004"};
    // 1.2000 to 1.2002 come in one burst: the record has each, a reader may not.
    reader.ExpectWholeLinesInOrder(prices);
    EXPECT_EQ(RecordedPrices(dir / "rec.csv"), prices);
    for (const char* message :
         {"/stream: not JSON", "\"abc\" is not a number", "0 is not a positive price",
          "-3 is not a positive price", "\"inf\" is not a finite number",
          "a binary message of 3 bytes: skipped", "the connection closed", "connected again"}) {
        EXPECT_TRUE(feed.Said(message)) << message << "\n" << feed.Errors();
    }
    EXPECT_FALSE(feed.Said("no field")) << feed.Errors();  // skipped quietly
    EXPECT_GE(server.connections(), 3);
    if (::testing::Test::HasFailure() || qEnvironmentVariableIsSet("FEED_TEST_SHOW")) {
        std::cout << feed.Errors();
    }
}

// A mistyped address: three "not found" in a row end the feed with status 1;
// a server that is only down is tried on (above).
TEST(LiveFeed, HttpAddressNotFoundThreeTimesGivesUp) {
    testing::TempDir dir;
    int requests = 0;
    testing::TestHttpServer server([&](const QByteArray&) -> std::optional<QByteArray> {
        ++requests;
        return testing::HttpReply(404, "{}");
    });
    FeedProcess feed(
        {"--http", server.Url("/tickr"), "--field", "/p", "--retry-ms", "20", Q(dir / "out.dat")});
    EXPECT_EQ(feed.Finish(), 1) << feed.Errors();
    EXPECT_EQ(requests, 3);
    const std::string shown = "http://127.0.0.1:" + std::to_string(server.port()) + "/tickr: ";
    EXPECT_TRUE(feed.Said(shown + "HTTP 404 Status; trying again in 0.04 s")) << feed.Errors();
    EXPECT_TRUE(feed.Said(shown + "HTTP 404 Status, 3 times in a row: the address is not there; "
                                  "giving up"))
        << feed.Errors();
}

// Until the server is up the feed says why it cannot connect; its first
// connection is "connected", only one after a drop "connected again".
TEST(LiveFeed, WebSocketSaysWhyItCannotConnectAndWhenItFirstConnects) {
    testing::TempDir dir;
    quint16 port = 0;
    {
        QTcpServer probe;  // a port of this machine that nothing listens on
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    const QString url = QString("ws://127.0.0.1:%1/stream").arg(port);
    FeedProcess feed({"--websocket", url, "--field", "/p", "--retry-ms", "20", Q(dir / "out.dat")});
    const std::string shown = url.toStdString() + ": ";
    ASSERT_TRUE(feed.WaitToSay(shown + "Connection refused; trying again in 0.04 s"))
        << feed.Errors();
    testing::TestWebSocketServer server(
        [](QWebSocket& socket, int number) {
            if (number == 1) QTimer::singleShot(200, &socket, [&socket] { socket.close(); });
        },
        port);
    ASSERT_TRUE(feed.WaitToSay(shown + "connected\n")) << feed.Errors();
    ASSERT_TRUE(feed.WaitToSay(shown + "connected again\n")) << feed.Errors();
    EXPECT_EQ(feed.Stop(), 0);
    const std::string errors = feed.Errors();
    EXPECT_LT(errors.find(shown + "connected\n"), errors.find("the connection closed")) << errors;
    EXPECT_EQ(errors.find("cannot connect"), std::string::npos) << errors;
}

// Messages up to the cap of 1 MiB are taken however the connection splits
// them, in one frame or in many; one past it drops the connection, which is
// made again.
TEST(LiveFeed, WebSocketMessagesUpToTheCapAreTaken) {
    testing::TempDir dir;
    const std::string out = dir / "out.dat";
    const auto padded = [](const char* price, int bytes) {
        return QString(R"({"p":"%1","pad":"%2"})").arg(price, QString(bytes, 'x'));
    };
    testing::TestWebSocketServer server([&](QWebSocket& socket, int number) {
        if (number > 1) {
            socket.sendTextMessage(R"({"p":"1.7"})");
            return;
        }
        socket.sendTextMessage(padded("1.5", 1000000));
        socket.setOutgoingFrameSize(4096);  // one message in 245 frames
        socket.sendTextMessage(padded("1.6", 1000000));
        socket.sendTextMessage(padded("9.9", 1100000));
    });
    FeedProcess feed({"--websocket", server.Url(), "--field", "/p", "--retry-ms", "20", "--record",
                      Q(dir / "rec.csv"), Q(out)});
    ASSERT_TRUE(WaitFor([&] { return testing::ReadText(out) == "1.7\n"; })) << feed.Errors();
    EXPECT_EQ(feed.Stop(), 0);
    EXPECT_EQ(RecordedPrices(dir / "rec.csv"), (std::vector<std::string>{"1.5", "1.6", "1.7"}));
    EXPECT_TRUE(feed.Said("connected again")) << feed.Errors();
}

TEST(LiveFeed, WebSocketServerThatNeverAnswersTimesOut) {
    testing::TempDir dir;
    testing::TestHttpServer silent([](const QByteArray&) { return std::nullopt; });
    FeedProcess feed({"--websocket", QString("ws://127.0.0.1:%1/").arg(silent.port()), "--field",
                      "/p", "--timeout-ms", "300", "--retry-ms", "20", Q(dir / "out.dat")});
    ASSERT_TRUE(feed.WaitToSay("no answer within 0.3 s; trying again in 0.02 s")) << feed.Errors();
    ASSERT_TRUE(feed.WaitToSay("no answer within 0.3 s; trying again in 0.04 s")) << feed.Errors();
    EXPECT_EQ(feed.Stop(), 0);
    EXPECT_EQ(feed.output(), "quillmark-feed: wrote 0 prices to " + (dir / "out.dat") + "\n");
}

// A WebSocket server that completes the handshake and is never heard from
// again, pings unanswered: a server hung, or a connection that died without
// a word.
class HungWebSocketServer {
public:
    HungWebSocketServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                socket->setParent(&server_);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray head = socket->readAll();
                    const qsizetype at = head.indexOf("Sec-WebSocket-Key: ");
                    if (at < 0) return;  // frames after the handshake: never answered
                    const QByteArray key = head.mid(at + 19, head.indexOf("\r\n", at) - at - 19);
                    const QByteArray accept =
                        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                 QCryptographicHash::Sha1)
                            .toBase64();
                    socket->write(
                        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                        "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                        accept + "\r\n\r\n");
                });
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    QString Url() const { return QString("ws://127.0.0.1:%1/").arg(server_.serverPort()); }
    int connections() const { return connections_; }

private:
    QTcpServer server_;
    int connections_ = 0;
};

// A stream that goes quiet is pinged: a server that answers keeps its
// connection, one that does not is dropped and connected to again.
TEST(LiveFeed, SilentWebSocketIsPingedAndMadeAgainWhenDead) {
    testing::TempDir dir;
    const QStringList timing = {"--field", "/p", "--timeout-ms", "100", "--retry-ms", "20"};
    HungWebSocketServer hung;
    FeedProcess dead(QStringList{"--websocket", hung.Url()} << timing << Q(dir / "a.dat"));
    ASSERT_TRUE(dead.WaitToSay("silent for 0.7 s, and no answer to a ping; trying again in 0.02 s"))
        << dead.Errors();
    EXPECT_TRUE(dead.WaitToSay("connected again")) << dead.Errors();
    EXPECT_GE(hung.connections(), 2);
    EXPECT_EQ(dead.Stop(), 0);

    // A second apart, so that a machine under load answers in time: pinged
    // after 6 s of silence, answered within 1 s.
    testing::TestWebSocketServer quiet([](QWebSocket&, int) {});  // Qt answers pings
    const QStringList patient = {"--field", "/p", "--timeout-ms", "1000", "--retry-ms", "20"};
    FeedProcess alive(QStringList{"--websocket", quiet.Url()} << patient << Q(dir / "b.dat"));
    ASSERT_TRUE(alive.WaitToSay("connected")) << alive.Errors();
    testing::Pause(7500);
    EXPECT_EQ(quiet.connections(), 1);
    EXPECT_FALSE(alive.Said("silent")) << alive.Errors();
    EXPECT_EQ(alive.Stop(), 0);
}

// The replay's summary without its timing.
std::string ReplaySummary(const std::string& arguments) {
    const std::string command = std::string(QUILLMARK_REPLAY) + " " + arguments;
    std::string summary;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) summary += buffer;
        EXPECT_EQ(::pclose(pipe), 0) << command;
    }
    return summary.substr(0, summary.find(" seconds="));
}

TEST(LiveFeed, RecordReplaysAsTheQuotesItSaw) {
    testing::TempDir dir;
    std::ifstream bundled(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv");
    std::string line;
    std::string series;
    QByteArray prices;
    for (int row = 0; row <= 120 && std::getline(bundled, line); ++row) {
        series += line + "\n";
        if (row > 0) prices += QByteArray::fromStdString(line.substr(line.find(',') + 1) + "\n");
    }
    dir.Write("series.csv", series);
    FeedProcess feed({"--stdin", "--record", Q(dir / "rec.csv"), Q(dir / "out.dat")});
    feed.process().write(prices);
    feed.process().closeWriteChannel();
    // Every price is a synced file replacement: slow on a busy disk.
    ASSERT_EQ(feed.Finish(30000), 0) << feed.Errors();

    const std::string settings = "--column price --sensitivity 2 --profit 20 --points ";
    const std::string live = ReplaySummary(settings + (dir / "live.csv") + " " + (dir / "rec.csv"));
    const std::string original =
        ReplaySummary(settings + (dir / "original.csv") + " " + (dir / "series.csv"));
    EXPECT_NE(live.find("ticks=120 "), std::string::npos) << live;
    EXPECT_EQ(live, original);
    EXPECT_EQ(testing::ReadText(dir / "live.csv"), testing::ReadText(dir / "original.csv"));
}

TEST(LiveFeed, KeyFileThatCannotBeReadStopsTheStart) {
    testing::TempDir dir;
    for (const std::string& key : {dir / "none.txt", dir.path().string()}) {
        FeedProcess feed({"--http", "http://127.0.0.1:9/", "--field", "/p", "--header-file", Q(key),
                          Q(dir / "out.dat")});
        EXPECT_EQ(feed.Finish(), 2);
        EXPECT_TRUE(feed.Said("cannot read header file")) << feed.Errors();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
}

}  // namespace
}  // namespace quillmark

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
