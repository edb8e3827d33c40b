/*
 * Turns the arguments into a SweepOptions that is ready to run, or throws UsageError.
 * ParseSweepOptions first walks the arguments and keeps the setting lists as text; the checks that
 * depend on several options follow the loop, so the order of options on the command line does not
 * matter to them. The slice comes either from K/N or, for `--shard auto`, from scheduler variables
 * read through an Environment function, which lets a caller supply its own variables. Numbers pass
 * through one strict parser that refuses leftover characters.
 */
#include "sweep_options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <tuple>

#include "tools/replay/replay_options.h"

namespace quillmark {

namespace {

// Larger settings than these give no chart worth judging, and a range of
// them would only fill memory.
constexpr int kMaxSetting = 100000;

// Succeeds only when the whole text is one number that fits T: an empty text, "12x", " 5" and "+5"
// give nothing, and so does an overflow. For an unsigned T a minus sign is refused as well, so
// "-1" cannot wrap round to a huge count.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The range is 1 to kMaxSetting inclusive: "0" and "100001" give nothing.
std::optional<int> ParseSetting(std::string_view text) {
    const auto value = ParseWhole<int>(text);
    if (!value || *value < 1 || *value > kMaxSetting) return std::nullopt;
    return value;
}

// The parts are views into `text`, which must outlive them. There is at least one part, and empty
// ones are kept: "1,,2" gives "1", "" and "2", so the callers' number parsing can refuse the gap.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // For the last part `at` is npos and the count comes out far too large; substr cuts it at
        // the end of the text.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Keeps unset apart from malformed: an unset variable gives nothing, but one that is set to
// something unusable, even to an empty text, throws.
std::optional<long long> Variable(const Environment& environment, const char* name) {
    const auto text = environment(name);
    if (!text) return std::nullopt;
    const auto value = ParseWhole<long long>(*text);
    if (!value || *value < 0) {
        throw UsageError("--shard auto: " + std::string(name) + " is \"" + *text +
                         "\", not a whole number of 0 or more");
    }
    return value;
}

void ParseShard(const std::string& text, SweepOptions& options) {
    // Needs exactly two parts, so "3" and "1/2/3" fail like "0/3" and "4/3" do. The options are
    // changed only after the checks have passed.
    const auto parts = Split(text, '/');
    const auto k = parts.size() == 2 ? ParseWhole<std::size_t>(parts[0]) : std::nullopt;
    const auto n = parts.size() == 2 ? ParseWhole<std::size_t>(parts[1]) : std::nullopt;
    if (!k || !n || *k < 1 || *k > *n) {
        throw UsageError("--shard needs K/N with 1 <= K <= N, for example 2/3, not \"" + text +
                         "\"");
    }
    options.shard = *k;
    options.shards = *n;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
    // A null pointer must not reach the string constructor. The value is copied because getenv's
    // buffer can change when the environment does.
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

std::pair<std::size_t, std::size_t> SchedulerShard(const Environment& environment,
                                                   std::size_t shards) {
    // All the variables are read before a scheduler is chosen, so a malformed one is an error even
    // if its scheduler turns out not to be the one used.
    const auto id = Variable(environment, "SLURM_ARRAY_TASK_ID");
    const auto min = Variable(environment, "SLURM_ARRAY_TASK_MIN");
    const auto max = Variable(environment, "SLURM_ARRAY_TASK_MAX");
    const auto count = Variable(environment, "SLURM_ARRAY_TASK_COUNT");
    const auto index = Variable(environment, "JOB_COMPLETION_INDEX");
    if (id && index) {
        throw UsageError(
            "--shard auto: both SLURM_ARRAY_TASK_ID and JOB_COMPLETION_INDEX are set; give "
            "--shard K/N");
    }
    if (id) {
        // The array's tasks are numbered MIN to MAX without gaps; a stepped or
        // listed array would leave slices out.
        if (!min || (!max && !count)) {
            throw UsageError(
                "--shard auto: SLURM_ARRAY_TASK_ID needs SLURM_ARRAY_TASK_MIN with "
                "SLURM_ARRAY_TASK_MAX or SLURM_ARRAY_TASK_COUNT");
        }
        // MIN 5 and MAX 8 make 4 tasks. COUNT stands in when MAX is not set.
        const long long n = max ? *max - *min + 1 : *count;
        // An array 0 to 6 in steps of 2 has MAX 6 but COUNT 4, and 7 against 4 is refused. The ID
        // must also lie among the n tasks from MIN on: with MIN 1 and 3 tasks, ID 4 fails because
        // 4 - 1 is not below 3.
        if (n < 1 || (max && count && *count != n) || *id < *min || *id - *min >= n) {
            throw UsageError("--shard auto: the Slurm array's task " + std::to_string(*id) +
                             " of " + std::to_string(*min) + ".." +
                             (max ? std::to_string(*max) : "?") + " (" +
                             (count ? std::to_string(*count) : "?") +
                             " tasks) is not one of a range of tasks without gaps");
        }
        // --shards is optional for an array, which knows its own size, but a given value has to
        // agree with it.
        if (shards != 0 && shards != static_cast<std::size_t>(n)) {
            throw UsageError("--shards " + std::to_string(shards) + " against " +
                             std::to_string(n) + " tasks of the Slurm array");
        }
        // Slices count from 1 wherever the array starts: ID 6 with MIN 5 and MAX 8 becomes slice 2
        // of 4.
        return {static_cast<std::size_t>(*id - *min + 1), static_cast<std::size_t>(n)};
    }
    if (index) {
        // The index alone does not tell how many tasks there are, so the total has to come from
        // the command line.
        if (shards == 0) {
            throw UsageError(
                "--shard auto: JOB_COMPLETION_INDEX needs --shards N, the Job's completions");
        }
        if (static_cast<unsigned long long>(*index) >= shards) {
            throw UsageError("--shard auto: JOB_COMPLETION_INDEX " + std::to_string(*index) +
                             " is not below --shards " + std::to_string(shards));
        }
        // The index counts from 0 and slices from 1: with --shards 3, index 0 is slice 1 and index
        // 2 is slice 3, while index 3 was refused above.
        return {static_cast<std::size_t>(*index) + 1, shards};
    }
    throw UsageError(
        "--shard auto: neither a Slurm job array (SLURM_ARRAY_TASK_ID) nor a Kubernetes "
        "Indexed Job (JOB_COMPLETION_INDEX) is set");
}

std::vector<int> ParseSettingList(const std::string& name, const std::string& text) {
    std::vector<int> values;
    for (const std::string_view item : Split(text, ',')) {
        const auto dots = item.find("..");
        // Without dots, substr takes the whole item and `high` repeats `low`, so "5" is handled as
        // the range 5..5.
        const auto low = ParseSetting(item.substr(0, dots));
        const auto high =
            dots == std::string_view::npos ? low : ParseSetting(item.substr(dots + 2));
        // An empty item, a value out of range and a backward range such as 3..1 all end here. The
        // limit on each value also bounds how far the loop below can run.
        if (!low || !high || *high < *low) {
            throw UsageError(
                name + " needs whole numbers from 1 to " + std::to_string(kMaxSetting) +
                " as a list or a range A..B with A <= B (1,2,5 or 1..30), not \"" + text + "\"");
        }
        for (int value = *low; value <= *high; ++value) values.push_back(value);
    }
    // unique drops only equal neighbours, so the sort must come first: "1..3,2,5" becomes
    // 1,2,2,3,5 and then 1,2,3,5.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

SweepOptions ParseSweepOptions(const std::vector<std::string>& args,
                               const Environment& environment) {
    SweepOptions options;
    bool autoShard = false;
    std::size_t shards = 0;
    // The defaults are text in the form a user would type and go through the same parser after the
    // loop. When an option is repeated, its last value counts.
    std::string sensitivities = "1..30";
    std::string profits = "20,50,100,150";
    std::string strengths = "1";
    // Remembers that an option describing the sweep itself was given, which --merge has to refuse.
    bool settingsGiven = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        if (name == "-h" || name == "--help") {
            // The loop goes on after help or version, so a wrong option further on is still an
            // error.
            options.help = true;
            continue;
        }
        if (name == "-v" || name == "--version") {
            options.version = true;
            continue;
        }
        if (name == "--merge") {
            options.merge = true;
            continue;
        }
        // Anything without two leading dashes is taken as a file name, a single dash included. How
        // many files are allowed depends on --merge, which may come later, so they are only
        // collected here.
        if (name.rfind("--", 0) != 0) {
            files.push_back(name);
            continue;
        }
        const std::string value = TakeOptionValue(name, args, i);
        if (name == "--sensitivity") {
            sensitivities = value;
            settingsGiven = true;
        } else if (name == "--profit") {
            profits = value;
            settingsGiven = true;
        } else if (name == "--strength") {
            strengths = value;
            settingsGiven = true;
        } else if (name == "--cost") {
            options.cost = ParseCost(value);
            settingsGiven = true;
        } else if (name == "--column") {
            // An empty column means "not given" in CheckSeries, so an empty value is refused here.
            // The same holds for the table and chart paths, whose emptiness switches that output
            // off.
            if (value.empty()) throw UsageError("--column needs a column name or number");
            options.column = value;
            settingsGiven = true;
        } else if (name == "--learn") {
            // Zero is valid and means no learning quotes. The upper limit depends on the length of
            // the series and is checked by CheckSeries once that is known.
            const auto learn = ParseWhole<std::size_t>(value);
            if (!learn) throw UsageError("--learn needs a number of quotes, not \"" + value + "\"");
            options.learn = *learn;
            settingsGiven = true;
        } else if (name == "--jobs") {
            const auto jobs = ParseWhole<unsigned>(value);
            // Zero is refused, which leaves 0 in options.jobs free to mean that no number was
            // given.
            if (!jobs || *jobs < 1 || *jobs > 1024) {
                throw UsageError("--jobs needs a number from 1 to 1024, not \"" + value + "\"");
            }
            options.jobs = *jobs;
        } else if (name == "--shard") {
            // The last --shard wins: a later K/N switches auto off again, and a later auto has its
            // slice filled in after the loop.
            autoShard = value == "auto";
            if (!autoShard) ParseShard(value, options);
            settingsGiven = true;
        } else if (name == "--shards") {
            const auto n = ParseWhole<std::size_t>(value);
            // Zero is refused because SchedulerShard reads 0 as "not given".
            if (!n || *n < 1 || *n > 1000000) {
                throw UsageError("--shards needs a number of slices of 1 or more, not \"" + value +
                                 "\"");
            }
            shards = *n;
            settingsGiven = true;
        } else if (name == "--table") {
            if (value.empty()) throw UsageError("--table needs a file name");
            options.tablePath = value;
        } else if (name == "--chart") {
            if (value.empty()) throw UsageError("--chart needs a file name");
            options.chartPath = value;
        } else {
            throw UsageError("unknown option " + name);
        }
    }
    // Leaves before the checks below, since help and version need no series; the setting lists are
    // still empty then.
    if (options.help || options.version) return options;
    if (options.merge) {
        // The tables already hold what the sweep options chose.
        if (settingsGiven) throw UsageError("--merge takes only --table, --chart and TABLES");
        if (files.empty()) throw UsageError("--merge needs the tables of the slices");
        options.mergePaths = files;
        return options;
    }
    // Waits until the loop is over, so --shards may stand before or after --shard auto.
    if (shards != 0 && !autoShard) throw UsageError("--shards goes with --shard auto");
    // The environment is consulted only for auto, so scheduler variables do not affect a run with
    // K/N or without a slice.
    if (autoShard) std::tie(options.shard, options.shards) = SchedulerShard(environment, shards);
    if (files.empty()) throw UsageError("no price series given");
    if (files.size() > 1) throw UsageError("more than one price series: \"" + files[1] + "\"");
    options.seriesPath = files.front();
    options.sensitivities = ParseSettingList("--sensitivity", sensitivities);
    options.profits = ParseSettingList("--profit", profits);
    options.strengths = ParseSettingList("--strength", strengths);
    return options;
}

}  // namespace quillmark
