// The program's signal-file sets: one set of pattern stores per instrument
// folder, sensitivity and profit level, alive while any session uses it; and
// what every session of the program is told alike.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "journal_queue.h"
#include "save_queue.h"
#include "store_set.h"

namespace quillmark {

class StoreRegistry {
public:
    // `write` replaces the signal files' own save in every set (tests).
    explicit StoreRegistry(SaveQueue::Writer write = {}) : m_write(std::move(write)) {}

    // The set of the folder and settings: the one in use when a session has
    // it, else a new one, whose files are loaded once.
    std::shared_ptr<StoreSet> Acquire(const std::string& folder, const std::string& symbol,
                                      const ChartSettings& settings);
    // The journal at `path`: the one in use when a session has it, else a new one.
    std::shared_ptr<JournalQueue> AcquireJournal(const std::string& path);
    // The sets in use now.
    std::vector<std::shared_ptr<StoreSet>> Sets() const;
    // Called with each set as it is made, before any session uses it (so
    // before its first event); the event server listens to its stream so.
    void OnNewSet(std::function<void(StoreSet&)> observer) { m_onNewSet = std::move(observer); }

    // How long a price file may go without a new quote before it is stale;
    // sessions made later take it.
    void SetStaleAfter(std::chrono::milliseconds quiet) { m_staleAfter = quiet; }
    std::chrono::milliseconds StaleAfter() const { return m_staleAfter; }

private:
    SaveQueue::Writer m_write;
    std::function<void(StoreSet&)> m_onNewSet;
    std::map<std::string, std::weak_ptr<StoreSet>> m_sets;
    std::map<std::string, std::weak_ptr<JournalQueue>> m_journals;
    std::chrono::milliseconds m_staleAfter = std::chrono::seconds(60);
};

}  // namespace quillmark
