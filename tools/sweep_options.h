// The command line of quillmark-sweep.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillmark {

// The columns listed under --table are those of kCsvHeader in sweep_table.cpp, in the same order;
// a change to one needs the other. The lists in SweepOptions start empty, so the default ranges
// named here do not come from its initialisers.
inline constexpr const char* kSweepUsage =
    "usage: quillmark-sweep [--sensitivity LIST|A..B] [--profit LIST|A..B] [--column NAME|INDEX]\n"
    "                       [--learn N] [--jobs N] [--shard K/N] [--table FILE.csv]\n"
    "                       [--chart FILE.png] SERIES\n"
    "       quillmark-sweep --merge [--table FILE.csv] [--chart FILE.png] TABLES...\n"
    "Replays SERIES (one price per line, or the CSV column of --column) once for every\n"
    "sensitivity and profit level, judges each signal as quillmark-replay --evaluate\n"
    "does, and prints one line per setting, the best out-of-sample hit rate first.\n"
    "  --sensitivity LIST   box sizes in price steps: 1,2,5 or 1..30 or both, 1..30,40\n"
    "                       (default 1..30)\n"
    "  --profit LIST        profit levels in price steps, the same way (default\n"
    "                       20,50,100,150)\n"
    "  --learn N            the engine learns on the first N quotes; only the signals\n"
    "                       after them are scored (default 0: every signal)\n"
    "  --jobs N             settings replayed at once (default: one per core); the\n"
    "                       results do not depend on it\n"
    "  --shard K/N          only the K-th of N equal slices of the settings, for\n"
    "                       spreading one sweep over several machines\n"
    "  --table FILE         the table as CSV: sensitivity,profit,quotes,learn,signals,\n"
    "                       scored,wins,losses,open,hit_rate,buy_wins,buy_losses,\n"
    "                       sell_wins,sell_losses\n"
    "  --chart FILE         a heat map of the hit rate over sensitivity and profit\n"
    "                       level, of the image type its extension names (.png)\n"
    "  --merge TABLES...    joins the --table files of the slices of one sweep into\n"
    "                       the table one run over all settings gives\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 bad input.\n";

// Serves two kinds of run: a sweep over seriesPath, or, with merge set, the joining of the tables
// in mergePaths. As the usage text has it, both can write a table and a chart.
struct SweepOptions {
    std::vector<int> sensitivities;
    std::vector<int> profits;
    std::string column;
    // Counted from the start of the series. Signals within these quotes are still part of a row's
    // signals but not of its scored ones.
    std::size_t learn = 0;
    // RunSweep raises 0 to a single thread, so the number of cores has to be filled in before that
    // call.
    unsigned jobs = 0;  // 0: one per core
    // Counted from 1: SweepSettings keeps the settings whose index modulo shards equals shard - 1.
    // The defaults, 1 of 1, therefore keep every setting; shards must not be 0, as it is a
    // divisor.
    std::size_t shard = 1;
    std::size_t shards = 1;
    std::string tablePath;
    std::string chartPath;
    std::string seriesPath;
    bool merge = false;
    std::vector<std::string> mergePaths;
    bool help = false;
};

// Options as given after the program name, "--name value" or "--name=value".
// Throws UsageError (replay_options.h) for a command line that cannot be run.
SweepOptions ParseSweepOptions(const std::vector<std::string>& args);

// "1,2,5", "1..30" or a mix ("1..5,10"): the values in increasing order,
// each once; throws UsageError for an empty or unknown range.
std::vector<int> ParseSettingList(const std::string& name, const std::string& text);

}  // namespace quillmark
