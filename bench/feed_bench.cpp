// quillmark-feed as a user runs it, a whole process fed by a pipe or by a
// WebSocket server of the benchmark's own on 127.0.0.1: the prices per second
// it takes, how far behind the source the price in OUT.dat is while the
// source sends at a steady rate, and how long it takes to end on SIGTERM
// while the source sends as fast as it can.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "tools/feed/feed_test_servers.h"

extern char** environ;

namespace quillmark {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The n-th price of a source: each one tells its place, and none jumps far
// enough from the one before to be held back.
std::string NthPrice(long n) {
    char text[32];
    std::snprintf(text, sizeof text, "1.%07ld", n);
    return text;
}

// The place of the price in OUT.dat, if it holds one.
std::optional<long> PlaceInFile(const std::string& path) {
    char text[64];
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return std::nullopt;
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got < 10 || text[0] != '1' || text[1] != '.') return std::nullopt;
    text[got] = '\0';
    return std::strtol(text + 2, nullptr, 10);
}

// A quillmark-feed process in `folder`, its messages discarded; with a pipe
// to its stdin when asked.
class FeedProcess {
public:
    FeedProcess(const std::vector<std::string>& arguments, const std::string& folder,
                bool pipeStdin) {
        std::vector<std::string> args{QUILLMARK_FEED};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int input[2] = {-1, -1};
        if (pipeStdin && ::pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipeStdin) posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (pipeStdin) {
            ::close(input[0]);
            stdin_ = input[1];
        }
        if (error != 0) throw std::runtime_error("cannot start " + args[0]);
    }
    ~FeedProcess() {
        CloseStdin();
        if (!Ended()) Kill();
    }

    int stdinFd() const { return stdin_; }
    void CloseStdin() {
        if (stdin_ >= 0) ::close(stdin_);
        stdin_ = -1;
    }
    void Terminate() { ::kill(pid_, SIGTERM); }
    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    bool Ended() {
        if (!status_ && ::waitpid(pid_, &waited_, WNOHANG) == pid_) status_ = waited_;
        return status_.has_value();
    }
    void Wait() {
        while (!status_) {
            if (::waitpid(pid_, &waited_, 0) == pid_) status_ = waited_;
        }
    }
    bool ExitedWell() const { return status_ && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0; }

private:
    pid_t pid_ = 0;
    int stdin_ = -1;
    int waited_ = 0;
    std::optional<int> status_;
};

// Writes the prices from `first` on into the pipe until `count` are written
// or the pipe is closed by the reader; true when all were.
bool WritePrices(int fd, long first, long count) {
    std::string block;
    for (long n = first; n < first + count; ++n) {
        block += NthPrice(n);
        block += '\n';
        if (block.size() < (1 << 16) && n + 1 < first + count) continue;
        for (std::size_t done = 0; done < block.size();) {
            const ssize_t wrote = ::write(fd, block.data() + done, block.size() - done);
            if (wrote < 0) return false;
            done += static_cast<std::size_t>(wrote);
        }
        block.clear();
    }
    return true;
}

// Runs the event loop, every millisecond asking `step` whether it is done.
void RunEveryMillisecond(const std::function<bool()>& step) {
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (step()) loop.quit();
    });
    timer.start(1);
    loop.exec();
}

// A WebSocket server that sends the prices to its one client: at `rate` a
// second, or when rate is 0 as fast as the connection takes them, up to
// `count` (0: no end). Remembers when it sent each one.
class PriceServer {
public:
    PriceServer(double rate, long count)
        : rate_(rate), count_(count), server_([this](QWebSocket& socket, int) {
              client_ = &socket;
              start_ = Clock::now();
          }) {}

    std::string Url() const { return server_.Url().toStdString(); }
    bool Connected() const { return client_ != nullptr; }
    Clock::time_point start() const { return start_; }
    long sent() const { return static_cast<long>(sentAt_.size()); }
    Clock::time_point SentAt(long n) const { return sentAt_[static_cast<std::size_t>(n)]; }

    // Sends what is due; called every millisecond.
    void Send() {
        if (!client_) return;
        long due;
        if (rate_ > 0) {
            due = static_cast<long>(SecondsSince(start_) * rate_) + 1 - sent();
        } else {
            // Keeps a few megabytes queued, so that the feed never waits on it.
            due = client_->bytesToWrite() < (4 << 20) ? 5'000 : 0;
        }
        if (count_ > 0) due = std::min(due, count_ - sent());
        for (long i = 0; i < due; ++i) {
            const long n = sent();
            client_->sendTextMessage(QString::fromLatin1(
                "{\"price\":\"" + QByteArray::fromStdString(NthPrice(n)) +
                "\",\"seq\":" + QByteArray::number(static_cast<qlonglong>(n)) + "}"));
            sentAt_.push_back(Clock::now());
        }
    }

private:
    double rate_;
    long count_;
    testing::TestWebSocketServer server_;
    QWebSocket* client_ = nullptr;
    Clock::time_point start_;
    std::vector<Clock::time_point> sentAt_;
};

std::vector<std::string> WebSocketArguments(const PriceServer& server) {
    return {"--websocket", server.Url(), "--field", "/price", "OUT.dat"};
}

// Prices through a pipe: a million lines written as fast as the pipe takes
// them, from the start of the process to its end. With files: OUT.dat sits
// in a folder of that many other files.
void BM_FeedStdin(benchmark::State& state) {
    constexpr long kPrices = 1'000'000;
    testing::TempDir dir;
    for (long i = 0; i < state.range(0); ++i) std::ofstream(dir / ("other-" + std::to_string(i)));
    for (auto _ : state) {
        const auto start = Clock::now();
        FeedProcess feed({"--stdin", "OUT.dat"}, dir.path().string(), true);
        if (!WritePrices(feed.stdinFd(), 0, kPrices)) {
            state.SkipWithError("the feed stopped reading");
            break;
        }
        feed.CloseStdin();
        feed.Wait();
        state.SetIterationTime(SecondsSince(start));
        if (!feed.ExitedWell() || PlaceInFile(dir / "OUT.dat") != kPrices - 1) {
            state.SkipWithError("the feed did not write the last price");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kPrices);
}
BENCHMARK(BM_FeedStdin)
    ->ArgName("files")
    ->Arg(0)
    ->Arg(20'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Prices through a WebSocket: a million messages sent as fast as the
// connection takes them, from the connection to the last price in OUT.dat.
void BM_FeedWebSocket(benchmark::State& state) {
    constexpr long kPrices = 1'000'000;
    testing::TempDir dir;
    const std::string out = dir / "OUT.dat";
    for (auto _ : state) {
        std::filesystem::remove(out);
        PriceServer server(0, kPrices);
        FeedProcess feed(WebSocketArguments(server), dir.path().string(), false);
        const auto limit = Clock::now() + std::chrono::seconds(60);
        bool done = false;
        RunEveryMillisecond([&] {
            server.Send();
            done = PlaceInFile(out) == kPrices - 1;
            return done || feed.Ended() || Clock::now() > limit;
        });
        if (!done) {
            state.SkipWithError("the feed did not write the last price");
            break;
        }
        state.SetIterationTime(SecondsSince(server.start()));
    }
    state.SetItemsProcessed(state.iterations() * kPrices);
}
BENCHMARK(BM_FeedWebSocket)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// How far behind the source OUT.dat is while a WebSocket sends `rate`
// prices a second: read every millisecond for four seconds after the first
// price, it holds either the newest price sent (not behind) or an older one,
// behind by the time since the next one was sent. The counters in ms.
void BM_FeedBehind(benchmark::State& state) {
    const double rate = static_cast<double>(state.range(0));
    testing::TempDir dir;
    const std::string out = dir / "OUT.dat";
    for (auto _ : state) {
        PriceServer server(rate, 0);
        FeedProcess feed(WebSocketArguments(server), dir.path().string(), false);
        std::vector<double> behind;
        const auto limit = Clock::now() + std::chrono::seconds(30);
        RunEveryMillisecond([&] {
            server.Send();
            if (const auto place = PlaceInFile(out)) {
                const long newest = server.sent() - 1;
                behind.push_back(*place >= newest ? 0.0
                                                  : std::chrono::duration<double>(
                                                        Clock::now() - server.SentAt(*place + 1))
                                                        .count());
            }
            return behind.size() >= 4000 || feed.Ended() || Clock::now() > limit;
        });
        if (behind.size() < 4000) {
            state.SkipWithError("the feed wrote no prices");
            break;
        }
        state.SetIterationTime(SecondsSince(server.start()));
        std::sort(behind.begin(), behind.end());
        state.counters["median_ms"] = behind[behind.size() / 2] * 1e3;
        state.counters["p99_ms"] = behind[behind.size() * 99 / 100] * 1e3;
        state.counters["max_ms"] = behind.back() * 1e3;
        state.counters["sent"] = static_cast<double>(server.sent());
    }
}
BENCHMARK(BM_FeedBehind)
    ->ArgName("per_second")
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From SIGTERM to the end of the process, after a second of a source that
// sends as fast as the feed takes it and goes on sending: a WebSocket, and
// (source:1) a pipe.
void BM_FeedStopUnderLoad(benchmark::State& state) {
    const bool pipe = state.range(0) == 1;
    testing::TempDir dir;
    for (auto _ : state) {
        PriceServer server(0, 0);
        FeedProcess feed(
            pipe ? std::vector<std::string>{"--stdin", "OUT.dat"} : WebSocketArguments(server),
            dir.path().string(), pipe);
        std::atomic<bool> writing = true;
        std::thread writer;
        if (pipe) {
            writer = std::thread([&, fd = feed.stdinFd()] {
                for (long n = 0; writing && WritePrices(fd, n % 1'000'000, 10'000); n += 10'000) {
                }
            });
        }
        const auto loaded = Clock::now();
        std::optional<Clock::time_point> stopped;
        Clock::time_point ended;
        const auto limit = loaded + std::chrono::seconds(60);
        RunEveryMillisecond([&] {
            server.Send();
            if (!stopped && SecondsSince(loaded) >= 1.0) {
                stopped = Clock::now();
                feed.Terminate();
            }
            ended = Clock::now();
            return feed.Ended() || ended > limit;
        });
        writing = false;
        if (!feed.Ended()) feed.Kill();
        if (writer.joinable()) writer.join();  // its pipe has lost its reader
        if (!stopped || !feed.ExitedWell()) {
            state.SkipWithError("the feed did not end well on SIGTERM");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(ended - *stopped).count());
    }
}
BENCHMARK(BM_FeedStopUnderLoad)
    ->ArgName("source")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillmark

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);  // a feed that ends closes its pipe
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
