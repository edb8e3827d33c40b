// Publishing an event to the event server's clients, as a tick would: one
// client that never reads is connected beside the reading ones, until it is
// dropped for falling behind. Each publish is timed alone; what the clients
// do in the event loop between two publishes is not counted.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "session/event_server.h"
#include "session/event_test_clients.h"

namespace quillmark {
namespace {

// The server is created with this token, and both the reading clients and the stalled one present
// it when they connect.
const QByteArray kToken = "0123456789abcdef0123456789abcdef";

// Takes its own copy, so sorting leaves the caller's samples in order. The index is cut down to a
// whole number: with 20000 samples and a share of 0.99, 19799.01 picks element 19799. The samples
// must not be empty, since size() - 1 would wrap around.
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Server and clients make progress only while this loop processes events. It gives up after ten
// seconds, and the result tells whether the condition holds at the end.
template <typename Done>
bool WaitFor(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000) QCoreApplication::processEvents();
    return done();
}

void BM_PublishWithStalledClient(benchmark::State& state) {
    const QString stream = QStringLiteral("USDCHF_s25p20");
    EventServer server(0, kToken, {});
    if (!server.Listen()) return state.SkipWithError("cannot listen");
    std::vector<std::unique_ptr<testing::EventTestClient>> reading;
    for (int i = 0; i < state.range(0); ++i) {
        reading.push_back(std::make_unique<testing::EventTestClient>());
        reading.back()->Open(server.Port(), QStringLiteral("/"), kToken);
    }
    testing::StalledTestClient stalled(server.Port(), "/?token=" + kToken);
    // The stalled client counts too, so 63 reading clients make 64 connections.
    const int clients = static_cast<int>(state.range(0)) + 1;
    // A client sees its connection open once the server serves it.
    if (!WaitFor([&] {
            return server.ConnectionCount() == clients &&
                   std::all_of(reading.begin(), reading.end(),
                               [](const auto& client) { return client->Connected(); });
        }))
        return state.SkipWithError("the clients did not connect");

    std::vector<double> withStalled;
    std::vector<double> all;
    qint64 seq = 0;
    double droppedAt = 0;
    for (auto _ : state) {
        // Built before the clock starts, so that making the line is not timed.
        const QByteArray line = testing::EventLine(stream, ++seq, 300);
        const auto start = std::chrono::steady_clock::now();
        server.Publish(stream, line);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        // Manual time is given in seconds, hence the factor on the microseconds.
        state.SetIterationTime(us * 1e-6);
        all.push_back(us);
        // Zero means no drop seen yet, as seq is already 1 at the first publish. The sample is
        // taken before the drop check, so the publish that leads to the drop still counts as one
        // with the stalled client.
        if (droppedAt == 0) withStalled.push_back(us);
        QCoreApplication::processEvents();
        if (droppedAt == 0 && server.ConnectionCount() < clients)
            droppedAt = static_cast<double>(seq);
    }
    // Lets lines still under way arrive. A timeout is not an error here: all_received then shows
    // 0.
    WaitFor([&] {
        return std::all_of(reading.begin(), reading.end(),
                           [&](const auto& client) { return client->received.size() == seq; });
    });
    state.counters["median_us"] = Percentile(all, 0.5);
    state.counters["p99_us"] = Percentile(all, 0.99);
    state.counters["max_us"] = *std::max_element(all.begin(), all.end());
    state.counters["stalled_median_us"] = Percentile(withStalled, 0.5);
    state.counters["stalled_p99_us"] = Percentile(withStalled, 0.99);
    state.counters["dropped_at"] = droppedAt;
    state.counters["all_received"] =
        std::all_of(reading.begin(), reading.end(),
                    [&](const auto& client) { return client->received.size() == seq; });
}
// The fixed count gives each run 20000 samples for its percentiles.
BENCHMARK(BM_PublishWithStalledClient)
    ->ArgName("reading")
    ->Arg(1)
    ->Arg(63)
    ->Iterations(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillmark
