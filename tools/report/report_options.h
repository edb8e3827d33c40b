// The command line of quillmark-report.
#pragma once

#include <string>
#include <vector>

namespace quillmark {

// Goes to the normal output for --help and to the error output after a bad command line. The exit
// statuses listed at its end are the values ReportCommand returns, so the two must change
// together.
inline constexpr const char* kReportUsage =
    "Usage: quillmark-report [OPTIONS] JOURNAL\n"
    "Reports how the signals in the program's journal (signals/journal.sqlite) turned\n"
    "out, per instrument and setting: the hit rate of the decided signals with its 95%\n"
    "interval against the base rate of blind bets on the same quotes, the result at one\n"
    "unit per signal after costs with the largest drawdown of that equity curve, and a\n"
    "week-by-week table.\n"
    "\n"
    "Options:\n"
    "  --instrument SYM  only this instrument\n"
    "  --since DATE      only the signals from this UTC day on (YYYY-MM-DD)\n"
    "  --cost STEPS      the cost of a trade in price steps (default 0)\n"
    "  --png FILE        the picture: the equity curves and the weeks, as an image of\n"
    "                    the type its extension names\n"
    "  --pdf FILE        the same picture as a PDF\n"
    "  --csv FILE        the weeks of every instrument and setting as CSV, with a row\n"
    "                    \"all\" for each\n"
    "  --help            print this help and end\n"
    "  --version         print the version and end\n"
    "\n"
    "The journal is only read, while the program goes on writing it.\n"
    "\n"
    "Exit status: 0 done, 1 the journal cannot be read or a file cannot be written,\n"
    "2 a bad command line.\n";

// Filled by ParseReportOptions and then only read by ReportCommand. Empty strings mean that an
// option was not given.
struct ReportOptions {
    // Empty only together with help or version, since the parser insists on a journal otherwise.
    std::string journalPath;
    std::string instrument;
    // Either empty, for no lower limit, or a ten-character day that the parser has checked.
    std::string since;
    // In price steps per trade, and used for the text report and the pictures alike.
    double cost = 0;
    // A path in this field or the next makes ReportCommand demand a chart.
    std::string pngPath;
    std::string pdfPath;
    std::string csvPath;
    bool help = false;
    bool version = false;
};

// Throws UsageError (replay_options.h) for a bad command line.
ReportOptions ParseReportOptions(const std::vector<std::string>& args);

}  // namespace quillmark
