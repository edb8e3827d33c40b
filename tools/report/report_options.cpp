/*
 * Reads the report's arguments from left to right into a ReportOptions and throws UsageError at
 * the first one it cannot accept. Flags without a value and the journal's name are handled before
 * a value is taken, and the remaining options each check their own. A repeated option overwrites
 * the earlier value, but a second journal is an error.
 */
#include "report_options.h"

#include "journal/track_record.h"
#include "tools/replay/replay_options.h"

namespace quillmark {

ReportOptions ParseReportOptions(const std::vector<std::string>& args) {
    ReportOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        if (name == "-h" || name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "-v" || name == "--version") {
            options.version = true;
            continue;
        }
        if (name.rfind("--", 0) != 0) {
            if (!options.journalPath.empty())
                throw UsageError("more than one journal: \"" + name + "\"");
            options.journalPath = name;
            continue;
        }
        const std::string value = TakeOptionValue(name, args, i);
        // Shared by the options for which an empty value, as in "--png=", would look the same as
        // not being given.
        const auto nonEmpty = [&](const char* what) {
            if (value.empty()) throw UsageError(name + " needs " + what);
            return value;
        };
        if (name == "--instrument") {
            options.instrument = nonEmpty("a symbol");
        } else if (name == "--since") {
            // The length test demands the full ten characters, and WeekOf returns an empty text
            // for what it cannot read as a day.
            if (value.size() != 10 || WeekOf(value).empty())
                throw UsageError("--since needs a day as YYYY-MM-DD, not \"" + value + "\"");
            options.since = value;
        } else if (name == "--cost") {
            options.cost = ParseCost(value);
        } else if (name == "--png") {
            options.pngPath = nonEmpty("a file name");
        } else if (name == "--pdf") {
            options.pdfPath = nonEmpty("a file name");
        } else if (name == "--csv") {
            options.csvPath = nonEmpty("a file name");
        } else {
            throw UsageError("unknown option " + name);
        }
    }
    // Checked after the loop because the journal may stand anywhere among the options; help and
    // version need none.
    if (!options.help && !options.version && options.journalPath.empty())
        throw UsageError("no journal given");
    return options;
}

}  // namespace quillmark
