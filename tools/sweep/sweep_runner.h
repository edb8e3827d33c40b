// Replays a series once per setting, many settings at once: each job has an
// engine and pattern stores of its own and learns in memory only, so the
// results do not depend on the number of jobs.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sweep_table.h"

namespace quillmark {

struct SweepSetting {
    int sensitivity = 0;
    int profit = 0;
};

// Every pair of a sensitivity and a profit level, sensitivity first, then the
// K-th of every N of them: slices of about equal work, since small boxes take
// longest.
std::vector<SweepSetting> SweepSettings(const std::vector<int>& sensitivities,
                                        const std::vector<int>& profits, std::size_t shard = 1,
                                        std::size_t shards = 1);

// What every replay of a sweep shares.
struct SweepPlan {
    std::size_t learn = 0;          // the signals are scored from this quote on
    std::vector<int> strengths{1};  // a row per threshold
    double cost = 0;                // price steps per decided signal
};

// One replay of the ticks, judged once per strength threshold of the plan.
// `seriesPath` is the series' file, whose name decides the instrument as the
// price file's does.
std::vector<SweepRow> RunSetting(std::span<const std::string_view> ticks,
                                 const std::string& seriesPath, const SweepPlan& plan,
                                 SweepSetting setting);

// RunSetting for every setting on `jobs` threads, rows in the order of the
// settings. `done` is told the number of settings finished and that
// setting's rows, by one thread at a time.
std::vector<SweepRow> RunSweep(
    std::span<const std::string_view> ticks, const std::string& seriesPath, const SweepPlan& plan,
    const std::vector<SweepSetting>& settings, unsigned jobs,
    const std::function<void(std::size_t, const std::vector<SweepRow>&)>& done);

}  // namespace quillmark
