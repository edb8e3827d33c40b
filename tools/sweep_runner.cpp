/*
 * Replays one series once per setting and returns a row of counts for each. SweepSettings picks
 * one shard's settings; RunSweep shares them out among threads, each of which calls RunSetting
 * with a session and evaluation of its own. An atomic index hands out the work, and a mutex guards
 * the progress count and the first failure. Rows stay in the order of the settings, so thread
 * timing does not show in the result.
 */
#include "sweep_runner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "replay_session.h"
#include "signal_evaluation.h"

namespace quillmark {

std::vector<SweepSetting> SweepSettings(const std::vector<int>& sensitivities,
                                        const std::vector<int>& profits, std::size_t shard,
                                        std::size_t shards) {
    std::vector<SweepSetting> settings;
    std::size_t index = 0;
    for (const int sensitivity : sensitivities) {
        for (const int profit : profits) {
            // Deals the settings out in turn: of 3 shards, the second gets indexes 1, 4, 7 and so
            // on. The shards fit together only if each run is given the same lists in the same
            // order.
            if (index++ % shards == shard - 1) settings.push_back({sensitivity, profit});
        }
    }
    return settings;
}

SweepRow RunSetting(const std::vector<std::string>& ticks, const std::string& seriesPath,
                    std::size_t learn, SweepSetting setting) {
    ReplayOptions options;
    options.sensitivity = setting.sensitivity;
    options.profitLevel = setting.profit;
    options.pricesPath = seriesPath;
    ReplaySession session(options);
    SignalEvaluation evaluation(static_cast<std::int64_t>(learn));
    // Attached before Run, so that the evaluation is in place for the whole replay; its results
    // are read afterwards.
    session.Evaluate(&evaluation);
    session.Run(ticks);

    const std::vector<EvaluatedSignal> signals = evaluation.Results();
    const EvaluationTally tally = Tally(signals);
    SweepRow row;
    row.sensitivity = setting.sensitivity;
    row.profit = setting.profit;
    row.quotes = static_cast<std::int64_t>(ticks.size());
    row.learn = static_cast<std::int64_t>(learn);
    row.signals = static_cast<std::int64_t>(session.Signals());
    row.scored = static_cast<std::int64_t>(signals.size());
    row.buy = tally.side[0];
    row.sell = tally.side[1];
    row.open = tally.open;
    return row;
}

std::vector<SweepRow> RunSweep(const std::vector<std::string>& ticks, const std::string& seriesPath,
                               std::size_t learn, const std::vector<SweepSetting>& settings,
                               unsigned jobs, const std::function<void(std::size_t)>& done) {
    std::vector<SweepRow> rows(settings.size());
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::size_t finished = 0;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < settings.size(); i = next++) {
            try {
                // Needs no lock: each index is handed out once, and rows never changes size.
                rows[i] = RunSetting(ticks, seriesPath, learn, settings[i]);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
                // Leaves no index to hand out, so the other threads finish their current setting
                // and stop.
                next = settings.size();
                return;
            }
            const std::lock_guard lock(mutex);
            // Called under the lock, so the counts arrive one at a time and in order. It must not
            // throw, as it runs outside the try.
            done(++finished);
        }
    };
    const std::size_t threads =
        std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(settings.size(), 1));
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too.
    for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
    return rows;
}

}  // namespace quillmark
