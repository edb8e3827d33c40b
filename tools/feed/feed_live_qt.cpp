// The live feed's event loop: the source, OUT.dat and the record, the stale
// watch and the stop request.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "tools/common/printable_text.h"
#include "tools/feed/feed_live.h"
#include "tools/feed/feed_network.h"
#include "tools/feed/feed_output.h"
#include "tools/feed/feed_sources.h"
#include "tools/feed/feed_stop.h"

namespace quillmark {

namespace {

// Messages carry servers' words (reason phrases, close reasons), which must
// not reach the terminal as control sequences.
void SayOnStderr(const std::string& message) {
    std::fprintf(stderr, "quillmark-feed: %s\n", PrintableText(message).c_str());
}

// Joins a source to the output: prices go to FeedOutput, words to stderr. It also keeps the time
// since the last good price, which the run loop's timer checks through CheckStale.
class LiveSink : public FeedSink {
public:
    // No limit is stored as 0, which turns the stale check off.
    LiveSink(FeedOutput& output, std::optional<double> staleAfterSeconds)
        : output_(output), staleAfterMs_(staleAfterSeconds ? *staleAfterSeconds * 1000 : 0) {
        // Started here, so a source that never gives a price is reported as stale too.
        sinceQuote_.start();
    }

    // Returns whether the price was taken. One with an error leaves the clock running, so a source
    // that sends only bad prices still becomes stale.
    bool Offer(const PriceResult& price, std::string_view where) override {
        if (!price.error.empty()) {
            Say(std::string(where) + ": " + price.error + "; skipped");
            return false;
        }
        // Must come before the restart below: the message gives the whole pause since the last
        // good price, not the time since the warning.
        if (stale_) {
            Say("prices again after " + ShownPause(static_cast<int>(sinceQuote_.elapsed())));
            stale_ = false;
        }
        sinceQuote_.restart();
        last_ = price.text;
        // OUT.dat gets the newest price of each turn of the loop: a fast
        // source costs one file write a turn, not one a price.
        output_.Take(price.text);
        // The first price of a turn queues the flush; later ones in that turn only replace or add
        // to what the output holds.
        if (!flushQueued_) {
            flushQueued_ = true;
            // Tied to context_, so a flush still queued when the sink is destroyed is dropped and
            // never runs on a dead object.
            QTimer::singleShot(0, &context_, [this] {
                flushQueued_ = false;
                output_.Flush();
            });
        }
        return true;
    }

    void Say(const std::string& message) override { SayOnStderr(message); }

    void End(int status) override {
        // Queued, because exit does nothing until the event loop runs; an End during Start would
        // otherwise be lost.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [status] { QCoreApplication::exit(status); });
    }

    void CheckStale() {
        // stale_ limits this to one warning per pause; the next good price clears it.
        if (staleAfterMs_ <= 0 || stale_ || sinceQuote_.elapsed() < staleAfterMs_) return;
        stale_ = true;
        Say("no price for " + ShownPause(static_cast<int>(staleAfterMs_)) +
            (last_.empty() ? std::string("; ") + output_.outputPath() + " holds none yet"
                           : "; " + output_.outputPath() + " keeps " + last_));
    }

private:
    FeedOutput& output_;
    double staleAfterMs_;
    QElapsedTimer sinceQuote_;
    bool stale_ = false;
    std::string last_;
    bool flushQueued_ = false;
    QObject context_;  // of the queued flush
};

}  // namespace

int RunLiveFeed(const FeedOptions& options, const FeedHeaders& headers, int argc, char** argv) {
    // Has to exist before the timers and sources that need its event loop.
    QCoreApplication application(argc, argv);
    const PriceRules rules{options.decimals, options.scale};
    FeedOutput output(options.outputPath, options.recordPath, rules, SayOnStderr, options.maxJump);
    if (const std::string error = output.OpenRecord(); !error.empty()) {
        SayOnStderr(error);
        return 1;
    }
    LiveSink sink(output, options.staleAfterSeconds);

    // Declared after the output and the sink it refers to, so it is also destroyed before them on
    // every return.
    std::unique_ptr<FeedSource> source;
    switch (options.source) {
        case FeedSourceKind::Stdin:
            source = MakeStdinSource(options, rules, sink);
            break;
        case FeedSourceKind::Tail:
            source = MakeTailSource(options, rules, sink);
            break;
        case FeedSourceKind::Http:
            source = MakeHttpSource(options, headers, rules, sink);
            break;
        case FeedSourceKind::WebSocket:
            source = MakeWebSocketSource(options, headers, rules, sink);
            break;
        case FeedSourceKind::Series:
            // A series is not a live source; the status is the one that a build without Qt
            // returns.
            return 2;
    }

    InstallFeedStopHandlers();
    QTimer watch;
    // The stop request is polled, so it takes effect at the next tick of the timer, about 50 ms at
    // most while the loop is free.
    QObject::connect(&watch, &QTimer::timeout, [&sink] {
        if (FeedStopRequested()) QCoreApplication::exit(0);
        sink.CheckStale();
    });
    watch.start(50);

    if (const std::string error = source->Start(); !error.empty()) {
        SayOnStderr(error);
        return 1;
    }
    const int status = application.exec();
    // The source goes first, so no price can follow the final flush. That flush is needed because
    // one queued in the last turn no longer runs once exec has returned.
    source.reset();
    output.Flush();  // the last prices taken
    std::printf("quillmark-feed: wrote %zu prices to %s\n", output.written(),
                options.outputPath.c_str());
    return status;
}

}  // namespace quillmark
