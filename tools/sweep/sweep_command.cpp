/*
 * Turns a quillmark-sweep command line into results and an exit status. Bad options end in status
 * 2 before the series or a table is read. After that the table comes either from merging slice
 * tables or from replaying one series, and both branches feed the same last steps: table file,
 * chart, printed rows, verdict. The helpers report trouble by throwing, and the exception's type
 * picks the status. While a sweep runs, the callback given to RunSweep redraws a progress line on
 * the error stream, so the output stream carries just the results.
 */
#include "sweep_command.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "base/file_io.h"
#include "evaluation/signal_evaluation.h"
#include "sweep_chart.h"
#include "sweep_options.h"
#include "sweep_record.h"
#include "sweep_runner.h"
#include "sweep_table.h"
#include "sweep_verdict.h"
#include "tools/common/price_series.h"
#include "tools/common/tool_version.h"
#include "tools/replay/replay_options.h"

namespace quillmark {

namespace {

// Called before any replay, so a chart that cannot be drawn is refused at once and not after a
// long sweep. It also establishes that `chart` is not null whenever chartPath is set, which the
// later chart->Write call relies on.
void CheckChart(const SweepOptions& options, SweepChart* chart) {
    if (options.chartPath.empty()) return;
    if (!chart) {
        throw UsageError(
            "--chart needs the Qt layers, and this quillmark-sweep was built without them");
    }
    if (const std::string error = chart->TypeError(options.chartPath); !error.empty())
        throw UsageError("--chart " + error);
}

// A quote that is a price through and through: a date or a whole CSV line
// is none, though its leading digits would read as one.
bool IsPrice(std::string_view tick) {
    // from_chars skips no leading blanks and the check below wants the whole text used up, so
    // spaces and tabs are trimmed at both ends first. For " 1.5 " the first kept index is 1 and
    // the last is 3, which gives a length of 3. A blank quote is no price.
    const auto first = tick.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    tick = tick.substr(first, tick.find_last_not_of(" \t") + 1 - first);
    double price = 0;
    const auto result = std::from_chars(tick.data(), tick.data() + tick.size(), price);
    // "2024-01-05" stops at the first dash with 2024 read, so the end pointer gives it away.
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    return result.ec == std::errc{} && result.ptr == tick.data() + tick.size() &&
           std::isfinite(price) && price > 0;
}

// A series whose quotes the sweep can judge: at least one price, and quotes
// left after the learning ones.
void CheckSeries(std::span<const std::string_view> ticks, const SweepOptions& options) {
    // One price among the quotes is enough to pass. An empty series fails here too, since none_of
    // is true for an empty range.
    if (std::none_of(ticks.begin(), ticks.end(), IsPrice)) {
        throw UsageError("\"" + options.seriesPath + "\" holds no prices" +
                         (options.column.empty() ? " (a CSV series needs --column)" : ""));
    }
    // The learning count is held against all quotes, prices or not. With 100 quotes, --learn 100
    // is refused and --learn 99 leaves one to score.
    if (options.learn >= ticks.size()) {
        throw UsageError("--learn " + std::to_string(options.learn) +
                         " leaves no quotes to score: \"" + options.seriesPath + "\" has " +
                         std::to_string(ticks.size()));
    }
}

// A table bigger than this is none of ours; it is refused, not read whole.
constexpr std::size_t kMaxTableBytes = (256u << 20) + 1;

SweepTable ReadTable(const std::string& path) {
    const auto bytes = ReadFileBytes(path, kMaxTableBytes);
    // A runtime_error ends in status 1, whereas a SweepTableError ends in 2, so an unreadable file
    // and a bad table stay apart.
    if (!bytes) throw std::runtime_error("cannot read \"" + path + "\"");
    return ParseSweepTable(*bytes, path);
}

// Written beside the old table and renamed over it: a job killed while
// writing leaves the old table or none, never half of one.
void WriteTable(const std::string& path, const SweepTable& table) {
    if (!WriteFileAtomically(path, SweepTableText(table)))
        throw std::runtime_error("cannot write \"" + path + "\"");
}

SweepRecord RecordOf(const SweepOptions& options, std::span<const std::string_view> ticks) {
    // The size and checksum are taken from the file's raw bytes, not from the parsed quotes, so
    // the file is read here once more. The record keeps the full lists of settings together with
    // the slice numbers, even when this run replays one slice of them.
    const auto bytes = ReadFileBytes(options.seriesPath);
    if (!bytes) throw std::runtime_error("cannot read \"" + options.seriesPath + "\"");
    SweepRecord record;
    record.sensitivities = options.sensitivities;
    record.profits = options.profits;
    record.strengths = options.strengths;
    record.learn = static_cast<std::int64_t>(options.learn);
    record.cost = options.cost;
    record.column = options.column;
    record.shard = options.shard;
    record.shards = options.shards;
    record.quotes = static_cast<std::int64_t>(ticks.size());
    record.seriesBytes = bytes->size();
    record.checksum = SeriesChecksum(*bytes);
    return record;
}

// One line on the error output, rewritten in place as settings finish, with
// the best row so far: its hit rate, the rate's interval and the base.
class Progress {
public:
    Progress(std::ostream& err, std::size_t total) : m_err(err), m_total(total) {}

    // Keeps the best row across calls, so it does not matter whether `rows` repeats earlier ones.
    // Nothing here takes a lock: calls must not overlap.
    void Done(std::size_t done, const std::vector<SweepRow>& rows) {
        for (const SweepRow& row : rows) {
            // A row without decided signals has no hit rate to show and cannot become the best.
            if (row.Total().Decided() == 0) continue;
            std::vector<SweepRow> pair{row};
            if (m_best) pair.push_back(*m_best);
            // Ranking goes through the sort that orders the final table, so the progress line and
            // the table agree on what "best" means.
            SortSweepTable(pair);
            m_best = pair.front();
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - m_start;
        char text[96];
        std::snprintf(text, sizeof text, "quillmark-sweep: %zu of %zu settings replayed, %.1f s",
                      done, m_total, seconds.count());
        std::string line = text;
        if (m_best) {
            const RowFigures f = FiguresOf(*m_best);
            line += "; best so far sensitivity " + std::to_string(m_best->sensitivity) +
                    " profit " + std::to_string(m_best->profit) + " strength " +
                    std::to_string(m_best->minStrength) + ": hit " + HitRateText(m_best->Total()) +
                    " (" + RateText(f.interval.low, 3) + " to " + RateText(f.interval.high, 3) +
                    ") base " + (f.baseKnown ? RateText(f.base, 3) : std::string("-")) +
                    " n=" + std::to_string(m_best->Total().Decided());
        }
        // Spaces clear what a longer line before left behind.
        const std::size_t length = line.size();
        // After a line of 90 characters, one of 80 gets 10 spaces. m_length keeps the 80, the
        // length without padding, because the spaces have already wiped the rest.
        if (line.size() < m_length) line.append(m_length - line.size(), ' ');
        m_length = length;
        m_err << '\r' << line << (done == m_total ? "\n" : "") << std::flush;
    }

private:
    std::ostream& m_err;
    std::size_t m_total;
    std::size_t m_length = 0;
    std::optional<SweepRow> m_best;
    // The clock starts when the object is built, so it should be built right before the sweep.
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace

int SweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 SweepChart* chart) {
    SweepOptions options;
    try {
        options = ParseSweepOptions(args);
        // Help and version must work even where a chart could not be drawn, so they skip the
        // check.
        if (!options.help && !options.version) CheckChart(options, chart);
    } catch (const UsageError& error) {
        err << "quillmark-sweep: " << error.what() << '\n' << kSweepUsage;
        return 2;
    }
    if (options.help) {
        out << kSweepUsage;
        return 0;
    }
    if (options.version) {
        out << VersionLine("quillmark-sweep");
        return 0;
    }
    try {
        SweepTable table;
        // A reference to the member, so it still names the current rows after `table` is assigned
        // as a whole in the merge branch.
        std::vector<SweepRow>& rows = table.rows;
        if (options.merge) {
            std::vector<SweepTable> slices;
            // Tables are read in the order of mergePaths, so slices[i] belongs to mergePaths[i]
            // when both go to MergeSweepSlices.
            for (const std::string& path : options.mergePaths) slices.push_back(ReadTable(path));
            table = MergeSweepSlices(slices, options.mergePaths);
        } else {
            // `ticks` is a view and owns nothing, so `series` has to stay in scope until RunSweep
            // has returned.
            const PriceSeries series = ReadPriceSeries(options.seriesPath, options.column);
            const std::span<const std::string_view> ticks = series.Ticks();
            CheckSeries(ticks, options);
            table.record = RecordOf(options, ticks);
            const auto settings = SweepSettings(options.sensitivities, options.profits,
                                                options.shard, options.shards);
            // hardware_concurrency may return 0 when the number of cores is unknown; the sweep
            // then runs with one job.
            const unsigned jobs =
                options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
            Progress progress(err, settings.size());
            SweepPlan plan;
            plan.learn = options.learn;
            plan.strengths = options.strengths;
            plan.cost = options.cost;
            rows = RunSweep(ticks, options.seriesPath, plan, settings, jobs,
                            [&](std::size_t done, const std::vector<SweepRow>& finished) {
                                progress.Done(done, finished);
                            });
            SortSweepTable(rows);
        }
        // The files come before the printed rows: a table that cannot be written throws while
        // `out` is still empty.
        if (!options.tablePath.empty()) WriteTable(options.tablePath, table);
        if (!options.chartPath.empty()) chart->Write(options.chartPath, rows);
        PrintSweepTable(out, rows);
        if (const std::string note = ShortSeriesNote(rows); !note.empty()) out << note << '\n';
        out << VerdictLine(rows) << '\n';
        return 0;
    } catch (const UsageError& error) {
        err << "quillmark-sweep: " << error.what() << '\n';
        return 2;
    } catch (const SweepTableError& error) {
        err << "quillmark-sweep: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        err << "quillmark-sweep: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace quillmark
