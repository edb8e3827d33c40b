/*
 * Replays a price series into the output file, one price per interval, and returns the exit
 * status. The series is read whole first, so an unreadable or empty one fails before the output is
 * touched. The loop then writes, waits and looks for a stop request; a failed write ends it.
 */
#include "feed_series.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "base/file_io.h"
#include "tools/common/price_series.h"
#include "tools/feed/feed_stop.h"

namespace quillmark {

int RunSeriesFeed(const FeedOptions& options) {
    PriceSeries prices;
    try {
        prices = ReadPriceSeries(options.seriesPath, options.column);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmark-feed: %s\n", e.what());
        return 1;
    }
    if (prices.empty()) {
        std::fprintf(stderr, "quillmark-feed: %s holds no prices\n", options.seriesPath.c_str());
        return 1;
    }

    InstallFeedStopHandlers();
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::milliseconds(options.intervalMs);
    // Sleeping in short steps lets a stop request end the wait at once.
    constexpr auto kStep = std::chrono::milliseconds(50);
    auto next = Clock::now();
    std::size_t written = 0;
    for (std::size_t i = 0; i < prices.size() && !FeedStopRequested(); ++i) {
        if (!WriteFileAtomically(options.outputPath, std::string(prices[i]) + "\n")) {
            std::fprintf(stderr, "quillmark-feed: cannot write %s\n", options.outputPath.c_str());
            return 1;
        }
        ++written;
        // No wait follows the last price.
        if (i + 1 < prices.size()) {
            // Counted from the previous due time, not from now, so the time spent writing does not
            // add up over a long replay.
            next += interval;
            while (!FeedStopRequested() && Clock::now() < next) {
                std::this_thread::sleep_until(std::min(next, Clock::now() + kStep));
            }
        }
    }
    std::printf("quillmark-feed: wrote %zu prices to %s\n", written, options.outputPath.c_str());
    return 0;
}

}  // namespace quillmark
