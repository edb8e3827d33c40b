// Prices from a JSON ticker polled over HTTP.
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "tools/feed_json.h"
#include "tools/feed_network.h"
#include "tools/feed_sources.h"

namespace quillmark {

namespace {

// Polls one JSON ticker address over and over and offers the prices it reads to the sink. Start
// sends the first request; from then on a finished reply goes through Handle, which yields a price
// or a failure, and then Next, which arms the single-shot timer that calls Poll again. As the
// timer is armed only once a reply is done, one request is in flight at a time. Poll sets started_
// and tooLarge_ anew for its request, and lastFailure_ carries the reason from Handle to Next.
class HttpSource : public FeedSource {
public:
    HttpSource(const FeedOptions& options, const FeedHeaders& headers, const PriceRules& rules,
               FeedSink& sink)
        : url_(QUrl(QString::fromStdString(options.url))),
          shown_(ShownUrl(url_)),
          field_(options.field),
          intervalMs_(options.intervalMs),
          rules_(rules),
          sink_(sink),
          request_(FeedRequest(url_, headers, options.timeoutMs)),
          timeoutMs_(options.timeoutMs),
          pause_(options.retryMs) {}

    std::string Start() override {
        if (!url_.isValid()) return "not an address: " + shown_;
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        Poll();
        return {};
    }

private:
    void Poll() {
        started_.start();
        tooLarge_ = false;
        QNetworkReply* reply = manager_.get(request_);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &context_,
                         [this, reply](qint64 received, qint64) {
                             // A reply of exactly kMaxReplyBytes still passes. The flag has to be
                             // set before abort(), which finishes the reply with a cancel error
                             // that Handle would otherwise report as a timeout.
                             if (received <= kMaxReplyBytes) return;
                             tooLarge_ = true;
                             reply->abort();
                         });
        QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply] {
            reply->deleteLater();
            Next(Handle(*reply));
        });
    }

    // Whether the reply gave a price.
    bool Handle(QNetworkReply& reply) {
        // Stays 0 when no HTTP answer came, and the reason is then Qt's own error text.
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply.error() != QNetworkReply::NoError) {
            std::string why;
            if (tooLarge_) {
                why = "the reply is larger than 1 MiB";
            } else if (reply.error() == QNetworkReply::OperationCanceledError ||
                       reply.error() == QNetworkReply::TimeoutError) {
                why = "no answer within " + ShownPause(timeoutMs_);
            } else if (reply.error() == QNetworkReply::TooManyRedirectsError) {
                why = "too many redirects";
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
        const JsonPrice price = PriceInJson(reply.readAll(), field_, rules_);
        if (!price.found) {
            Failed("the reply has " + price.price.error);
            return false;
        }
        if (!price.price.error.empty()) {
            Failed(price.price.error);
            return false;
        }
        // A price the sink turns down also leads to the retry pause, but leaves lastFailure_
        // empty, so Next adds no message.
        return sink_.Offer(price.price, shown_);
    }

    void Failed(const std::string& why) { lastFailure_ = why; }

    void Next(bool gotPrice) {
        if (gotPrice) {
            pause_.Reset();
            // The interval counts from the start of the request: of 1000 ms, a reply after 300
            // leaves a wait of 700, and one after 1500 polls again at once.
            timer_.start(std::max<qint64>(0, intervalMs_ - started_.elapsed()));
            return;
        }
        const int pause = pause_.Next();
        if (!lastFailure_.empty()) {
            sink_.Say(shown_ + ": " + lastFailure_ + "; trying again in " + ShownPause(pause));
        }
        lastFailure_.clear();
        timer_.start(pause);
    }

    // Must stay declared ahead of shown_ and request_, which are built from it.
    QUrl url_;
    std::string shown_;
    std::string field_;
    int intervalMs_;
    PriceRules rules_;
    FeedSink& sink_;
    QNetworkRequest request_;
    int timeoutMs_;
    RetryPause pause_;
    QNetworkAccessManager manager_;
    QTimer timer_;
    QElapsedTimer started_;
    std::string lastFailure_;
    bool tooLarge_ = false;
    // Destroyed first, so that replies aborted on the way out reach nothing.
    QObject context_;
};

}  // namespace

std::unique_ptr<FeedSource> MakeHttpSource(const FeedOptions& options, const FeedHeaders& headers,
                                           const PriceRules& rules, FeedSink& sink) {
    return std::make_unique<HttpSource>(options, headers, rules, sink);
}

}  // namespace quillmark
