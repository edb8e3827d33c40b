/*
 * Runs one report from arguments to exit status. The options are parsed first, then the journal's
 * rows and blind days are turned into track records, which go to the text output and to the CSV
 * and pictures asked for. A bad command line ends with 2, a failure in the work after it with 1.
 */
#include "report_command.h"

#include <fstream>
#include <stdexcept>

#include "journal/journal.h"
#include "journal/track_record.h"
#include "report_chart.h"
#include "report_options.h"
#include "tools/common/tool_version.h"
#include "tools/replay/replay_options.h"

namespace quillmark {

int ReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  ReportChart* chart) {
    ReportOptions options;
    try {
        options = ParseReportOptions(args);
    } catch (const UsageError& error) {
        err << "quillmark-report: " << error.what() << "\n" << kReportUsage;
        return 2;
    }
    // Reached only when the whole line parsed, so a bad option next to --help still ends with 2.
    if (options.help) {
        out << kReportUsage;
        return 0;
    }
    if (options.version) {
        out << VersionLine("quillmark-report");
        return 0;
    }
    // Refused before the journal is opened. The unchecked uses of chart further down rely on this
    // test.
    if (!chart && !(options.pngPath.empty() && options.pdfPath.empty())) {
        err << "quillmark-report: this build draws no pictures (it was built without Qt)\n";
        return 2;
    }
    try {
        std::vector<TrackRecord> records;
        try {
            const Journal journal(options.journalPath, true);
            JournalQuery query;
            if (!options.instrument.empty()) query.instrument = options.instrument;
            query.since = options.since;
            records = TrackRecords(journal.Rows(query), journal.BlindDays(query), options.cost);
        } catch (const JournalError& error) {
            // Rethrown with the readable text, which the outer handler prints.
            throw std::runtime_error(JournalProblem(options.journalPath, error).English());
        }
        // The text comes first, so it has already been written if a file fails afterwards.
        WriteTrackRecords(out, records, options.cost);
        if (!options.csvPath.empty()) {
            std::ofstream csv(options.csvPath, std::ios::binary | std::ios::trunc);
            WriteTrackRecordsCsv(csv, records);
            // Closing flushes the buffer and records a failure in the stream, so the test has to
            // come after it.
            csv.close();
            if (!csv) throw std::runtime_error("cannot write \"" + options.csvPath + "\"");
        }
        std::string title = "Track record";
        if (!options.instrument.empty()) title += " of " + options.instrument;
        if (!options.since.empty()) title += " since " + options.since;
        if (!options.pngPath.empty())
            chart->Write(options.pngPath, false, records, options.cost, title);
        if (!options.pdfPath.empty())
            chart->Write(options.pdfPath, true, records, options.cost, title);
        return 0;
    } catch (const std::exception& error) {
        err << "quillmark-report: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace quillmark
