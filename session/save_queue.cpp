/*
 * Runs saves one at a time on a worker thread, in the order they were queued. Enqueue stores a job
 * with its promise under the mutex and wakes the worker, which writes the job unlocked and then
 * fulfils the promise. Post drops the future, while Run waits for it.
 */
#include "save_queue.h"

#include <utility>

namespace quillmark {

SaveQueue::SaveQueue(Writer write, QObject* parent) : QObject(parent), m_write(std::move(write)) {
    // Needed to pass the outcome through a queued connection, since the signal is emitted on the
    // worker thread.
    qRegisterMetaType<quillmark::SaveOutcome>();
    if (!m_write)
        m_write = [](const SaveJob& job) {
            return SaveSignals(job.files, job.stores, job.settings);
        };
    // Started last, because Work uses m_write.
    m_thread = std::thread([this] { Work(); });
}

SaveQueue::~SaveQueue() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::future<SaveOutcome> SaveQueue::Enqueue(SaveJob job) {
    std::future<SaveOutcome> done;
    {
        const std::lock_guard lock(m_mutex);
        m_entries.push_back({std::move(job), {}});
        done = m_entries.back().done.get_future();
    }
    m_wake.notify_one();
    return done;
}

void SaveQueue::Post(SaveJob job) {
    Enqueue(std::move(job));
}

SaveOutcome SaveQueue::Run(SaveJob job) {
    // Calling this from the writer would deadlock: the worker would wait for itself.
    return Enqueue(std::move(job)).get();
}

void SaveQueue::Drain() {
    Run({});  // an empty job: no folder, nothing written
}

void SaveQueue::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_entries.empty(); });
        if (m_entries.empty()) return;  // stopping, and every save done
        Entry entry = std::move(m_entries.front());
        m_entries.pop_front();
        lock.unlock();
        SaveOutcome outcome;
        if (!entry.job.files.m_signalFolder.empty()) {
            // An exception leaving the thread would end the program, so it becomes the outcome's
            // error text.
            try {
                outcome = m_write(entry.job);
            } catch (const std::exception& error) {
                outcome = {entry.job.files.m_signalFolder, error.what()};
            }
            // The owner hears of it on its own thread, after the save.
            Q_EMIT saved(entry.job.sequence, entry.job.fingerprint, outcome);
        }
        entry.done.set_value(outcome);
        lock.lock();
    }
}

}  // namespace quillmark
