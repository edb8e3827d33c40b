// The command line of quillmark-replay.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "storage/chart_settings.h"

namespace quillmark {

// Holds the text that --help prints and the plain struct a command line is parsed into.
// ParseReplayOptions turns the arguments into a ReplayOptions, and ReplayCommand answers a
// UsageError with its message, this text and exit status 2. The session then keeps its own copy of
// the struct and reads it for the whole run, so a change to the original after the session is
// built has no effect. The text spells out defaults as plain numbers, which have to be kept in
// step with the initial values of the struct by hand.
inline constexpr const char* kReplayUsage =
    "Usage: quillmark-replay [OPTIONS] PRICES\n"
    "  or:  quillmark-replay [OPTIONS] --open-history FILE\n"
    "Runs the signal engine over a price history, one tick per line of PRICES (or per\n"
    "row of the CSV column given by --column), as the program runs it over the price\n"
    "file, and prints a summary line: ticks, points, learned patterns, signals.\n"
    "\n"
    "Options:\n"
    "  --sensitivity N      the box size in price steps (default 1)\n"
    "  --profit N           the profit level in price steps, the move the engine\n"
    "                       learns its patterns from (default 20)\n"
    "  --column NAME|INDEX  the CSV field (header name, or 1-based index) of the price\n"
    "  --symbol NAME        the instrument (default: the name of PRICES without folders\n"
    "                       and extension), which names its signal files and settings\n"
    "  --page WxH           the page of the chart in hundredths of an inch (default\n"
    "                       1000x700)\n"
    "  --points FILE        every point of the chart: x,y,price,kind\n"
    "  --events FILE        every signal: tick,points,side,strength; tick -1 for the\n"
    "                       signals of opening a history\n"
    "  --events-json FILE   the events as the program writes them (docs/events.md):\n"
    "                       one JSON line each, the session's start, every signal,\n"
    "                       its end; the time of a signal is its row's in the CSV's\n"
    "                       time, date, datetime or timestamp column, where there is\n"
    "                       one and it reads as a UTC time, else the time of the run\n"
    "  --stores FILE        every learned pattern: store,index,repeatCount,kinds\n"
    "  --signals DIR        learn on from the signal files in DIR/SYMBOL and save them\n"
    "                       there (loaded with the first quote, so PRICES is needed)\n"
    "  --evaluate FILE      how every signal turned out: tick,side,strength,price,\n"
    "                       outcome,quotes; a buy is a win when a later price rises by\n"
    "                       the profit distance before one falls by it (else a loss),\n"
    "                       a sell the other way round, open when the prices end\n"
    "                       first; the summary adds hit rates by side and strength,\n"
    "                       the 95% interval of the hit rate (hit_low, hit_high), the\n"
    "                       rate a blind buy or sell at every quote reaches (buy_base,\n"
    "                       sell_base, base of the signals' sides), edge=yes when the\n"
    "                       interval lies above the base, and the result per decided\n"
    "                       signal and in all, in steps and in price: +profit - cost\n"
    "                       for a win, -profit - cost for a loss\n"
    "  --check-journal FILE compare the signals of the instrument and settings in the\n"
    "                       program's journal (signals/journal.sqlite) with the\n"
    "                       replay's: \"the same N signals\", or the first that\n"
    "                       differs (tick, side, strength) and exit status 1; give it\n"
    "                       the quotes the feed recorded for the live run and the\n"
    "                       signal files as they were when that run started\n"
    "  --min-strength N     judge only the signals of strength N or more (default 1:\n"
    "                       every signal)\n"
    "  --cost STEPS         the cost of a trade in price steps, the spread for example\n"
    "                       (default 0)\n"
    "  --chart FILE         the chart at the end, one pixel per page unit of --page: an\n"
    "                       SVG for FILE.svg, else an image of the type its extension\n"
    "                       names (.png)\n"
    "  --start-dir DIR      the folder of the history's companions \"COLHistori1.col\"\n"
    "                       and \"CENHistori1.cen\" and of the settings file (default:\n"
    "                       the current directory)\n"
    "  --save-history FILE  at the end, save the chart as a history, as the program does\n"
    "  --save-settings      at the end, save the sensitivity and profit level as the\n"
    "                       instrument's settings in --start-dir (SYMBOL_st.zel), as\n"
    "                       the settings dialog's OK does; the program opens with them\n"
    "  --open-history FILE  open a history as the program does, replaying its signals:\n"
    "                       after the first quote, or at once when PRICES is left out;\n"
    "                       a file that holds no chart (unreadable, empty, damaged) is\n"
    "                       refused\n"
    "  --help               print this help and end\n"
    "  --version            print the version and end\n"
    "\n"
    "A series too short for the settings (a chart of fewer than 40 boxes, or no\n"
    "signal decided before its end) is named on the error output.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, a history cannot\n"
    "be opened or the journal's signals differ, 2 a bad command line.\n";

// Every path and name starts empty, and the code that acts on one of them mostly tests empty() to
// learn whether it was asked for. A new string option can follow the same pattern, with no
// separate flag beside it.
struct ReplayOptions {
    // Host::ConfigureStartup copies this into the chart settings as the answer to the settings
    // dialog. Its default comes from the storage layer, while the usage text states it as 1, so
    // both places change together.
    int sensitivity = kDefaultSensitivity;
    // ReplaySession::PriceStep divides the engine's profit distance by this value, so it has to
    // stay above 0.
    int profitLevel = kDefaultProfitLevel;
    // Width and height count hundredths of an inch, so 1000 by 700 is a page of 10 by 7 inches.
    // The session lays the chart out with them in its constructor, before the first tick.
    int pageWidth = 1000;
    int pageHeight = 700;
    // Empty means that a whole line of PRICES is one tick; ReadSeriesTimes then returns no times,
    // as there are no other columns to look in.
    std::string column;
    // When empty, the session derives the symbol from pricesPath with ReplaySymbol; a given name
    // is used exactly as it stands.
    std::string symbol;
    std::string pointsPath;
    // Unlike the points and stores files, which are written at the end, this one is open during
    // the run, because each signal is written as it is emitted.
    std::string eventsPath;
    std::string eventsJsonPath;
    std::string storesPath;
    // When this is set, the startup throws if the signal folder does not exist as a directory once
    // the configuration is done.
    std::string signalsDir;
    std::string evaluatePath;
    std::string checkJournalPath;
    // The threshold goes to Tally for both the summary and the short series note. It does not
    // change the plain signal count of the session, which includes weaker signals too.
    int minStrength = 1;
    // The cost is taken off wins and losses alike: with a profit level of 20 and a cost of 2, a
    // win brings 18 steps and a loss takes 22.
    double cost = 0;  // price steps per decided signal
    std::string chartPath;
    std::string startDir;  // empty: the current directory
    // Names the main file only. Its two companions have fixed names in the start directory, so a
    // second history saved with the same start directory uses the same companion names.
    std::string saveHistoryPath;
    // When set, Run opens this history after the first tick, or at once when there are no ticks.
    std::string openHistoryPath;
    bool saveSettings = false;
    // ShortSeriesNote says nothing when this is empty, since there is then no series that could be
    // too short.
    std::string pricesPath;  // empty only with openHistoryPath
    // ReplayCommand tests this before it reads or opens a file, so help works without any input.
    bool help = false;
    bool version = false;
};

// A command line that cannot be run; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of option `name` at args[i], given as "--name=value" (name loses
// its "=value") or as the next argument (i moves past it).
std::string TakeOptionValue(std::string& name, const std::vector<std::string>& args,
                            std::size_t& i);

// A cost of a trade in price steps: a finite number of 0 or more.
double ParseCost(const std::string& text);
// A strength threshold: a whole number of 1 or more.
int ParseMinStrength(const std::string& name, const std::string& text);

// Options as given after the program name, "--name value" or "--name=value".
ReplayOptions ParseReplayOptions(const std::vector<std::string>& args);

}  // namespace quillmark
