// The saves of one signal-file set, one after the other on a thread of their
// own: a save queued later never lands before one queued earlier, so an older
// copy of the stores can never replace newer files.
#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/pattern_stores.h"
#include "storage/chart_settings.h"
#include "storage/signal_files.h"

namespace quillmark {

// A copy of the stores and where they go.
struct SaveJob {
    PatternStores stores;
    SignalFiles files;
    ChartSettings settings;
    std::uint64_t sequence = 0;     // the owner's count of its saves
    std::uint64_t fingerprint = 0;  // of the stores copied
};

class SaveQueue : public QObject {
    Q_OBJECT

public:
    using Writer = std::function<SaveOutcome(const SaveJob&)>;

    // `write` runs on the queue's thread; the signal files' own save by default.
    explicit SaveQueue(Writer write = {}, QObject* parent = nullptr);
    ~SaveQueue() override;  // finishes every queued save

    // Queues a save; `saved` is emitted on the owner's thread when it is done.
    void Post(SaveJob job);
    // Queues a save and waits until it, and every save before it, is done.
    SaveOutcome Run(SaveJob job);
    // Waits for every queued save.
    void Drain();

Q_SIGNALS:
    void saved(std::uint64_t sequence, std::uint64_t fingerprint,
               const quillmark::SaveOutcome& outcome);

private:
    struct Entry {
        SaveJob job;
        std::promise<SaveOutcome> done;
    };
    std::future<SaveOutcome> Enqueue(SaveJob job);
    void Work();

    Writer m_write;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Entry> m_entries;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace quillmark

Q_DECLARE_METATYPE(quillmark::SaveOutcome)
