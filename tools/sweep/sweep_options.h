// The command line of quillmark-sweep.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillmark {

inline constexpr const char* kSweepUsage =
    "Usage: quillmark-sweep [OPTIONS] SERIES\n"
    "  or:  quillmark-sweep --merge [--table FILE.csv] [--chart FILE.png] TABLES...\n"
    "Replays SERIES (one price per line, or the CSV column of --column) once for every\n"
    "sensitivity and profit level, judges each signal as quillmark-replay --evaluate\n"
    "does, and prints one line per setting and strength threshold, the best lower end\n"
    "of the hit rate's 95% interval first, beside the base rate of blind bets and\n"
    "the result after costs. The last line is the verdict: the best setting whose\n"
    "interval lies above its base and whose result after costs is above zero, or\n"
    "that no setting beats blind bets after costs on this series; a line before it\n"
    "names the rows that the series is too short for.\n"
    "\n"
    "Options:\n"
    "  --sensitivity LIST   box sizes in price steps: 1,2,5 or 1..30 or both, 1..30,40\n"
    "                       (default 1..30)\n"
    "  --profit LIST        profit levels in price steps, the same way (default\n"
    "                       20,50,100,150)\n"
    "  --strength LIST      strength thresholds, the same way: a row for the signals\n"
    "                       of each threshold or more (default 1: every signal)\n"
    "  --column NAME|INDEX  the CSV field (header name, or 1-based index) of the price\n"
    "  --cost STEPS         the cost of a trade in price steps (default 0)\n"
    "  --learn N            the engine learns on the first N quotes; only the signals\n"
    "                       after them are scored (default 0: every signal)\n"
    "  --jobs N             settings replayed at once (default: one per core); the\n"
    "                       results do not depend on it\n"
    "  --shard K/N          only the K-th of N equal slices of the settings, for\n"
    "                       spreading one sweep over several machines\n"
    "  --shard auto         K/N from a Slurm job array (SLURM_ARRAY_TASK_ID with\n"
    "                       SLURM_ARRAY_TASK_MIN and SLURM_ARRAY_TASK_MAX or _COUNT)\n"
    "                       or a Kubernetes Indexed Job (JOB_COMPLETION_INDEX, with\n"
    "                       --shards N)\n"
    "  --table FILE         the table as CSV after a first line that records the\n"
    "                       sweep (its lists, learning count, cost, column, slice and\n"
    "                       the series' size and checksum); its columns are named in\n"
    "                       its second line\n"
    "  --chart FILE         heat maps of the hit rate against the base rate over\n"
    "                       sensitivity and profit level, one per strength threshold,\n"
    "                       of the image type its extension names (.png), under a\n"
    "                       title with the verdict\n"
    "  --merge TABLES...    joins the --table files of the slices of one sweep into\n"
    "                       the table one run over all settings gives; refuses tables\n"
    "                       cut short, of other sweeps, and slices missing or twice\n"
    "  --help               print this help and end\n"
    "  --version            print the version and end\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 bad input.\n";

struct SweepOptions {
    std::vector<int> sensitivities;
    std::vector<int> profits;
    std::vector<int> strengths;
    double cost = 0;
    std::string column;
    std::size_t learn = 0;
    unsigned jobs = 0;  // 0: one per core
    std::size_t shard = 1;
    std::size_t shards = 1;
    std::string tablePath;
    std::string chartPath;
    std::string seriesPath;
    bool merge = false;
    std::vector<std::string> mergePaths;
    bool help = false;
    bool version = false;
};

// The value of an environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
// The process's own environment.
std::optional<std::string> ProcessEnvironment(const char* name);

// Options as given after the program name, "--name value" or "--name=value".
// Throws UsageError (replay_options.h) for a command line that cannot be run.
// `--shard auto` reads the slice from `environment`.
SweepOptions ParseSweepOptions(const std::vector<std::string>& args,
                               const Environment& environment = ProcessEnvironment);

// The slice K/N a batch scheduler gave this task: a Slurm job array or a
// Kubernetes Indexed Job with `shards` slices (0: not given). Throws
// UsageError when neither is set, or the variables do not agree.
std::pair<std::size_t, std::size_t> SchedulerShard(const Environment& environment,
                                                   std::size_t shards);

// "1,2,5", "1..30" or a mix ("1..5,10"): the values in increasing order,
// each once; throws UsageError for an empty or unknown range.
std::vector<int> ParseSettingList(const std::string& name, const std::string& text);

}  // namespace quillmark
