// quillmark-feed: keeps the live price file. Each price, from a series or a
// live source, becomes in turn the whole content of OUT.dat, so a reader
// never sees a half-written file.
#include <cstdio>
#include <variant>

#include "tools/common/tool_version.h"
#include "tools/feed/feed_headers.h"
#include "tools/feed/feed_live.h"
#include "tools/feed/feed_options.h"
#include "tools/feed/feed_series.h"

int main(int argc, char* argv[]) {
    using namespace quillmark;
    const auto parsed = ParseFeedOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<FeedHelp>(parsed)) {
        std::fputs(kFeedUsage, stdout);
        return 0;
    }
    if (std::holds_alternative<FeedVersion>(parsed)) {
        std::fputs(VersionLine("quillmark-feed").c_str(), stdout);
        return 0;
    }
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "quillmark-feed: %s\n%s", error->c_str(), kFeedUsage);
        return 2;
    }
    const FeedOptions& options = std::get<FeedOptions>(parsed);
    if (options.source == FeedSourceKind::Series) return RunSeriesFeed(options);

    FeedHeaders headers;
    if (!options.headerFile.empty()) {
        auto read = ReadFeedHeaders(options.headerFile);
        if (const auto* error = std::get_if<std::string>(&read)) {
            std::fprintf(stderr, "quillmark-feed: %s\n", error->c_str());
            return 2;
        }
        headers = std::move(std::get<FeedHeaders>(read));
    }
    return RunLiveFeed(options, headers, argc, argv);
}
