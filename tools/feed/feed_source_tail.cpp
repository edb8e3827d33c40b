// Prices from a file that another program appends to.
#include <QTimer>

#include "tools/feed/feed_lines.h"
#include "tools/feed/feed_sources.h"
#include "tools/feed/feed_tail.h"

namespace quillmark {

namespace {

// Often enough that a tick is written within a fraction of the program's
// half-second sampling.
constexpr int kPollMs = 100;

// A timer polls follower_, whose handlers come back here: the header goes to field_, lines go
// through Line to the sink, and messages are passed on as they are.
class TailSource : public FeedSource {
public:
    TailSource(const FeedOptions& options, const PriceRules& rules, FeedSink& sink)
        : path_(options.seriesPath),
          rules_(rules),
          sink_(sink),
          field_(options.column),
          follower_(options.seriesPath, !options.column.empty(),
                    {[this](std::string_view line) { Line(line); },
                     [this](std::string_view header) {
                         // A column that the header lacks is reported but does not end the feed: a
                         // file that is later replaced or rewritten brings a new header, which is
                         // tried again.
                         if (const auto error = field_.SetHeader(header)) {
                             sink_.Say(path_ + ": " + *error);
                         }
                     },
                     [this](const std::string& message) { sink_.Say(message); }}) {}

    std::string Start() override {
        // An error leaves the timer unstarted, so a file that cannot be opened at the start is not
        // waited for.
        if (std::string error = follower_.Open(); !error.empty()) return error;
        sink_.Say("following " + path_ + ": each new line is a price");
        QObject::connect(&timer_, &QTimer::timeout, [this] { follower_.Poll(); });
        timer_.start(kPollMs);
        return {};
    }

private:
    void Line(std::string_view line) {
        if (const auto text = field_.Take(line)) sink_.Offer(PriceFromText(*text, rules_), path_);
    }

    std::string path_;
    PriceRules rules_;
    FeedSink& sink_;
    LineField field_;
    TailFollower follower_;
    // Declared last and so destroyed first: no timeout can reach a follower_ that is already gone.
    QTimer timer_;
};

}  // namespace

std::unique_ptr<FeedSource> MakeTailSource(const FeedOptions& options, const PriceRules& rules,
                                           FeedSink& sink) {
    return std::make_unique<TailSource>(options, rules, sink);
}

}  // namespace quillmark
