/*
 * Carries a signal from its handler to the event loop through a socket pair: OnSignal writes to
 * one end, and a notifier on the other reads the byte and emits terminationRequested.
 */
#include "termination_watcher.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace quillmark {

namespace {

std::array<int, 2> g_pipe{-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pipe[0], &byte, 1);
}

bool InstallHandlers() {
    // The pair must exist before the handlers, or an early signal would be written to descriptor
    // -1. On failure the signals keep their former action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe.data()) != 0) return false;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    return true;
}

}  // namespace

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent) {
    // Runs once per process, however many watchers are made.
    static const bool installed = InstallHandlers();
    if (!installed) return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // Takes one byte at a time; bytes still waiting wake the notifier again.
        [[maybe_unused]] const auto read = ::read(g_pipe[1], &byte, 1);
        Q_EMIT terminationRequested();
    });
}

}  // namespace quillmark
