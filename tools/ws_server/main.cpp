// quillmark-ws-feed-server: plays a price series as a WebSocket stream on
// 127.0.0.1, one JSON message per price, so that the live feed can be tried
// without an exchange. Every client gets the series from the start row on.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/common/price_series.h"

namespace {

// Goes to stdout for --help, with exit status 0, and to stderr after the message for a bad command
// line, with status 2. The defaults it names are the initial values in main.
constexpr const char* kUsage =
    "usage: quillmark-ws-feed-server [--port N] [--interval-ms N] [--start ROW] [--column "
    "NAME|INDEX] SERIES\n"
    "Plays SERIES to every client of ws://127.0.0.1:PORT/ (default 8765) as JSON\n"
    "messages {\"price\":\"1.1930\",\"seq\":0}, one every N ms (default 500), from row\n"
    "ROW (default 0) on; with --column a CSV file with a header row.\n";

// Both limits are included, and the whole text must be a number: for a port, "80a", "" and "70000"
// all throw. main catches the exception and prints its message.
int Number(const std::string& text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw std::invalid_argument("not a number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ": \"" + text + "\"");
    }
    return value;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    int port = 8765;
    int intervalMs = 500;
    int start = 0;
    std::string column;
    std::string series;
    quillmark::PriceSeries prices;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            const bool valued = argument == "--port" || argument == "--interval-ms" ||
                                argument == "--start" || argument == "--column";
            if (argument == "--help") {
                std::fputs(kUsage, stdout);
                return 0;
            }
            // Checked before the branches below, so that their ++i never steps past the last
            // argument.
            if (valued && i + 1 == argc) throw std::invalid_argument(argument + " needs a value");
            if (argument == "--port") {
                // Starts at 1 because port 0 would let the system choose one, and the address
                // printed later would be wrong.
                port = Number(argv[++i], 1, 65535);
            } else if (argument == "--interval-ms") {
                intervalMs = Number(argv[++i], 1, 3600000);
            } else if (argument == "--start") {
                start = Number(argv[++i], 0, 1 << 30);
            } else if (argument == "--column") {
                column = argv[++i];
            } else if (argument.starts_with("-") || !series.empty()) {
                throw std::invalid_argument("unexpected " + argument);
            } else {
                series = argument;
            }
        }
        if (series.empty()) throw std::invalid_argument("expected SERIES");
        prices = quillmark::ReadPriceSeries(series, column);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmark-ws-feed-server: %s\n%s", e.what(), kUsage);
        return 2;
    }
    // Rows count from 0, so 100 prices allow a start of up to 99. An empty series ends here too,
    // even with start 0.
    if (static_cast<std::size_t>(start) >= prices.size()) {
        std::fprintf(stderr, "quillmark-ws-feed-server: %s has only %zu prices\n", series.c_str(),
                     prices.size());
        return 1;
    }

    QWebSocketServer server(QStringLiteral("quillmark-ws-feed-server"),
                            QWebSocketServer::NonSecureMode);
    if (!server.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
        std::fprintf(stderr, "quillmark-ws-feed-server: cannot listen on 127.0.0.1:%d: %s\n", port,
                     server.errorString().toLocal8Bit().constData());
        return 1;
    }
    std::printf("quillmark-ws-feed-server: playing %zu prices of %s on ws://127.0.0.1:%d/\n",
                prices.size() - static_cast<std::size_t>(start), series.c_str(), port);
    // Output to a pipe is buffered and exec keeps running, so without the flush a program waiting
    // for this line might not see it.
    std::fflush(stdout);

    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        // Takes every waiting connection, until the server returns null.
        while (QWebSocket* socket = server.nextPendingConnection()) {
            // The socket owns the timer, so deleting the socket on disconnect also ends the
            // playing.
            auto* timer = new QTimer(socket);
            // Each client has its own position, kept alive by the timer's handler, so clients that
            // join later still begin at the start row.
            auto next = std::make_shared<std::size_t>(static_cast<std::size_t>(start));
            QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            // With the socket as context, Qt drops this connection when the socket is destroyed,
            // and the handler does not run with a dead pointer.
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, next, &prices] {
                // Reached one interval after the last price: 3 prices at 500 ms go out at 500,
                // 1000 and 1500, and the close follows at 2000. The timer stops first so that it
                // does not fire again while the socket is closing.
                if (*next >= prices.size()) {
                    timer->stop();
                    socket->close();
                    return;
                }
                // The price travels as a string, which keeps its digits: 1.1930 as a JSON number
                // could lose the last zero. seq is the row in the series, so with --start 10 the
                // first message has 10.
                const QJsonObject message{
                    {"price", QString::fromUtf8(prices[*next])},
                    {"seq", static_cast<qint64>(*next)},
                };
                socket->sendTextMessage(
                    QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
                ++*next;
            });
            timer->start(intervalMs);
        }
    });
    return application.exec();
}
