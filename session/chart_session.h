// A chart session: the signal engine of one view with its analysis timer,
// its price and export files, its signal-file set and the board it reports
// to. Whatever goes wrong inside a cycle stops this session only. Its signals,
// its feed going quiet and coming back, and its start and stop are events of
// its set's stream.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_host.h"
#include "engine/signal_engine.h"
#include "journal_queue.h"
#include "session_board.h"
#include "storage/event_line.h"
#include "storage/signal_export.h"
#include "storage/signal_files.h"
#include "store_registry.h"

namespace quillmark {

class ChartSession : public QObject, public EngineHost {
    Q_OBJECT

public:
    static constexpr int kAnalysisPeriodMs = 500;
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ChartSession(StoreRegistry& registry, QObject* parent = nullptr);
    ~ChartSession() override;  // ends the session if nobody did

    // The board that shows the session's caption and signals; none: nothing shown.
    void SetBoard(SessionBoard* board) { m_board = board; }

    SignalEngine& Engine() { return m_engine; }
    const SignalEngine& Engine() const { return m_engine; }
    // The stores of the session's set; its own empty ones until it has a set.
    PatternStores& Stores();
    StoreSet* Set() const { return m_set.get(); }
    // Whether the signal files were loaded: their settings then stay fixed.
    bool SignalFilesLoaded() const { return !m_signalFiles.m_firstLoadPending; }
    bool AnalysisTimerActive() const { return m_timer.isActive(); }
    // Why the analysis stopped; empty while it runs.
    const UserText& Fault() const { return m_fault; }

    // An instrument whose settings file exists starts with it, without the dialog.
    void UseSavedSettings(bool use) { m_useSavedSettings = use; }
    // Takes the price file and runs the first cycle at once; while the file
    // cannot be read before the settings are confirmed, every cycle tries again.
    void OpenPriceFile(const std::string& path);
    // A history to continue: opened once the settings are confirmed and the
    // first price is on the chart. Of the signals its replay raises only the
    // newest kStartHistorySignalsShown reach the board, which is told how
    // many were left out, so that years of past signals do not bury it.
    void OpenHistoryAtStart(const std::string& path) { m_startHistory = path; }
    static constexpr std::size_t kStartHistorySignalsShown = 5;
    // One analysis cycle.
    void Tick();
    // Runs a step of the engine (a command, a history) the way a cycle runs:
    // a fault stops the session's analysis instead of the program.
    void Run(const std::function<void()>& step);

    // The commands Save Signal and Load Signal.
    void SaveSignalFiles();
    void LoadSignalFiles();
    // Stops the analysis and saves the signal files. Runs once.
    void End(SessionEvent::Stop by = SessionEvent::Stop::ProgramEnd);

    // The events of the session's set; none before the settings are confirmed.
    EventStream* Events() const;
    // The journal of the session's signals, kept beside the signal folders;
    // none before the settings are confirmed.
    JournalQueue* Journal() const { return m_journal.get(); }
    // A price file without a new quote for this long is stale.
    void SetStaleAfter(std::chrono::milliseconds quiet) { m_staleAfter = quiet; }
    std::chrono::milliseconds StaleAfter() const { return m_staleAfter; }
    // The clock that tells how long the price file was quiet (tests).
    void SetFeedClock(SteadyClock clock) { m_feedClock = std::move(clock); }

    // The board's signal count from the level-25 stores.
    void ShowSignalCount();

    // EngineHost
    void SetCaption(const std::string& text) override;
    void SetPriceText(const std::string& text) override;
    bool ConfigureStartup() override;
    void ApplySettingsInForce() override;
    void StartTimer() override;
    void InvalidateView(bool eraseBackground) override;
    void AddSignal(Side side, int strength) override;
    void ExportSignal(int buyStrength, int sellStrength) override;

Q_SIGNALS:
    // The chart changed and wants a repaint.
    void viewInvalidated();
    // The user cancelled the settings dialog of the start: the instrument is
    // not analysed in this run.
    void settingsDeclined();
    // Every event of the session's stream as it is queued for the stream's
    // file, on the session's thread: the stream's name ("USDCHF_s3p20"), the
    // event's seq and its JSON line with its line end. Sessions of one set
    // share a stream and each passes on all of its events.
    void eventLine(const QString& stream, quint64 seq, const QByteArray& line);

private:
    void JoinSet(const std::string& folder, const ChartSettings& settings);
    void OpenStartHistory();
    void StopOnFault(const std::string& reason);
    // The feed's part of a tick: is there a new quote, or is the price file
    // unreadable or quiet for too long.
    void WatchFeed();
    void Emit(const EventBody& body);
    // The last caption, behind whatever the session has to say first.
    void ShowCaption();
    // Tells the board that its journal may say something new.
    void ShowJournal();

    StoreRegistry& m_registry;
    PatternStores m_ownStores;  // before the set is known; never saved
    SignalEngine m_engine;
    std::shared_ptr<StoreSet> m_set;
    std::shared_ptr<JournalQueue> m_journal;
    SignalFiles m_signalFiles;
    SignalExport m_export;
    SessionBoard* m_board = nullptr;
    QTimer m_timer;  // timer 1: the analysis cycle
    UserText m_caption;
    UserText m_fault;
    bool m_exportFailing = false;
    bool m_useSavedSettings = false;
    bool m_ended = false;
    std::string m_startHistory;
    // While a history opens at start: its signals and its last export, held
    // back from the board and the export file.
    std::optional<std::vector<std::pair<Side, int>>> m_heldSignals;
    std::optional<std::pair<int, int>> m_heldExport;
    bool m_stopSaid = false;

    // The feed as the events tell it.
    enum class Feed { Unknown, Live, Stale, Unreadable };
    struct QuoteStamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified = 0, changed = 0;  // in nanoseconds
        bool operator==(const QuoteStamp&) const = default;
    };
    Feed m_feed = Feed::Unknown;
    QuoteStamp m_quoteStamp;
    std::int64_t m_quotes = 0;  // each rewrite of the price file is one
    bool m_inTick = false;      // a signal of a tick is caused by its quote
    std::chrono::steady_clock::time_point m_lastQuoteAt;
    std::chrono::milliseconds m_staleAfter;  // the registry's at first
    SteadyClock m_feedClock = [] { return std::chrono::steady_clock::now(); };
};

}  // namespace quillmark
