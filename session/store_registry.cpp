/*
 * Shares store sets and journals between sessions through weak pointers, so an object lives only
 * as long as some caller holds it. Both acquire methods clear expired entries, look for a live
 * object under the key, and otherwise make one and remember it.
 */
#include "store_registry.h"

#include <filesystem>
#include <system_error>

#include "storage/signal_files.h"

namespace quillmark {

namespace {

// Two spellings of one folder are one set.
std::string SetKey(const std::string& folder, const ChartSettings& settings) {
    std::error_code ec;
    // The folder may not exist yet, as StoreSet creates it only after this key is made;
    // weakly_canonical accepts that, where canonical would fail.
    std::filesystem::path path = std::filesystem::weakly_canonical(folder, ec);
    if (ec) path = std::filesystem::absolute(folder, ec);
    return path.lexically_normal().string() + '\n' +
           SignalFileSuffix(settings.sensitivity, settings.profitLevel);
}

}  // namespace

std::shared_ptr<StoreSet> StoreRegistry::Acquire(const std::string& folder,
                                                 const std::string& symbol,
                                                 const ChartSettings& settings) {
    std::erase_if(m_sets, [](const auto& entry) { return entry.second.expired(); });
    const std::string key = SetKey(folder, settings);
    if (std::shared_ptr<StoreSet> set = m_sets[key].lock()) return set;
    auto set = std::make_shared<StoreSet>(folder, symbol, settings, m_write);
    m_sets[key] = set;
    // The set is already in the map, so an observer that asks for Sets() finds it.
    if (m_onNewSet) m_onNewSet(*set);
    return set;
}

std::shared_ptr<JournalQueue> StoreRegistry::AcquireJournal(const std::string& path) {
    std::erase_if(m_journals, [](const auto& entry) { return entry.second.expired(); });
    if (std::shared_ptr<JournalQueue> journal = m_journals[path].lock()) return journal;
    auto journal = std::make_shared<JournalQueue>(path);
    m_journals[path] = journal;
    return journal;
}

std::vector<std::shared_ptr<StoreSet>> StoreRegistry::Sets() const {
    std::vector<std::shared_ptr<StoreSet>> sets;
    for (const auto& [key, weak] : m_sets) {
        if (std::shared_ptr<StoreSet> set = weak.lock()) sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace quillmark
