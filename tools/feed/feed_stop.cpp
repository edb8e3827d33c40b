/*
 * Turns SIGINT and SIGTERM into a flag that the program has to ask for, since a signal handler may
 * do very little itself.
 */
#include "feed_stop.h"

#include <csignal>

namespace quillmark {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

void InstallFeedStopHandlers() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool FeedStopRequested() {
    return stopRequested != 0;
}

}  // namespace quillmark
