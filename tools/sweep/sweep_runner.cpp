/*
 * Runs the replays of a sweep and turns each into table rows. SweepSettings picks the pairs of one
 * slice, RunSweep hands them out to threads, and RunSetting replays the ticks for one pair and
 * tallies the signals once per threshold. The threads share the ticks and the plan for reading, an
 * atomic index for the next setting, and a mutex that guards the progress count, the callback and
 * the first failure.
 */
#include "sweep_runner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "evaluation/signal_evaluation.h"
#include "tools/replay/replay_session.h"

namespace quillmark {

// The index runs on across both loops. For sensitivities 1, 2 and profits 20, 50, 100, slice 1 of
// 2 takes indexes 0, 2 and 4: (1,20), (1,100) and (2,50). `shards` must not be 0, as it is a
// divisor.
std::vector<SweepSetting> SweepSettings(const std::vector<int>& sensitivities,
                                        const std::vector<int>& profits, std::size_t shard,
                                        std::size_t shards) {
    std::vector<SweepSetting> settings;
    std::size_t index = 0;
    for (const int sensitivity : sensitivities) {
        for (const int profit : profits) {
            if (index++ % shards == shard - 1) settings.push_back({sensitivity, profit});
        }
    }
    return settings;
}

std::vector<SweepRow> RunSetting(std::span<const std::string_view> ticks,
                                 const std::string& seriesPath, const SweepPlan& plan,
                                 SweepSetting setting) {
    ReplayOptions options;
    options.sensitivity = setting.sensitivity;
    options.profitLevel = setting.profit;
    options.pricesPath = seriesPath;
    ReplaySession session(options);
    SignalEvaluation evaluation(static_cast<std::int64_t>(plan.learn));
    // Attached before Run, so that the evaluation is in place while the ticks go through.
    session.Evaluate(&evaluation);
    session.Run(ticks);

    const std::vector<EvaluatedSignal> signals = evaluation.Results();
    std::vector<SweepRow> rows;
    // The thresholds share one replay. Only the tallied counts differ between these rows;
    // `signals` and `blindBuys` are the same in each.
    for (const int strength : plan.strengths) {
        const EvaluationTally tally = Tally(signals, strength);
        SweepRow& row = rows.emplace_back();
        row.sensitivity = setting.sensitivity;
        row.profit = setting.profit;
        row.minStrength = strength;
        row.quotes = static_cast<std::int64_t>(ticks.size());
        row.learn = static_cast<std::int64_t>(plan.learn);
        row.signals = static_cast<std::int64_t>(session.Signals());
        row.buy = tally.side[0];
        row.sell = tally.side[1];
        row.open = tally.open;
        // Needs `buy`, `sell` and `open` set first. ReadSweepCsv refuses a row in which this sum
        // does not hold.
        row.scored = row.Total().Decided() + row.open;
        row.blindBuys = evaluation.BlindBuys();
        row.cost = plan.cost;
        row.priceStep = session.PriceStep();
        row.points = static_cast<std::int64_t>(session.Engine().State().m_points.size());
    }
    return rows;
}

std::vector<SweepRow> RunSweep(
    std::span<const std::string_view> ticks, const std::string& seriesPath, const SweepPlan& plan,
    const std::vector<SweepSetting>& settings, unsigned jobs,
    const std::function<void(std::size_t, const std::vector<SweepRow>&)>& done) {
    // Sized in advance, so each thread writes an element of its own without a lock and nothing is
    // moved meanwhile.
    std::vector<std::vector<SweepRow>> results(settings.size());
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::size_t finished = 0;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < settings.size(); i = next++) {
            try {
                results[i] = RunSetting(ticks, seriesPath, plan, settings[i]);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
                // Leaves the other threads nothing more to take; they finish the setting they are
                // on and stop.
                next = settings.size();
                return;
            }
            const std::lock_guard lock(mutex);
            done(++finished, results[i]);
        }
    };
    // 0 jobs become 1, and 8 jobs for 3 settings become 3. The inner max keeps the upper bound
    // from falling below the lower when there are no settings.
    const std::size_t threads =
        std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(settings.size(), 1));
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    // Only after the joins may `failure` and `results` be read without the mutex.
    if (failure) std::rethrow_exception(failure);
    std::vector<SweepRow> rows;
    for (const auto& result : results) rows.insert(rows.end(), result.begin(), result.end());
    return rows;
}

}  // namespace quillmark
