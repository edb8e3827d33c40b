// Prices from a pipe: one per line, or a CSV field of each line.
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "tools/feed/feed_lines.h"
#include "tools/feed/feed_sources.h"

namespace quillmark {

namespace {

// Qt's event loop drives it: each activation of notifier_ makes one read, splitter_ cuts the bytes
// into lines, and Line turns a line into a price for the sink.
class StdinSource : public FeedSource {
public:
    StdinSource(const FeedOptions& options, const PriceRules& rules, FeedSink& sink)
        : rules_(rules),
          sink_(sink),
          field_(options.column),
          splitter_([this](std::string_view line) { Line(line); },
                    [this](std::size_t length) {
                        sink_.Say("stdin: a line of " + std::to_string(length) +
                                  " bytes is longer than " + std::to_string(kMaxLineBytes) +
                                  " bytes: skipped");
                    }) {}

    std::string Start() override {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Read(); });
        notifier_.setEnabled(true);
        return {};
    }

private:
    void Line(std::string_view line) {
        // One read can hold many lines, and splitter_ may go on handing them over after a bad
        // header ended the feed; these are dropped here.
        if (ended_) return;
        if (field_.NeedsHeader()) {
            if (const auto error = field_.SetHeader(line)) {
                sink_.Say("stdin: " + *error);
                End(1);
            }
            // The header line only tells field_ where to look and is never offered as a price.
            return;
        }
        if (const auto text = field_.Take(line)) sink_.Offer(PriceFromText(*text, rules_), "stdin");
    }

    void Read() {
        char buffer[1 << 14];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got > 0) {
            // A read stops at 16384 bytes or wherever the pipe stands, often inside a line;
            // splitter_ keeps the partial line for the next read.
            splitter_.Add(std::string_view(buffer, static_cast<std::size_t>(got)));
        } else if (got == 0) {
            // The last line may lack its end: the input is over, so it is whole.
            if (splitter_.HasPartialLine()) splitter_.Add("\n");
            End(0);
        } else if (errno != EINTR && errno != EAGAIN) {
            // EINTR and EAGAIN skip this branch and leave the notifier on, so the next activation
            // reads again.
            sink_.Say(std::string("cannot read stdin: ") + std::strerror(errno));
            End(1);
        }
    }

    void End(int status) {
        ended_ = true;
        // A pipe at its end stays readable, so an enabled notifier would fire without pause.
        notifier_.setEnabled(false);
        sink_.End(status);
    }

    PriceRules rules_;
    FeedSink& sink_;
    LineField field_;
    LineSplitter splitter_;
    bool ended_ = false;
    QSocketNotifier notifier_{STDIN_FILENO, QSocketNotifier::Read};
};

}  // namespace

std::unique_ptr<FeedSource> MakeStdinSource(const FeedOptions& options, const PriceRules& rules,
                                            FeedSink& sink) {
    return std::make_unique<StdinSource>(options, rules, sink);
}

}  // namespace quillmark
