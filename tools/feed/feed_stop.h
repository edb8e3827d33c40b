// SIGINT and SIGTERM as a request to end the feed cleanly.
#pragma once

namespace quillmark {

void InstallFeedStopHandlers();
bool FeedStopRequested();

}  // namespace quillmark
