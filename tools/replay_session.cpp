/*
 * Drives the signal engine over a list of price lines without a window. The session owns the
 * stores, the engine and the host through which the engine calls back, and it fills in the host
 * before the first tick. Run numbers the lines, and AddSignal counts the signals and writes them
 * under the current number.
 */
#include "replay_session.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "storage/file_io.h"
#include "storage/signal_files.h"
#include "storage/startup_configuration.h"

namespace quillmark {

ReplaySession::ReplaySession(const ReplayOptions& options, std::ostream* events)
    : m_engine(m_stores, m_host) {
    // The host points back at the session's own engine, so a session that was copied or moved
    // would leave this pointer on the old one.
    m_host.engine = &m_engine;
    m_host.settings.sensitivity = options.sensitivity;
    m_host.settings.profitLevel = options.profitLevel;
    m_host.signalsDir = options.signalsDir;
    m_host.events = events;
    m_engine.m_dataPath = options.pricesPath;
    m_engine.m_symbol = options.symbol.empty() ? ReplaySymbol(options.pricesPath) : options.symbol;
    m_engine.LayOutChart(options.pageWidth, options.pageHeight);
}

void ReplaySession::Run(const std::vector<std::string>& ticks) {
    for (const std::string& line : ticks) {
        // Set before the line is analysed, so that a signal it raises is written with its own
        // number; the first line is tick 0.
        m_host.tick = m_ticks++;
        m_engine.AnalyseLine(line);
    }
}

void ReplaySession::SaveSignalFiles() const {
    SaveSignals(m_engine, m_host.settings);
}

bool ReplaySession::Host::ConfigureStartup() {
    if (!signalsDir.empty()) {
        // The folder depends on m_symbol, which the constructor has set by then. It must exist
        // before the signals are loaded from it.
        engine->m_signalFolder = JoinPath(signalsDir, engine->m_symbol);
        std::error_code ec;
        std::filesystem::create_directories(engine->m_signalFolder, ec);
        if (ec) throw std::runtime_error("cannot create \"" + engine->m_signalFolder + "\"");
        LoadSignals(*engine, settings);
    }
    ApplyPriceStep();
    StartTimer();
    return true;
}

void ReplaySession::Host::ApplyPriceStep() {
    quillmark::ApplyPriceStep(*engine, settings);
}

void ReplaySession::Host::AddSignal(int direction, int strength) {
    // Counted even when no events stream was given.
    ++signals;
    if (events) {
        *events << tick << ',' << engine->m_points.size() << ','
                << (direction == 0 ? "buy" : "sell") << ',' << strength << '\n';
    }
}

std::string ReplaySymbol(const std::string& path) {
    std::string symbol = SymbolFromPath(path);
    for (const std::string extension : {".csv", ".txt"}) {
        // The size test keeps a name that is nothing but an extension. Endings are tried in this
        // order, so "X.txt.csv" becomes "X" but "X.csv.txt" becomes "X.csv".
        if (symbol.size() > extension.size() &&
            symbol.compare(symbol.size() - extension.size(), extension.size(), extension) == 0) {
            symbol.resize(symbol.size() - extension.size());
        }
    }
    return symbol;
}

}  // namespace quillmark
