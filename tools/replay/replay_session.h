// The live engine driven headless over a series of ticks: each tick is
// analysed as the first line of the price file would be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal_engine.h"
#include "evaluation/signal_evaluation.h"
#include "replay_options.h"
#include "series_times.h"
#include "storage/chart_settings.h"
#include "storage/event_line.h"
#include "storage/signal_files.h"

namespace quillmark {

// The tick of the signals that opening a history replays.
inline constexpr std::int64_t kOpeningTick = -1;

class ReplaySession {
public:
    // events: where each signal is written as it is emitted; may be null.
    explicit ReplaySession(const ReplayOptions& options, std::ostream* events = nullptr);
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Analyses every tick; a history of --open-history opens after the first
    // one, or at once without ticks. Throws std::runtime_error with the
    // program's message when the history's grid is too short.
    void Run(std::span<const std::string_view> ticks);
    // Writes the learned patterns back to the signal files, when they were
    // loaded from there at start.
    void SaveSignalFiles() const;
    // Saves the chart as the history of --save-history, if one was asked for;
    // throws std::runtime_error when a file of it could not be written.
    void SaveHistoryFile() const;
    // Saves the settings in force as the instrument's settings file, if
    // --save-settings asked for it; throws std::runtime_error when it cannot.
    void SaveSettingsFile();

    // Writes the session's start, every signal and, at Finish, its end as
    // the program's events; a signal's time is its quote's in `times`, where
    // it has one. May be null.
    void WriteEventsJson(std::ostream* out, std::vector<QuoteTime> times = {});
    // The end of the session, after the last tick.
    void Finish();

    // Judges every signal from here on; may be null.
    void Evaluate(SignalEvaluation* evaluation) { m_host.evaluation = evaluation; }

    const SignalEngine& Engine() const { return m_engine; }
    // Drawing the chart lays out its geometry again, an engine operation.
    SignalEngine& Engine() { return m_engine; }
    const PatternStores& Stores() const { return m_stores; }
    std::size_t Ticks() const { return m_ticks; }
    std::size_t Signals() const { return m_host.signals; }
    const ReplayOptions& Options() const { return m_host.options; }
    // The price of one step of the profit level, as the engine's profit
    // distance gives it.
    double PriceStep() const;

private:
    // Confirms the settings at once and records the signals.
    struct Host : EngineHost {
        void SetCaption(const std::string&) override {}
        void SetPriceText(const std::string&) override {}
        bool ConfigureStartup() override;
        void ApplySettingsInForce() override;
        void StartTimer() override {}
        void InvalidateView(bool) override {}
        void AddSignal(Side side, int strength) override;
        void ExportSignal(int, int) override {}

        SignalEngine* engine = nullptr;
        PatternStores* stores = nullptr;
        ReplayOptions options;
        ChartSettings settings;
        SignalFiles signalFiles;
        // One event of the stream the program would write for these settings.
        void Emit(const EventBody& body, std::int64_t tick);

        std::ostream* events = nullptr;
        std::ostream* eventsJson = nullptr;
        std::vector<QuoteTime> times;
        std::uint64_t seq = 0;
        SignalEvaluation* evaluation = nullptr;
        std::int64_t tick = 0;  // kOpeningTick while a history is opened
        std::size_t signals = 0;
    };

    void Analyse(std::string_view line);
    void OpenHistoryFile();

    PatternStores m_stores;
    Host m_host;
    SignalEngine m_engine;
    std::size_t m_ticks = 0;
};

// The symbol of a price file: its name without folders, every ".dat" and a
// ".csv" or ".txt" extension removed.
std::string ReplaySymbol(const std::string& path);

}  // namespace quillmark
