// A build without Qt has the series replay only.
#include <cstdio>

#include "tools/feed/feed_live.h"

namespace quillmark {

int RunLiveFeed(const FeedOptions&, const FeedHeaders&, int, char**) {
    std::fputs(
        "quillmark-feed: this build has no live sources (it was built without Qt); "
        "only SERIES can be played\n",
        stderr);
    return 2;
}

}  // namespace quillmark
