// The journal's writes on a thread of their own, in the order given: a tick
// only hands a signal or a quote over and never waits for the disk. A
// journal that cannot be opened (damaged, of a newer version) is left alone
// and the program goes on without it; one held by another program or on a
// full disk is tried again. A write that fails (a full disk, a
// lock) is tried again at every retry interval, keeping what is queued.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

#include "journal/journal.h"

namespace quillmark {

class JournalQueue : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRetryInterval{5'000};
    // Kept while the journal cannot be opened; beyond, the oldest go. Once
    // it is open, the journal keeps what it cannot write.
    static constexpr std::size_t kMaxPending = 200'000;

    explicit JournalQueue(std::string path,
                          std::chrono::milliseconds retryInterval = kRetryInterval,
                          QObject* parent = nullptr);
    ~JournalQueue() override;  // one last try for what is queued

    const std::string& Path() const { return m_path; }

    void Signal(JournalRow signal);
    // The engine's price after it analysed a quote of the stream.
    void Quote(JournalStream stream, double price, std::string priceText, std::string time,
               double distance);
    // Waits until everything queued is written, or writing fails.
    void Drain();
    void SetRetryInterval(std::chrono::milliseconds interval);

    // What the captions say: why there is no journal, or why it cannot be
    // written now; empty when all is well. On the owner's thread.
    const UserText& Notice() const { return m_notice; }

Q_SIGNALS:
    void noticeChanged();
    // Signals were added or decided: a view of the journal may want to look again.
    void journalChanged();
    // Emitted on the worker; a queued connection brings them to the owner.
    void problem(const quillmark::UserText& notice);

private:
    struct QuoteJob {
        JournalStream stream;
        double price;
        std::string priceText;
        std::string time;
        double distance;
    };
    using Job = std::variant<JournalRow, QuoteJob>;

    void Post(Job job);
    void Work();
    // Opens the journal when it is not open; false while it cannot be.
    bool Open(UserText& notice, bool& giveUp);
    // Applies one job to the journal's memory.
    void Apply(const Job& job, bool& changed);
    // Writes what the jobs changed; false with the notice when it cannot.
    bool Flush(UserText& notice);

    std::string m_path;
    UserText m_notice;
    std::unique_ptr<Journal> m_journal;  // the worker's
    std::chrono::milliseconds m_retryInterval;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_failing = false;
    bool m_unusable = false;  // cannot be opened: everything is dropped
    bool m_stopping = false;
    bool m_working = false;
    std::thread m_thread;
};

// The journal of the signal folder of an instrument ("signals/USDCHF/"): one
// for every instrument, "signals/journal.sqlite".
std::string JournalPathOf(const std::string& signalFolder);

}  // namespace quillmark
