// The live sources: a pipe, a growing file, an HTTP ticker, a WebSocket.
#pragma once

#include "tools/feed/feed_headers.h"
#include "tools/feed/feed_options.h"

namespace quillmark {

// Runs until the source ends or a stop request; the exit status.
int RunLiveFeed(const FeedOptions& options, const FeedHeaders& headers, int argc, char** argv);

}  // namespace quillmark
