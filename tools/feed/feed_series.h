// The series replay: each price of a series file in turn becomes OUT.dat.
#pragma once

#include "tools/feed/feed_options.h"

namespace quillmark {

// The exit status: 0 after the last price or a stop request, 1 on failure.
int RunSeriesFeed(const FeedOptions& options);

}  // namespace quillmark
