/*
 * Keeps the stores in memory and the files on disk in step, with the lock as the gate to both
 * loading and saving. A timer check or a direct call takes a numbered snapshot, the queue writes
 * that copy on its own thread, and OnSaved records the outcome. Comparing fingerprints tells
 * whether a save is due, and comparing sequence numbers keeps a late outcome from overriding a
 * newer one.
 */
#include "store_set.h"

#include <QtGlobal>
#include <filesystem>
#include <system_error>
#include <utility>

#include "session_notices.h"

namespace quillmark {

StoreSet::StoreSet(std::string folder, std::string symbol, const ChartSettings& settings,
                   SaveQueue::Writer write)
    : m_settings(settings),
      m_symbol(std::move(symbol)),
      m_folder(std::move(folder)),
      m_events(EventsFolderOf(m_folder), m_symbol, settings.sensitivity, settings.profitLevel),
      m_queue(std::move(write)) {
    std::error_code ignored;
    std::filesystem::create_directories(m_folder, ignored);
    // Freshly loaded stores count as saved, so the first check writes nothing unless they changed.
    // This has to follow TakeLock, which clears the fingerprint.
    if (TakeLock()) m_savedFingerprint = Fingerprint();

    connect(&m_queue, &SaveQueue::saved, this, &StoreSet::OnSaved);
    connect(&m_events, &EventStream::noticeChanged, this, &StoreSet::noticeChanged);
    m_check.setInterval(kCheckInterval);
    connect(&m_check, &QTimer::timeout, this, [this] { SaveIfChanged(); });
    m_check.start();
}

// Members go in reverse order of declaration: m_queue finishes its saves before m_lock is
// released, so keep m_lock declared ahead of m_queue.
StoreSet::~StoreSet() = default;

std::string StoreSet::Suffix() const {
    return SignalFileSuffix(m_settings.sensitivity, m_settings.profitLevel);
}

std::vector<UserText> StoreSet::Notice() const {
    std::vector<UserText> notice;
    for (const UserText* part : {Locked() ? &m_saveError : &m_lockNotice, &m_events.Notice()})
        if (!part->empty()) notice.push_back(*part);
    return notice;
}

bool StoreSet::TakeLock() {
    if (Locked()) return true;
    const std::string path = SetLockPath(m_folder, Suffix());
    auto lock = std::make_unique<SetLock>(path);
    const UserText before = m_lockNotice;
    m_inUseElsewhere = lock->Result() == SetLock::State::HeldElsewhere;
    if (lock->Result() != SetLock::State::Held) {
        m_lockNotice = m_inUseElsewhere
                           ? SetInUseNotice(Suffix(), m_symbol)
                           : SetNotLockedNotice(Suffix(), m_symbol, path, lock->Reason());
        if (m_lockNotice != before) {
            qWarning("quillmark: %s", m_lockNotice.English().c_str());
            Q_EMIT noticeChanged();
        }
        return false;
    }
    m_lock = std::move(lock);
    m_lockNotice = {};
    m_files.m_signalFolder = m_folder;
    // Loading merges the files into what was learned meanwhile, by the rule
    // every load follows; the whole is then saved at the next chance.
    LoadSignals(m_files, m_stores, m_settings);
    m_savedFingerprint.reset();
    if (!before.empty()) Q_EMIT noticeChanged();
    return true;
}

void StoreSet::LoadFiles() {
    if (!TakeLock()) return;
    m_queue.Drain();
    LoadSignals(m_files, m_stores, m_settings);
}

SaveJob StoreSet::Snapshot() {
    return {m_stores, m_files, m_settings, ++m_posted, Fingerprint()};
}

SaveOutcome StoreSet::SaveNow() {
    if (!TakeLock()) return {SetLockPath(m_folder, Suffix()), m_lockNotice.English()};
    SaveJob job = Snapshot();
    const std::uint64_t sequence = job.sequence;
    const std::uint64_t fingerprint = job.fingerprint;
    const SaveOutcome outcome = m_queue.Run(std::move(job));
    OnSaved(sequence, fingerprint, outcome);
    return outcome;
}

bool StoreSet::SaveIfChanged() {
    if (m_completed < m_background || !TakeLock()) return false;  // one save at a time
    // An empty m_savedFingerprint equals no value, so a late merge is due for saving; an earlier
    // error forces another try even with equal fingerprints.
    if (Fingerprint() == m_savedFingerprint && m_saveError.empty()) return false;
    SaveJob job = Snapshot();
    m_background = job.sequence;
    m_queue.Post(std::move(job));
    return true;
}

void StoreSet::OnSaved(std::uint64_t sequence, std::uint64_t fingerprint,
                       const SaveOutcome& outcome) {
    // Say background save 4 is queued and SaveNow runs 5: its direct call sets m_completed to 5,
    // and the signal for 4, arriving later, changes nothing.
    if (sequence <= m_completed) return;  // a newer save was heard of first
    m_completed = sequence;
    const UserText before = m_saveError;
    if (outcome.Ok()) {
        // The fingerprint of the copy written, not of the stores now: what was learned during the
        // save still differs and is saved at a later check.
        m_savedFingerprint = fingerprint;
        m_saveError = {};
    } else {
        m_saveError = SaveFailedNotice(outcome.file, outcome.reason);
        if (m_saveError != before) qWarning("quillmark: %s", m_saveError.English().c_str());
    }
    if (m_saveError == before) return;
    if (m_saveError.empty())
        m_events.Emit(SaveEvent{false, {}, {}});
    else
        m_events.Emit(SaveEvent{true, outcome.file, outcome.reason});
    Q_EMIT noticeChanged();
}

std::uint64_t StoreSet::Fingerprint() const {
    std::uint64_t fingerprint = 0;
    const auto add = [&fingerprint](const auto&, const auto& store) {
        std::uint64_t repeats = 0;
        for (const auto& record : store) repeats += static_cast<std::uint32_t>(record.repeatCount);
        // With two records repeated 3 and 4 times in the first store, the value becomes 2, then 2
        // * 1'000'003 + 7 = 2'000'013; absorbing one more repeat makes it 2'000'014.
        fingerprint = fingerprint * 1'000'003 + store.size();
        fingerprint = fingerprint * 1'000'003 + repeats;
    };
    ForEachStore(m_stores, add);
    return fingerprint;
}

}  // namespace quillmark
