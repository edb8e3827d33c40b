/*
 * Saves the pattern stores on a background thread at a timer's pace, whenever their fingerprint
 * differs from the one noted when the last save was started.
 */
#include "signal_autosave.h"

#include <utility>

namespace quillmark {

SignalAutosave::SignalAutosave(const CPatternStores& stores, TargetSource target, QObject* parent)
    : QObject(parent), m_stores(stores), m_target(std::move(target)) {
    m_timer.setInterval(kDefaultInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { SaveIfChanged(); });
    m_timer.start();
}

SignalAutosave::~SignalAutosave() {
    WaitForSave();
}

bool SignalAutosave::SaveIfChanged() {
    // A zero wait only asks whether the last save is done; assigning a new future over a running
    // one would block this thread.
    if (m_running.valid() &&
        m_running.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    const std::uint64_t fingerprint = Fingerprint();
    if (fingerprint == m_savedFingerprint) return false;
    // Without a target the saved fingerprint stays as it was, so the next tick tries again.
    std::optional<Target> target = m_target();
    if (!target) return false;
    // The task works on its own copy of m_stores, made here on the calling thread.
    m_running = std::async(std::launch::async, [stores = m_stores, to = std::move(*target)] {
        SaveSignals(to.files, stores, to.settings);
    });
    m_savedFingerprint = fingerprint;
    return true;
}

void SignalAutosave::WaitForSave() {
    if (m_running.valid()) m_running.wait();
}

// Mixes each store's size and repeat total in a fixed order. A first store of two records with
// repeats 3 and 4 gives 2, then 2 * 1'000'003 + 7 = 2'000'013.
std::uint64_t SignalAutosave::Fingerprint() const {
    std::uint64_t fingerprint = 0;
    const auto add = [&fingerprint](const auto& store) {
        std::uint64_t repeats = 0;
        for (const auto& record : store) repeats += static_cast<std::uint32_t>(record.repeatCount);
        fingerprint = fingerprint * 1'000'003 + store.size();
        fingerprint = fingerprint * 1'000'003 + repeats;
    };
    add(m_stores.m_sellStore10);
    add(m_stores.m_sellStore15);
    add(m_stores.m_sellStore20);
    add(m_stores.m_sellStore25);
    add(m_stores.m_buyStore10);
    add(m_stores.m_buyStore15);
    add(m_stores.m_buyStore20);
    add(m_stores.m_buyStore25);
    return fingerprint;
}

}  // namespace quillmark
