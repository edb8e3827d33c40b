/*
 * Polls one price file every 500 ms, has the signal engine work on it, and carries what the engine
 * reports to a board, an event stream, a journal and an export file. A tick first looks whether
 * the file holds a new quote, then lets the engine read it; while it works, the engine calls back
 * into this object as its host. Until JoinSet has run there is no shared set, so events go nowhere
 * and signals are not journalled. Ticks call the engine through Run, which turns an exception into
 * m_fault; from then on ticks do nothing, while saving and ending still work.
 */
#include "chart_session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <iterator>

#include "journal_feed.h"
#include "session_notices.h"
#include "startup_configuration.h"
#include "storage/history_files.h"
#include "storage/settings_file.h"

namespace quillmark {

ChartSession::ChartSession(StoreRegistry& registry, QObject* parent)
    : QObject(parent),
      m_registry(registry),
      m_engine(m_ownStores, *this, QDir::currentPath().toStdString()),
      m_staleAfter(registry.StaleAfter()) {
    m_timer.setInterval(kAnalysisPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &ChartSession::Tick);
}

ChartSession::~ChartSession() {
    End();
}

PatternStores& ChartSession::Stores() {
    return m_set ? m_set->Stores() : m_ownStores;
}

// The symbol is derived from the path only when the engine has none and a board is there to take
// it. The timer starts here only if the startup is still pending after the first tick; otherwise
// that is left to the StartTimer callback.
void ChartSession::OpenPriceFile(const std::string& path) {
    m_engine.SetDataPath(path);
    if (m_engine.State().m_symbol.empty() && m_board) {
        m_engine.SetSymbol(SymbolFromPath(path));
        m_board->SetSymbol(m_engine.State().m_symbol);
        ChartSettings settings = m_board->Settings();
        SetFieldText(settings.dataPath, path);
        m_board->SetSettings(settings);
    }
    Tick();
    if (m_fault.empty() && m_engine.State().m_startup == Startup::Pending) m_timer.start();
}

void ChartSession::Tick() {
    if (!m_fault.empty()) return;
    // Comes before the engine reads: WatchFeed counts the quote in m_quotes, and AddSignal uses
    // that count to name the quote behind a signal. Run catches what the engine throws, so
    // m_inTick is cleared after a fault too.
    WatchFeed();
    m_inTick = true;
    Run([this] { m_engine.ReadPriceTick(); });
    m_inTick = false;
    const EngineState& state = m_engine.State();
    if (m_journal && state.m_startup == Startup::Confirmed)
        JournalQuote(*m_journal, Events(), state);
    // Comes after m_inTick is cleared, so AddSignal treats the signals of the replay as past ones:
    // no causing quote and no journal entry.
    if (!m_startHistory.empty() && state.m_startup == Startup::Confirmed && state.m_gridReady)
        OpenStartHistory();
}

// After the first price, as a user opens a history once the program runs: the
// grid laid around that price is replaced, and later prices go on from the
// history's chart.
void ChartSession::OpenStartHistory() {
    // Emptied before the attempt, so a history that fails to open is not tried again at the next
    // tick.
    const std::string path = std::exchange(m_startHistory, {});
    m_heldSignals.emplace();
    m_heldExport.reset();
    bool opened = true;
    Run([&] { opened = OpenHistory(m_engine, path); });
    const std::vector<std::pair<Side, int>> held = std::move(*m_heldSignals);
    // Moving the list out leaves the optional engaged; without this reset the ExportSignal below
    // would hold its values again instead of writing them.
    m_heldSignals.reset();
    if (m_heldExport) ExportSignal(m_heldExport->first, m_heldExport->second);
    // With 12 held signals 5 are shown, 7 are reported as left out and the loop runs over indices
    // 7 to 11; with 3 held none is left out and it starts at 0.
    const std::size_t shown = std::min(held.size(), kStartHistorySignalsShown);
    if (m_board) {
        m_board->ShowLeftOutSignals(static_cast<int>(held.size() - shown));
        for (std::size_t i = held.size() - shown; i < held.size(); ++i)
            m_board->AddSignal(held[i].first, held[i].second);
    }
    // Still true when the opening threw, as the assignment never happened: StopOnFault has logged
    // that case already.
    if (!opened) {
        const std::string problem =
            ShortGridMessage(m_engine.State().m_startDir, m_engine.State().m_grid.size()).English();
        qWarning("quillmark: %s: %s", path.c_str(), problem.c_str());
    }
}

// A quote is a rewrite of the price file: a feed replaces or rewrites it,
// which changes its file, size or times, even when the price stays.
void ChartSession::WatchFeed() {
    const std::string& path = m_engine.State().m_dataPath;
    // O_NONBLOCK keeps the open from hanging the thread when the path is a FIFO without a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    const bool readable = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (fd >= 0) ::close(fd);
    const auto now = m_feedClock();
    if (!readable) {
        if (m_feed != Feed::Unreadable) Emit(FeedEvent{FeedEvent::State::Unreadable, path, 0});
        m_feed = Feed::Unreadable;
        return;
    }
    const auto nanoseconds = [](const timespec& time) {
        return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
    };
    // Compared as a whole: a file replaced by rename shows in the inode, a rewrite in place in the
    // size or times. 2 s and 5 ns become 2'000'000'005, so rewrites within one second can still
    // differ.
    const QuoteStamp stamp{info.st_dev, info.st_ino, static_cast<std::uint64_t>(info.st_size),
                           nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
    // The first readable state counts as a quote. Two rewrites between two ticks count as one,
    // since only the state at the tick is seen.
    if (m_feed == Feed::Unknown || stamp != m_quoteStamp) {
        m_quoteStamp = stamp;
        ++m_quotes;
        m_lastQuoteAt = now;
        if (m_feed == Feed::Stale || m_feed == Feed::Unreadable)
            Emit(FeedEvent{FeedEvent::State::Back, path, 0});
        m_feed = Feed::Live;
    } else if (m_feed == Feed::Live && now - m_lastQuoteAt >= m_staleAfter) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_staleAfter);
        Emit(FeedEvent{FeedEvent::State::Stale, path, seconds.count()});
        m_feed = Feed::Stale;
    }
}

EventStream* ChartSession::Events() const {
    return m_set ? &m_set->Events() : nullptr;
}

void ChartSession::Emit(const EventBody& body) {
    if (m_set) m_set->Events().Emit(body);
}

void ChartSession::Run(const std::function<void()>& step) {
    if (!m_fault.empty()) return;
    try {
        step();
    } catch (const std::exception& error) {
        StopOnFault(error.what());
    } catch (...) {
        StopOnFault("unknown error");
    }
}

// What was learned so far is saved: the engine's state may be damaged, the
// stores are whole, since a record is appended and merged at once.
void ChartSession::StopOnFault(const std::string& reason) {
    m_timer.stop();
    m_fault = AnalysisStoppedNotice(reason);
    qWarning("quillmark: %s: %s", m_engine.State().m_symbol.c_str(), m_fault.English().c_str());
    if (!m_stopSaid)
        Emit(SessionEvent{SessionEvent::Change::Stopped, {}, SessionEvent::Stop::Fault, reason});
    m_stopSaid = true;
    try {
        // Run calls this from its catch blocks, where a new exception would escape to the caller;
        // a failed save is therefore only logged.
        if (m_set) m_set->SaveNow();
    } catch (const std::exception& error) {
        qWarning("quillmark: cannot save signals: %s", error.what());
    }
    ShowCaption();
}

void ChartSession::SaveSignalFiles() {
    if (!m_set) return;
    m_set->SaveNow();
    ShowCaption();
}

void ChartSession::LoadSignalFiles() {
    if (!m_set) return;
    m_set->LoadFiles();
    QDir::setCurrent(QString::fromStdString(m_engine.State().m_startDir));
    InvalidateView(true);
    ShowSignalCount();
}

void ChartSession::End(SessionEvent::Stop by) {
    // The flag is set first, so the destructor's call does nothing after an earlier End and
    // StartTimer cannot start the timer again. The board is let go last because SaveSignalFiles
    // still shows a caption on it.
    if (m_ended) return;
    m_ended = true;
    m_timer.stop();
    SaveSignalFiles();
    if (!m_stopSaid) Emit(SessionEvent{SessionEvent::Change::Stopped, {}, by, {}});
    m_stopSaid = true;
    m_board = nullptr;
}

void ChartSession::ShowSignalCount() {
    if (!m_board) return;
    m_board->ShowSignalCount(SignalCount(Stores()));
}

void ChartSession::SetCaption(const std::string& text) {
    // The engine's captions are its figures, but for its one fixed text.
    m_caption =
        text == kDataErrorCaption ? UserText{"Captions", kDataErrorCaption, {}} : Verbatim(text);
    ShowCaption();
}

void ChartSession::ShowCaption() {
    if (!m_board) return;
    std::vector<UserText> parts;
    if (!m_fault.empty()) parts.push_back(m_fault);
    if (m_set) std::ranges::copy(m_set->Notice(), std::back_inserter(parts));
    if (m_journal && !m_journal->Notice().empty()) parts.push_back(m_journal->Notice());
    parts.push_back(m_caption);
    m_board->ShowCaption(parts);
}

void ChartSession::ShowJournal() {
    if (m_board && m_journal) m_board->ShowJournal(m_journal->Path());
}

void ChartSession::SetPriceText(const std::string& text) {
    if (m_board) m_board->SetPriceText(text);
}

bool ChartSession::ConfigureStartup() {
    if (!m_board) return false;
    // The dialog edits the board's record; the configuration works on a copy
    // that follows it.
    ChartSettings settings = m_board->Settings();
    bool declined = false;
    const bool confirmed = quillmark::ConfigureStartup(
        m_engine,
        {settings, SignalsRootOf(m_engine.State().m_startDir),
         [this, &settings](const std::string& folder) { JoinSet(folder, settings); },
         m_useSavedSettings},
        [this, &settings, &declined] {
            m_board->SetSettings(settings);
            const bool accepted = m_board->RunSettingsDialog();
            // The board is checked again because End may have run while the dialog was open, which
            // clears m_board. That is no refusal by the user, so declined stays false then.
            if (m_board) settings = m_board->Settings();
            declined = !accepted && m_board;
            return accepted;
        },
        [this] { StartTimer(); });
    if (m_board) m_board->SetSettings(settings);
    if (!confirmed) {
        m_timer.stop();
        if (declined) Q_EMIT settingsDeclined();
        return false;
    }
    InvalidateView(true);
    ShowSignalCount();
    // What the journal says of the settings now in force, after this tick.
    QTimer::singleShot(0, this, &ChartSession::ShowJournal);
    Emit(SessionEvent{SessionEvent::Change::Started, m_engine.State().m_dataPath, {}, {}});
    return true;
}

void ChartSession::JoinSet(const std::string& folder, const ChartSettings& settings) {
    // The set is chosen by folder, symbol and settings, so the engine must have its symbol by now.
    // From here on the engine works on the set's stores instead of m_ownStores.
    m_set = m_registry.Acquire(folder, m_engine.State().m_symbol, settings);
    m_signalFiles.m_signalFolder = folder;
    m_signalFiles.m_firstLoadPending = false;
    if (m_board) m_board->SetSignalFilesLoaded(true);
    m_engine.UseStores(m_set->Stores());
    connect(m_set.get(), &StoreSet::noticeChanged, this, &ChartSession::ShowCaption);
    connect(&m_set->Events(), &EventStream::eventLine, this, &ChartSession::eventLine);
    m_journal = m_registry.AcquireJournal(JournalPathOf(folder));
    connect(m_journal.get(), &JournalQueue::noticeChanged, this, &ChartSession::ShowCaption);
    // Emitted on the journal's thread: the board hears of it between ticks.
    connect(m_journal.get(), &JournalQueue::journalChanged, this, &ChartSession::ShowJournal);
    ShowCaption();
}

void ChartSession::ApplySettingsInForce() {
    if (m_board) ApplySettings(m_engine, m_board->Settings());
}

void ChartSession::StartTimer() {
    if (!m_ended) m_timer.start();
}

void ChartSession::InvalidateView(bool) {
    Q_EMIT viewInvalidated();
}

void ChartSession::AddSignal(Side side, int strength) {
    // m_quotes counts from 1, the event's quotes from 0: in the tick that sees the third rewrite
    // it is 3 and the signal names quote 2. Outside a tick, -1 stands for no causing quote.
    const SignalEvent signal =
        MakeSignalEvent(m_engine.State(), side, strength, m_inTick ? m_quotes - 1 : -1);
    Emit(signal);
    // Only a quote's signals: those of opening a history are its past, again.
    if (m_journal && m_set && m_inTick)
        JournalSignal(*m_journal, m_set->Events(), signal, m_engine.State());
    if (m_heldSignals) {
        m_heldSignals->emplace_back(side, strength);
        return;
    }
    if (m_board) m_board->AddSignal(side, strength);
}

// The export is for other programs; its failures are said once per run of
// failures, in the log, and the analysis goes on.
void ChartSession::ExportSignal(int buyStrength, int sellStrength) {
    if (m_heldSignals) {
        // emplace replaces the earlier pair, so of a whole replay only the last export is written.
        m_heldExport.emplace(buyStrength, sellStrength);
        return;
    }
    const bool written = m_export.Write(m_engine.State().m_dataPath, buyStrength, sellStrength);
    if (!written && !m_exportFailing) {
        qWarning("quillmark: cannot write %s: %s", m_export.Path().c_str(),
                 m_export.LastError().c_str());
    }
    m_exportFailing = !written;
}

}  // namespace quillmark
