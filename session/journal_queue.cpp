/*
 * Applies signals and quotes to the journal in batches on a worker thread, so the caller does not
 * wait for the disk. The first open happens in the constructor; after that the worker alone uses
 * the journal, while the job queue and state flags are shared under the mutex. A passing failure
 * leaves the worker retrying, and one that cannot be mended makes the queue drop its jobs and
 * refuse new ones. Notices travel to the owner's thread through a queued signal.
 */
#include "journal_queue.h"

#include <QtGlobal>
#include <filesystem>
#include <utility>

#include "session_notices.h"

namespace quillmark {

JournalQueue::JournalQueue(std::string path, std::chrono::milliseconds retryInterval,
                           QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_retryInterval(retryInterval) {
    // The worker emits the signal, but this runs on the owner's thread, where m_notice is kept.
    connect(
        this, &JournalQueue::problem, this,
        [this](const UserText& notice) {
            // The worker reports again after each failed try; an unchanged notice stops here, so
            // the log and captions get it once. An empty notice after recovery clears the old one.
            if (m_notice == notice) return;
            m_notice = notice;
            if (!m_notice.empty()) qWarning("quillmark: %s", m_notice.English().c_str());
            Q_EMIT noticeChanged();
        },
        Qt::QueuedConnection);
    // Opened at once, as the signal files are: a journal that cannot be used
    // is said with the first caption.
    bool giveUp = false;
    // The worker does not exist yet, so the notice and flags are set directly, without the lock.
    if (!Open(m_notice, giveUp)) {
        qWarning("quillmark: %s", m_notice.English().c_str());
        m_unusable = giveUp;
        m_failing = !giveUp;
    }
    m_thread = std::thread([this] { Work(); });
}

JournalQueue::~JournalQueue() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void JournalQueue::Signal(JournalRow signal) {
    Post(std::move(signal));
}

void JournalQueue::Quote(JournalStream stream, double price, std::string priceText,
                         std::string time, double distance) {
    Post(QuoteJob{std::move(stream), price, std::move(priceText), std::move(time), distance});
}

void JournalQueue::Post(Job job) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_unusable) return;
        m_jobs.push_back(std::move(job));
        if (m_jobs.size() > kMaxPending) m_jobs.pop_front();
    }
    m_wake.notify_one();
}

void JournalQueue::Drain() {
    std::unique_lock lock(m_mutex);
    // A journal given up also lets this return, since its jobs are cleared and no more are taken.
    m_idle.wait(lock, [this] { return (m_jobs.empty() && !m_working) || m_failing; });
}

void JournalQueue::SetRetryInterval(std::chrono::milliseconds interval) {
    {
        const std::lock_guard lock(m_mutex);
        m_retryInterval = interval;
    }
    m_wake.notify_one();
}

bool JournalQueue::Open(UserText& notice, bool& giveUp) {
    // The worker asks on each round, so an open journal must pass straight through.
    if (m_journal) return true;
    try {
        // A failure to make the folder is not judged here; opening the journal decides.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ignored);
        m_journal = std::make_unique<Journal>(m_path);
        return true;
    } catch (const JournalError& error) {
        notice = NoJournalNotice(m_path, error.what());
        // A lock or a full disk passes; a damaged or newer journal stays as it is.
        giveUp = error.What() == JournalError::Kind::Failed;
        return false;
    }
}

void JournalQueue::Apply(const Job& job, bool& changed) {
    if (const auto* signal = std::get_if<JournalRow>(&job)) {
        m_journal->Add(*signal);
        changed = true;
    } else {
        const auto& quote = std::get<QuoteJob>(job);
        // Quote() runs whatever changed already holds, and a result of 0 does not undo an earlier
        // true: a signal followed by a quote that decides nothing still counts as a change.
        changed |= m_journal->Quote(quote.stream, quote.price, quote.priceText, quote.time,
                                    quote.distance) > 0;
    }
}

bool JournalQueue::Flush(UserText& notice) {
    try {
        m_journal->Flush();
        return true;
    } catch (const JournalError& error) {
        notice = JournalWriteNotice(error.what());
        return false;
    }
}

void JournalQueue::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_failing && !m_stopping) {
            // Without a condition, so the retry comes after the interval even when no job arrives.
            m_wake.wait_for(lock, m_retryInterval);
        } else {
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        }
        // While failing, an empty queue still goes on to the flush, because rows applied earlier
        // may be held in the journal's memory unwritten.
        if (m_unusable || (m_jobs.empty() && !m_failing)) {
            if (m_stopping) return;
            continue;
        }
        m_working = true;
        std::deque<Job> jobs;
        UserText notice;
        bool giveUp = false;
        bool changed = false;
        lock.unlock();
        // The lock is open during this disk work; jobs posted meanwhile join the queue and are
        // taken by the swap below.
        bool ok = Open(notice, giveUp);
        lock.lock();
        if (giveUp) {
            m_unusable = true;
            m_jobs.clear();
        }
        // Until the journal is open the jobs wait; once it is, they go into
        // its memory, which keeps what cannot be written for the next try.
        if (ok) jobs.swap(m_jobs);
        lock.unlock();
        if (ok) {
            for (const Job& job : jobs) Apply(job, changed);
            ok = Flush(notice);
        }
        lock.lock();
        m_working = false;
        const bool wasFailing = m_failing;
        // Giving up is not failing: it sets m_unusable instead, which ends the retries.
        m_failing = !ok && !giveUp;
        m_idle.notify_all();
        lock.unlock();
        if (changed && ok) Q_EMIT journalChanged();
        // The first success after a failure sends the still empty notice, which clears the message
        // on the owner's side.
        if (!ok || wasFailing) Q_EMIT problem(notice);
        lock.lock();
        // The last try at the end failed: nothing more can be done.
        if (m_stopping && m_failing) return;
    }
}

std::string JournalPathOf(const std::string& signalFolder) {
    std::filesystem::path folder(signalFolder);
    // A trailing slash leaves an empty last part. "signals/USDCHF/" becomes "signals/USDCHF" here,
    // so with or without the slash the journal lies in "signals", beside the stream's folder.
    if (!folder.has_filename()) folder = folder.parent_path();  // "signals/USDCHF/"
    return (folder.parent_path() / kJournalFileName).string();
}

}  // namespace quillmark
