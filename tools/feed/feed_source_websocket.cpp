// Prices from a WebSocket stream of JSON messages.
#include <QTimer>
#include <QWebSocket>

#include "tools/feed/feed_json.h"
#include "tools/feed/feed_network.h"
#include "tools/feed/feed_sources.h"

namespace quillmark {

namespace {

// A stream silent for this many times --timeout-ms (30 s by default) is pinged.
constexpr int kSilentPings = 6;

// The socket's reason without the name of the Qt function that found it.
std::string SocketError(const QWebSocket& socket) {
    std::string text = socket.errorString().toStdString();
    if (text.starts_with("QWebSocket")) {
        if (const std::size_t colon = text.find(": "); colon != std::string::npos)
            text.erase(0, colon + 2);
    }
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

class WebSocketSource : public FeedSource {
public:
    WebSocketSource(const FeedOptions& options, const FeedHeaders& headers, const PriceRules& rules,
                    FeedSink& sink)
        : target_(options, headers),
          send_(QString::fromStdString(options.send)),
          rules_(rules),
          sink_(sink),
          pause_(options.retryMs) {}

    std::string Start() override {
        if (!target_.url.isValid()) return "not an address: " + target_.shown;
        socket_.setMaxAllowedIncomingMessageSize(kMaxReplyBytes);
        socket_.setMaxAllowedIncomingFrameSize(kMaxReplyBytes);
        QObject::connect(&socket_, &QWebSocket::connected, &context_, [this] { Connected(); });
        QObject::connect(&socket_, &QWebSocket::disconnected, &context_, [this] {
            // A connect that fails tells why only after it has ended.
            if (open_)
                Dropped();
            else
                QTimer::singleShot(0, &context_, [this] { Dropped(); });
        });
        QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         &context_, [this](QAbstractSocket::SocketError) {
                             if (error_.empty()) error_ = SocketError(socket_);
                             // A connect that fails may end without a disconnected signal.
                             if (socket_.state() == QAbstractSocket::UnconnectedState) Dropped();
                         });
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, &context_,
                         [this](const QString& message) {
                             Heard();
                             Message(message.toUtf8());
                         });
        QObject::connect(&socket_, &QWebSocket::binaryMessageReceived, &context_,
                         [this](const QByteArray& message) {
                             Heard();
                             sink_.Say(target_.shown + ": a binary message of " +
                                       std::to_string(message.size()) + " bytes: skipped");
                         });
        QObject::connect(&socket_, &QWebSocket::pong, &context_, [this] { Heard(); });
        silence_.setSingleShot(true);
        QObject::connect(&silence_, &QTimer::timeout, [this] { Silent(); });
        handshake_.setSingleShot(true);
        QObject::connect(&handshake_, &QTimer::timeout, [this] {
            error_ = "no answer within " + ShownPause(target_.timeoutMs);
            socket_.abort();
            Dropped();
        });
        retry_.setSingleShot(true);
        QObject::connect(&retry_, &QTimer::timeout, [this] { Connect(); });
        Connect();
        return {};
    }

private:
    void Connect() {
        connecting_ = true;
        error_.clear();
        handshake_.start(target_.timeoutMs);
        socket_.open(target_.request);
    }

    void Connected() {
        handshake_.stop();
        connecting_ = false;
        open_ = true;
        Heard();
        sink_.Say(target_.shown + (reconnect_ ? ": connected again" : ": connected"));
        if (!send_.isEmpty()) socket_.sendTextMessage(send_);
    }

    // Anything from the server shows the connection alive.
    void Heard() {
        pinged_ = false;
        silence_.start(kSilentPings * target_.timeoutMs);
    }

    // A connection that went silent is pinged; one whose server does not
    // answer the ping either is dropped and made again, as a half-open
    // connection would otherwise never be.
    void Silent() {
        if (!pinged_) {
            pinged_ = true;
            socket_.ping();
            silence_.start(target_.timeoutMs);
            return;
        }
        silentDrop_ = "silent for " + ShownPause((kSilentPings + 1) * target_.timeoutMs) +
                      ", and no answer to a ping";
        socket_.abort();
        Dropped();
    }

    // Called once per lost connection or failed connect, however Qt tells it.
    void Dropped() {
        if (!connecting_ && !open_) return;
        handshake_.stop();
        silence_.stop();
        const bool wasOpen = open_;
        connecting_ = false;
        open_ = false;
        // Only a connection that was made is made again; failed connects
        // before the first one leave it the first.
        if (wasOpen) reconnect_ = true;
        std::string why = error_;
        if (why.empty() || wasOpen) {
            why = wasOpen ? "the connection closed" : "cannot connect";
            if (socket_.closeCode() != QWebSocketProtocol::CloseCodeNormal ||
                !socket_.closeReason().isEmpty()) {
                why += " (code " + std::to_string(socket_.closeCode());
                if (!socket_.closeReason().isEmpty()) {
                    why += ", " + socket_.closeReason().toStdString();
                }
                why += ")";
            }
            if (!error_.empty() && !wasOpen) why += ": " + error_;
        }
        if (!silentDrop_.empty()) why = silentDrop_;
        silentDrop_.clear();
        const int pause = pause_.Next();
        sink_.Say(target_.shown + ": " + why + "; trying again in " + ShownPause(pause));
        retry_.start(pause);
    }

    void Message(const QByteArray& message) {
        const JsonPrice price = PriceInJson(message, target_.field, rules_);
        if (!price.found) return;  // heartbeats, acknowledgements, other channels
        if (sink_.Offer(price.price, target_.shown)) pause_.Reset();
    }

    NetworkTarget target_;
    QString send_;
    PriceRules rules_;
    FeedSink& sink_;
    RetryPause pause_;
    QWebSocket socket_;
    QTimer handshake_;
    QTimer retry_;
    QTimer silence_;
    bool pinged_ = false;
    std::string silentDrop_;  // why the connection was dropped, when it went silent
    std::string error_;
    bool connecting_ = false;
    bool open_ = false;
    bool reconnect_ = false;
    // Destroyed first, so that the socket's last signals reach nothing.
    QObject context_;
};

}  // namespace

std::unique_ptr<FeedSource> MakeWebSocketSource(const FeedOptions& options,
                                                const FeedHeaders& headers, const PriceRules& rules,
                                                FeedSink& sink) {
    return std::make_unique<WebSocketSource>(options, headers, rules, sink);
}

}  // namespace quillmark
