// Prices from a JSON ticker polled over HTTP.
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "tools/feed/feed_json.h"
#include "tools/feed/feed_network.h"
#include "tools/feed/feed_sources.h"

namespace quillmark {

namespace {

// How far Qt reads ahead of the body taken so far.
constexpr qint64 kReadAhead = 64 * 1024;
// An address answered "not found" this many times in a row is mistyped, not
// down for a while: the feed gives up rather than poll it forever.
constexpr int kNotFoundTries = 3;

class HttpSource : public FeedSource {
public:
    HttpSource(const FeedOptions& options, const FeedHeaders& headers, const PriceRules& rules,
               FeedSink& sink)
        : target_(options, headers),
          intervalMs_(options.intervalMs),
          rules_(rules),
          sink_(sink),
          pause_(options.retryMs) {}

    std::string Start() override {
        if (!target_.url.isValid()) return "not an address: " + target_.shown;
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        Poll();
        return {};
    }

private:
    void Poll() {
        started_.start();
        Get(target_.url, kMaxRedirects);
    }

    void Get(const QUrl& url, int redirectsLeft) {
        tooLarge_ = false;
        QNetworkRequest request = target_.request;
        request.setUrl(url);
        QNetworkReply* reply = manager_.get(request);
        // The body is taken as it arrives and Qt reads little ahead of it, so
        // the cap holds whatever the framing; it counts decoded bytes, so a
        // small compressed reply that unpacks beyond it is refused too.
        body_.clear();
        reply->setReadBufferSize(kReadAhead);
        QObject::connect(reply, &QNetworkReply::readyRead, &context_, [this, reply] {
            body_ += reply->read(kMaxReplyBytes + 1 - body_.size());
            if (body_.size() <= kMaxReplyBytes) return;
            tooLarge_ = true;
            reply->abort();
        });
        // --timeout-ms bounds the whole reply; Qt's own transfer timeout
        // starts again with every byte.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, [reply] { reply->abort(); });
        deadline->start(target_.timeoutMs);
        QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply, redirectsLeft] {
            reply->deleteLater();
            const QUrl to = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (reply->error() != QNetworkReply::NoError || to.isEmpty()) {
                Next(Handle(*reply));
            } else if (redirectsLeft == 0) {
                Failed("too many redirects");
                Next(false);
            } else if (const std::string refusal = RedirectRefusal(
                           target_.url, reply->url().resolved(to), target_.withHeaders);
                       !refusal.empty()) {
                Failed(refusal);
                Next(false);
            } else {
                Get(reply->url().resolved(to), redirectsLeft - 1);
            }
        });
    }

    // Whether the reply gave a price.
    bool Handle(QNetworkReply& reply) {
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        notFound_ = status == 404 ? notFound_ + 1 : 0;
        if (reply.error() != QNetworkReply::NoError) {
            std::string why;
            if (tooLarge_) {
                why = "the reply is larger than 1 MiB";
            } else if (reply.error() == QNetworkReply::OperationCanceledError ||
                       reply.error() == QNetworkReply::TimeoutError) {
                why = "no answer within " + ShownPause(target_.timeoutMs);
            } else if (reply.error() == QNetworkReply::UnknownContentError && status / 100 == 2) {
                // Qt stops unpacking a body that grows past the request's
                // safety threshold far beyond its compressed size.
                why = "the reply unpacks to more than 1 MiB, or cannot be unpacked";
            } else if (status != 0) {
                why = "HTTP " + std::to_string(status) + " " +
                      reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                          .toString()
                          .toStdString();
            } else {
                why = reply.errorString().toStdString();
            }
            Failed(why);
            return false;
        }
        body_ += reply.readAll();
        const JsonPrice price = PriceInJson(body_, target_.field, rules_);
        if (!price.found) {
            Failed("the reply has " + price.price.error);
            return false;
        }
        if (!price.price.error.empty()) {
            Failed(price.price.error);
            return false;
        }
        return sink_.Offer(price.price, target_.shown);
    }

    void Failed(const std::string& why) { lastFailure_ = why; }

    void Next(bool gotPrice) {
        if (gotPrice) {
            pause_.Reset();
            timer_.start(std::max<qint64>(0, intervalMs_ - started_.elapsed()));
            return;
        }
        if (notFound_ >= kNotFoundTries) {
            sink_.Say(target_.shown + ": " + lastFailure_ + ", " + std::to_string(notFound_) +
                      " times in a row: the address is not there; giving up");
            sink_.End(1);
            return;
        }
        const int pause = pause_.Next();
        if (!lastFailure_.empty()) {
            sink_.Say(target_.shown + ": " + lastFailure_ + "; trying again in " +
                      ShownPause(pause));
        }
        lastFailure_.clear();
        timer_.start(pause);
    }

    NetworkTarget target_;
    int intervalMs_;
    PriceRules rules_;
    FeedSink& sink_;
    RetryPause pause_;
    QNetworkAccessManager manager_;
    QTimer timer_;
    QElapsedTimer started_;
    std::string lastFailure_;
    int notFound_ = 0;  // replies "404" in a row
    bool tooLarge_ = false;
    QByteArray body_;  // of the reply in hand
    // Destroyed first, so that replies aborted on the way out reach nothing.
    QObject context_;
};

}  // namespace

std::unique_ptr<FeedSource> MakeHttpSource(const FeedOptions& options, const FeedHeaders& headers,
                                           const PriceRules& rules, FeedSink& sink) {
    return std::make_unique<HttpSource>(options, headers, rules, sink);
}

}  // namespace quillmark
