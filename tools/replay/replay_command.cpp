/*
 * Runs one replay from command line to exit status. Options and chart type are checked first, then
 * the inputs are read and the event files opened, the session runs over the ticks, and the results
 * are written out from its final state. Faults of the command line end in status 2 with the usage
 * text; later exceptions are caught in one place and end in status 1. The optional journal
 * comparison comes last and can turn a finished run into status 1.
 */
#include "replay_command.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

#include "journal_check.h"
#include "replay_chart.h"
#include "replay_outputs.h"
#include "replay_session.h"
#include "series_times.h"
#include "storage/history_files.h"
#include "tools/common/price_series.h"
#include "tools/common/tool_version.h"

namespace quillmark {

namespace {

std::ofstream OpenOutput(const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write \"" + path + "\"");
    return file;
}

// An empty path means the output was not asked for. The stream is tested after close(), because
// buffered data may fail to reach the disk only then.
void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (path.empty()) return;
    std::ofstream file = OpenOutput(path);
    write(file);
    file.close();
    if (!file) throw std::runtime_error("cannot write \"" + path + "\"");
}

// A chart that cannot be drawn is known before the replay runs.
void CheckChart(const ReplayOptions& options, ReplayChart* chart) {
    // Help and version must work without a chart drawer, so they pass before it is looked at.
    if (options.help || options.version || options.chartPath.empty()) return;
    if (!chart) {
        throw UsageError(
            "--chart needs the Qt layers, and this quillmark-replay was built without them");
    }
    if (const std::string error = chart->TypeError(options.chartPath); !error.empty())
        throw UsageError("--chart " + error);
}

}  // namespace

int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  ReplayChart* chart) {
    ReplayOptions options;
    try {
        options = ParseReplayOptions(args);
        CheckChart(options, chart);
    } catch (const UsageError& error) {
        err << "quillmark-replay: " << error.what() << '\n' << kReplayUsage;
        return 2;
    }
    if (options.help) {
        out << kReplayUsage;
        return 0;
    }
    if (options.version) {
        out << VersionLine("quillmark-replay");
        return 0;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        // A history that cannot be opened is refused before anything runs,
        // as the program refuses it.
        if (!options.openHistoryPath.empty()) {
            if (const UserText fault = HistoryFault(options.openHistoryPath); !fault.empty())
                throw std::runtime_error(fault.English());
        }
        // Without a price file, which the options allow only with an opened history, the session
        // runs over no ticks.
        const PriceSeries ticks = options.pricesPath.empty()
                                      ? PriceSeries()
                                      : ReadPriceSeries(options.pricesPath, options.column);
        // Opened before the run, so that a path that cannot be written ends the command early.
        // Declared ahead of the session, which is given a pointer to the stream, so the stream
        // outlives it.
        std::optional<std::ofstream> events;
        if (!options.eventsPath.empty()) events = OpenOutput(options.eventsPath);
        std::optional<std::ofstream> eventsJson;
        if (!options.eventsJsonPath.empty()) eventsJson = OpenOutput(options.eventsJsonPath);

        ReplaySession session(options, events ? &*events : nullptr);
        if (eventsJson) {
            session.WriteEventsJson(&*eventsJson,
                                    ReadSeriesTimes(options.pricesPath, options.column));
        }
        std::optional<SignalEvaluation> evaluation;
        // The journal check needs the evaluated signals too, even when no evaluation file is asked
        // for; the evaluation is attached before Run.
        if (!options.evaluatePath.empty() || !options.checkJournalPath.empty())
            session.Evaluate(&evaluation.emplace());
        session.Run(ticks.Ticks());
        session.Finish();
        session.SaveSignalFiles();
        session.SaveHistoryFile();
        session.SaveSettingsFile();

        // Closed only after Finish, then tested for writes that failed along the way; a file that
        // was never opened is skipped.
        for (auto [file, path] : {std::pair{&events, &options.eventsPath},
                                  std::pair{&eventsJson, &options.eventsJsonPath}}) {
            if (!*file) continue;
            (*file)->close();
            if (!**file) throw std::runtime_error("cannot write \"" + *path + "\"");
        }
        WriteOutput(options.pointsPath,
                    [&](std::ostream& file) { WritePoints(file, session.Engine()); });
        WriteOutput(options.storesPath,
                    [&](std::ostream& file) { WriteStores(file, session.Stores()); });
        if (evaluation && !options.evaluatePath.empty()) {
            // The strength filter works on a local list for the file alone; the journal check
            // below asks for the results again and gets the weak signals as well.
            std::vector<EvaluatedSignal> judged = evaluation->Results();
            std::erase_if(judged, [&](const EvaluatedSignal& signal) {
                return !MeetsStrength(signal, options.minStrength);
            });
            WriteOutput(options.evaluatePath,
                        [&](std::ostream& file) { WriteEvaluation(file, judged); });
        }
        if (!options.chartPath.empty()) {
            // Not null here: CheckChart has refused a chart path without a drawer.
            chart->Write(options.chartPath, session.Engine(), options.pageWidth,
                         options.pageHeight);
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        // Null when the evaluation ran only for the journal check, so the summary and the note are
        // made without it.
        const SignalEvaluation* judged = options.evaluatePath.empty() ? nullptr : &*evaluation;
        out << SummaryLine(session, seconds.count(), judged) << '\n';
        if (const std::string note = ShortSeriesNote(session, judged); !note.empty())
            err << "quillmark-replay: " << note << '\n';
        // Left to the end, so that the outputs and the summary are there even when the journal
        // differs or cannot be read.
        if (!options.checkJournalPath.empty()) {
            const JournalCheck check = CheckJournal(
                options.checkJournalPath,
                {session.Engine().State().m_symbol, options.sensitivity, options.profitLevel},
                evaluation->Results());
            out << check.text << '\n';
            if (!check.same) return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        err << "quillmark-replay: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace quillmark
