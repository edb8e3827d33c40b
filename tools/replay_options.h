// The command line of quillmark-replay.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "storage/chart_settings.h"

namespace quillmark {

// The replay tool's help text. --column takes a NAME or an INDEX and --page takes WxH, so the
// parser has to accept both forms. A changed option must be changed here too.
inline constexpr const char* kReplayUsage =
    "usage: quillmark-replay [--sensitivity N] [--profit N] [--page WxH] [--column NAME|INDEX]\n"
    "                        [--symbol NAME] [--points FILE] [--events FILE] [--stores FILE]\n"
    "                        [--signals DIR] [--chart FILE] PRICES\n"
    "Runs the signal engine over a price history, one tick per line of PRICES (or per\n"
    "row of the CSV column given by --column), and prints a summary line.\n"
    "  --points FILE  every point of the chart: x,y,price,kind\n"
    "  --events FILE  every signal: tick,points,side,strength\n"
    "  --stores FILE  every learned pattern: store,index,repeatCount,kinds\n"
    "  --signals DIR  learn on from the signal files in DIR/SYMBOL and save them there\n"
    "  --chart FILE   the chart at the end, one pixel per page unit of --page: an SVG\n"
    "                 for FILE.svg, else an image of the type its extension names (.png)\n";

// Plain values that ReplaySession copies into its host and engine when it is built. An empty
// string stands for an option that was not given.
struct ReplayOptions {
    int sensitivity = kDefaultSensitivity;
    // The distance, in price steps, that the results in the summary line are reckoned with.
    int profitLevel = kDefaultProfitLevel;
    // Width and height go to LayOutChart as the chart's page.
    int pageWidth = 1000;
    int pageHeight = 700;
    std::string column;
    // When empty, the symbol is derived from pricesPath by ReplaySymbol.
    std::string symbol;
    std::string pointsPath;
    std::string eventsPath;
    std::string storesPath;
    // When empty, startup creates no folder and loads no learned signals.
    std::string signalsDir;
    std::string chartPath;
    std::string pricesPath;
    bool help = false;
};

// A command line that cannot be run; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options as given after the program name, "--name value" or "--name=value".
ReplayOptions ParseReplayOptions(const std::vector<std::string>& args);

}  // namespace quillmark
