/*
 * Runs a whole replay from arguments to exit status. The options are parsed first, then the prices
 * are read, the session runs over them, the signal files are saved, and the outputs and summary
 * are written. Failures below arrive as exceptions and become a message on err with status 1.
 */
#include "replay_command.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

#include "price_series.h"
#include "replay_outputs.h"
#include "replay_session.h"

namespace quillmark {

namespace {

std::ofstream OpenOutput(const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write \"" + path + "\"");
    return file;
}

void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (path.empty()) return;
    std::ofstream file = OpenOutput(path);
    write(file);
    // Closing flushes the buffer, so a full disk shows up in the test below; the destructor would
    // drop that error silently.
    file.close();
    if (!file) throw std::runtime_error("cannot write \"" + path + "\"");
}

}  // namespace

int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ReplayOptions options;
    try {
        options = ParseReplayOptions(args);
    } catch (const UsageError& error) {
        err << "quillmark-replay: " << error.what() << '\n' << kReplayUsage;
        return 2;
    }
    if (options.help) {
        out << kReplayUsage;
        return 0;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> ticks = ReadPriceSeries(options.pricesPath, options.column);
        std::optional<std::ofstream> events;
        // Opened before the run, so a path that cannot be written fails before any tick is
        // analysed.
        if (!options.eventsPath.empty()) events = OpenOutput(options.eventsPath);

        // The session keeps a pointer to the stream inside the optional, so events has to be
        // declared first and outlive it.
        ReplaySession session(options, events ? &*events : nullptr);
        session.Run(ticks);
        session.SaveSignalFiles();

        if (events) {
            events->close();
            if (!*events) throw std::runtime_error("cannot write \"" + options.eventsPath + "\"");
        }
        WriteOutput(options.pointsPath,
                    [&](std::ostream& file) { WritePoints(file, session.Engine()); });
        WriteOutput(options.storesPath,
                    [&](std::ostream& file) { WriteStores(file, session.Stores()); });
        // The time covers reading the prices, the replay and writing the files, but not the
        // summary itself.
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        out << SummaryLine(session, seconds.count()) << '\n';
        return 0;
    } catch (const std::exception& error) {
        err << "quillmark-replay: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace quillmark
