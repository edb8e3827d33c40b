// quillmark-feed: a small price feed standing in for the program that keeps
// the live price file. Each price of a series becomes, in turn, the whole
// content of OUT.dat, so a reader never sees a half-written file.
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "storage/file_io.h"
#include "tools/feed_options.h"
#include "tools/price_series.h"

int main(int argc, char* argv[]) {
    using namespace quillmark;
    const auto parsed = ParseFeedOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<FeedHelp>(parsed)) {
        std::fputs(kFeedUsage, stdout);
        return 0;
    }
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "quillmark-feed: %s\n%s", error->c_str(), kFeedUsage);
        return 2;
    }
    const FeedOptions& options = std::get<FeedOptions>(parsed);

    std::vector<std::string> prices;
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

    const auto interval = std::chrono::milliseconds(options.intervalMs);
    auto next = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (!WriteFileAtomically(options.outputPath, prices[i] + "\n")) {
            std::fprintf(stderr, "quillmark-feed: cannot write %s\n", options.outputPath.c_str());
            return 1;
        }
        if (i + 1 < prices.size()) {
            next += interval;
            std::this_thread::sleep_until(next);
        }
    }
    std::printf("quillmark-feed: wrote %zu prices to %s\n", prices.size(),
                options.outputPath.c_str());
    return 0;
}
