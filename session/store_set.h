// The pattern stores of one signal-file set (an instrument's signal folder,
// sensitivity and profit level), shared by every session of that set in the
// program and saved through the set's own queue: in the background soon after
// they change, at once when a session asks. A failed save is retried at the
// next check and said in the set's notice until one succeeds; the failure
// and the save after it are events of the set's stream.
//
// The set's files are this program's only while it holds the set's lock.
// Without it (another program holds it, or it cannot be taken) the files are
// neither loaded nor saved, the notice says why, and the lock is tried again
// at every check and save: once taken, the files are merged into what was
// learned meanwhile, and the whole is saved.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/user_text.h"
#include "engine/pattern_stores.h"
#include "event_stream.h"
#include "save_queue.h"
#include "set_lock.h"
#include "storage/chart_settings.h"
#include "storage/signal_files.h"

namespace quillmark {

class StoreSet : public QObject {
    Q_OBJECT

public:
    // Half a minute between checks: a change is on disk within a minute,
    // even when a save was still running at the first check after it.
    static constexpr std::chrono::milliseconds kCheckInterval{30'000};

    // Takes the set's lock and, when it is this program's, loads the files.
    StoreSet(std::string folder, std::string symbol, const ChartSettings& settings,
             SaveQueue::Writer write = {});
    ~StoreSet() override;  // finishes every queued save

    PatternStores& Stores() { return m_stores; }
    const PatternStores& Stores() const { return m_stores; }
    const std::string& Folder() const { return m_folder; }
    std::string Suffix() const;
    // The set's files are this program's to load and save.
    bool Locked() const { return m_lock != nullptr; }
    // Another program holds the set's lock.
    bool InUseElsewhere() const { return m_inUseElsewhere; }
    // What the set's sessions say in their captions, part by part: the
    // files', the events'; none when all is well.
    std::vector<UserText> Notice() const;
    // The set's events: its instrument and settings are the stream's.
    EventStream& Events() { return m_events; }

    // Merges the files into the stores again, after every queued save.
    void LoadFiles();
    // Saves the stores as they are now, after every queued save; without the
    // lock, the outcome says why nothing was saved.
    SaveOutcome SaveNow();
    // At the check: a background save when the stores changed since the last
    // completed save or the last save failed; true when one was queued.
    bool SaveIfChanged();
    // Checks from now on every `interval`.
    void SetCheckInterval(std::chrono::milliseconds interval) { m_check.start(interval); }
    void StopChecks() { m_check.stop(); }
    // Waits for the saves queued so far.
    void Drain() { m_queue.Drain(); }

Q_SIGNALS:
    void noticeChanged();

private:
    // Takes the lock when this program does not hold it yet; on taking it
    // late, merges the files into the stores and marks them for saving.
    bool TakeLock();
    SaveJob Snapshot();
    void OnSaved(std::uint64_t sequence, std::uint64_t fingerprint, const SaveOutcome& outcome);
    // Changes whenever learning or loading changes the stores: records are
    // only appended or absorbed into another's repeat count.
    std::uint64_t Fingerprint() const;

    PatternStores m_stores;
    SignalFiles m_files;
    ChartSettings m_settings;
    std::string m_symbol;
    std::string m_folder;
    std::unique_ptr<SetLock> m_lock;  // held, or none
    bool m_inUseElsewhere = false;
    UserText m_lockNotice;  // why the lock is not held
    EventStream m_events;

    SaveQueue m_queue;
    QTimer m_check;
    std::uint64_t m_posted = 0;                       // sequence of the last save queued
    std::uint64_t m_background = 0;                   // sequence of the last background save
    std::uint64_t m_completed = 0;                    // sequence of the last save heard of
    std::optional<std::uint64_t> m_savedFingerprint;  // none: never saved since the merge
    UserText m_saveError;
};

}  // namespace quillmark
