// What a tick pays for the alerts: an event line handed to the alerts while
// one webhook's receiver on 127.0.0.1 takes the connection and never answers,
// beside a channel that delivers. Each hand-over is timed alone.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include "alerts/alert_dispatcher.h"
#include "alerts/make_sender.h"

namespace quillmark {
namespace {

// Sorts its own copy, so the caller's samples keep their order, and takes the value at the
// truncated index without interpolating: of 20000 samples, share 0.5 gives index 9999 and share
// 0.99 gives index 19799. The samples must not be empty, since size() - 1 would wrap around.
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// A socket that listens and never accepts: connections wait in its backlog.
struct StalledReceiver {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    StalledReceiver() {
        // The port is left 0, so that bind picks a free one; getsockname then writes the chosen
        // port back into this address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(fd, 16);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~StalledReceiver() { ::close(fd); }
};

// Holds only a reference to the counter, which must outlive it: the benchmark declares the counter
// before the dispatcher, so the dispatcher is destroyed first.
class CountingSender : public Sender {
public:
    explicit CountingSender(std::atomic<int>& count) : m_count(count) {}
    DeliveryResult Deliver(const AlertMessage&) override {
        ++m_count;
        return {true, {}};
    }

private:
    std::atomic<int>& m_count;
};

void BM_AlertsWithStalledReceiver(benchmark::State& state) {
    StalledReceiver stalled;
    QTemporaryDir dir;
    AlertConfig config;
    ChannelConfig hook;
    hook.name = QStringLiteral("stalled");
    hook.kind = ChannelKind::Webhook;
    hook.url = QStringLiteral("http://127.0.0.1:%1/hook").arg(stalled.port);
    hook.timeoutMs = 60000;
    config.channels.push_back(hook);
    ChannelConfig quick = hook;
    quick.name = QStringLiteral("quick");
    quick.queueLimit = 100000;  // all of them, to show that none waits for the stalled one
    config.channels.push_back(quick);
    std::atomic<int> delivered{0};
    AlertDispatcher alerts(
        config,
        [&](const ChannelConfig& channel) -> std::unique_ptr<Sender> {
            // The copied channel is still a webhook with the stalled address, so the name alone
            // decides that it gets the counting sender and opens no connection.
            if (channel.name == u"quick") return std::make_unique<CountingSender>(delivered);
            return MakeSender(channel);
        },
        dir.filePath(QStringLiteral("delivery.jsonl")));
    const QByteArray line =
        R"({"v":1,"seq":1,"time":"2027-01-03T16:40:12.345Z","instrument":"USDCHF","sensitivity":25,"profit":20,"kind":"signal","side":"buy","strength":42,"level":25,"repeat":2,"price":"1.193000","tick":12,"point":40})"
        "\n";
    std::vector<double> times;
    quint64 seq = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        alerts.onEventLine(QStringLiteral("USDCHF_s25p20"), ++seq, line);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        // Manual times are given in seconds: 250 microseconds go in as 0.00025. The sample is
        // stored after the clock was read, so a growing vector adds nothing to it.
        state.SetIterationTime(us * 1e-6);
        times.push_back(us);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Untimed: Qt events are run until the quick channel has counted every hand-over, seq being
    // their number. The deadline ends the wait if some do not arrive, and quick_delivered can then
    // stay below events.
    while (delivered < int(seq) && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents();
    state.counters["median_us"] = Percentile(times, 0.5);
    state.counters["p99_us"] = Percentile(times, 0.99);
    state.counters["max_us"] = *std::max_element(times.begin(), times.end());
    state.counters["quick_delivered"] = delivered.load();
    state.counters["events"] = double(seq);
}
// The count is fixed below the quick channel's queue limit of 100000, so that the limit leaves
// room for every event.
BENCHMARK(BM_AlertsWithStalledReceiver)
    ->Iterations(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillmark
