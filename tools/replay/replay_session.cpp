/*
 * Drives the signal engine over a list of ticks with no user interface. The engine calls back into
 * Host, which answers the settings question from the options, loads the signal files and passes
 * each signal to the CSV stream, the JSON events and the evaluation. Analyse sets the host's tick
 * number before it calls the engine, because the callbacks made during that call stamp their
 * output with it. To cover the whole run, WriteEventsJson and Evaluate come before Run; Finish and
 * the Save methods come after it.
 */
#include "replay_session.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/file_io.h"
#include "session/startup_configuration.h"
#include "storage/history_files.h"
#include "storage/settings_file.h"

namespace quillmark {

// The stores and the host are declared before the engine in the class, so they are already built
// when the engine receives them. Keep that order of members.
ReplaySession::ReplaySession(const ReplayOptions& options, std::ostream* events)
    : m_engine(m_stores, m_host, options.startDir) {
    // The host's callbacks dereference these pointers, so they are set before the first call into
    // the engine.
    m_host.engine = &m_engine;
    m_host.stores = &m_stores;
    m_host.options = options;
    m_host.events = events;
    m_engine.SetDataPath(options.pricesPath);
    m_engine.SetSymbol(options.symbol.empty() ? ReplaySymbol(options.pricesPath) : options.symbol);
    m_engine.LayOutChart(options.pageWidth, options.pageHeight);
}

void ReplaySession::Run(std::span<const std::string_view> ticks) {
    auto next = ticks.begin();
    if (!m_host.options.openHistoryPath.empty()) {
        // As a user opens a history once the price file is picked: the kind
        // is known, the settings applied and the signal files loaded.
        if (next != ticks.end()) Analyse(*next++);
        // Opening sets the tick to -1, but m_ticks keeps its count, so three ticks with a history
        // are numbered 0, -1 for the opening, 1 and 2.
        OpenHistoryFile();
    }
    for (; next != ticks.end(); ++next) Analyse(*next);
}

void ReplaySession::WriteEventsJson(std::ostream* out, std::vector<QuoteTime> times) {
    m_host.eventsJson = out;
    m_host.times = std::move(times);
}

void ReplaySession::Finish() {
    // The end carries the number of the last tick, 499 after 500 ticks. Without ticks it is -1,
    // and Emit falls back to the clock.
    m_host.Emit(SessionEvent{SessionEvent::Change::Stopped, {}, SessionEvent::Stop::ProgramEnd, {}},
                static_cast<std::int64_t>(m_ticks) - 1);
}

void ReplaySession::Host::Emit(const EventBody& body, std::int64_t at) {
    // Leaving before seq is raised keeps the sequence numbers of the written events without gaps,
    // starting at 1.
    if (!eventsJson) return;
    using namespace std::chrono;
    // A negative number, a row past the end of times and a row whose field held no time all give
    // an empty value, which the next step replaces with the current time.
    const auto quote = at >= 0 && static_cast<std::size_t>(at) < times.size()
                           ? times[static_cast<std::size_t>(at)]
                           : QuoteTime();
    const auto time = quote ? *quote : floor<milliseconds>(system_clock::now());
    const EngineState& state = engine->State();
    *eventsJson << EncodeEvent(
        {++seq, time, state.m_symbol, options.sensitivity, options.profitLevel}, body);
}

void ReplaySession::Analyse(std::string_view line) {
    // The number is the count before this tick, so the first one is 0, while Ticks() already
    // includes it.
    m_host.tick = static_cast<std::int64_t>(m_ticks++);
    m_engine.AnalyseLine(line);
    // The quote is reported after the engine has analysed the line, so a signal raised by this
    // tick reaches the evaluation before the quote it was raised on.
    if (m_host.evaluation) {
        const EngineState& state = m_engine.State();
        m_host.evaluation->Quote(m_host.tick, state.m_price, state.m_profitDistance);
    }
}

void ReplaySession::OpenHistoryFile() {
    m_host.tick = kOpeningTick;
    if (OpenHistory(m_engine, m_host.options.openHistoryPath)) return;
    const EngineState& chart = m_engine.State();
    throw std::runtime_error(ShortGridMessage(chart.m_startDir, chart.m_grid.size()).English());
}

void ReplaySession::SaveHistoryFile() const {
    const std::string& path = m_host.options.saveHistoryPath;
    if (path.empty() || SaveHistory(m_engine.State(), path)) return;
    const std::string& dir = m_engine.State().m_startDir;
    throw std::runtime_error("cannot write the history \"" + path + "\" with \"" +
                             JoinPath(dir, kColumnCompanion) + "\" and \"" +
                             JoinPath(dir, kGridCompanion) + "\"");
}

void ReplaySession::SaveSettingsFile() {
    if (!m_host.options.saveSettings) return;
    const EngineState& state = m_engine.State();
    // Writes the host's settings, which take their values from the options in ConfigureStartup, so
    // this belongs after Run.
    if (!SaveSettings(state.m_startDir, state.m_symbol, m_host.settings)) {
        throw std::runtime_error("cannot write the settings \"" +
                                 SettingsFilePath(state.m_startDir, state.m_symbol) + "\"");
    }
}

void ReplaySession::SaveSignalFiles() const {
    const SaveOutcome saved = SaveSignals(m_host.signalFiles, m_stores, m_host.settings);
    if (!saved.Ok())
        throw std::runtime_error("cannot save signals: " + saved.file + ": " + saved.reason);
}

// The program's own configuration, with the options as the user's answer
// to the settings dialog.
bool ReplaySession::Host::ConfigureStartup() {
    // The qualified name reaches the free function; without it the call would find this member
    // instead.
    quillmark::ConfigureStartup(
        *engine,
        {settings, options.signalsDir,
         [this](const std::string& folder) {
             // The folder is stored before loading, and it stays in signalFiles, so
             // SaveSignalFiles later writes to the place the patterns were read from.
             signalFiles.m_signalFolder = folder;
             LoadSignals(signalFiles, *stores, settings);
         }},
        [this] {
            // Returning true stands for the user confirming the dialog with these two values.
            settings.sensitivity = options.sensitivity;
            settings.profitLevel = options.profitLevel;
            return true;
        },
        [this] { StartTimer(); });
    Emit(SessionEvent{SessionEvent::Change::Started, options.pricesPath, {}, {}}, tick);
    // With an error code the check does not throw by itself; a folder that cannot be examined
    // counts as missing and gets the message below.
    std::error_code ec;
    if (!options.signalsDir.empty() &&
        !std::filesystem::is_directory(signalFiles.m_signalFolder, ec))
        throw std::runtime_error("cannot create \"" + signalFiles.m_signalFolder + "\"");
    return true;
}

void ReplaySession::Host::ApplySettingsInForce() {
    ApplySettings(*engine, settings);
}

void ReplaySession::Host::AddSignal(Side side, int strength) {
    // Counts every signal, including those replayed while a history opens and those below the
    // strength threshold.
    ++signals;
    if (events) {
        *events << tick << ',' << engine->State().m_points.size() << ',' << SideName(side) << ','
                << strength << '\n';
    }
    Emit(MakeSignalEvent(engine->State(), side, strength, tick), tick);
    if (evaluation) {
        const EngineState& state = engine->State();
        // The price and the profit distance are handed over as they are at this moment, since the
        // engine's state moves on with the next tick.
        evaluation->Signal(tick, SideIndex(side), strength, state.m_price, state.m_profitDistance);
    }
}

double ReplaySession::PriceStep() const {
    // The distance spans profitLevel steps, so a distance of 0.20 at level 20 gives 0.01 per step.
    return m_engine.State().m_profitDistance / m_host.options.profitLevel;
}

std::string ReplaySymbol(const std::string& path) {
    std::string symbol = SymbolFromPath(path);
    // The endings are tried once each in this order and with exact case: "a.txt.csv" becomes "a",
    // "a.csv.txt" becomes "a.csv", and "a.CSV" stays as it is.
    for (const std::string extension : {".csv", ".txt"}) {
        // The strict comparison keeps a name that is nothing but the extension from becoming
        // empty.
        if (symbol.size() > extension.size() &&
            symbol.compare(symbol.size() - extension.size(), extension.size(), extension) == 0) {
            symbol.resize(symbol.size() - extension.size());
        }
    }
    return symbol;
}

}  // namespace quillmark
