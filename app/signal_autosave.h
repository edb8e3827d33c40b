// Saves a view's signal files soon after the pattern stores change, so that
// a crash, a kill or a power cut loses at most the last minute of learning.
// The files are written on a thread of their own from a copy of the stores
// taken on the window's thread; each file is replaced atomically.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>

#include "engine/pattern_stores.h"
#include "storage/chart_settings.h"
#include "storage/signal_files.h"

namespace quillmark {

class SignalAutosave : public QObject {
public:
    // Where and with which settings the stores are saved; none while there
    // is nothing to save to (no settings confirmed, files not loaded yet).
    struct Target {
        SignalFiles files;
        ChartSettings settings;
    };
    using TargetSource = std::function<std::optional<Target>()>;

    // Half a minute between checks: a change is on disk within a minute,
    // even when a save was still running at the first check after it.
    static constexpr std::chrono::milliseconds kDefaultInterval{30'000};

    SignalAutosave(const CPatternStores& stores, TargetSource target, QObject* parent = nullptr);
    ~SignalAutosave() override;  // waits for a save in progress

    void SetInterval(std::chrono::milliseconds interval) { m_timer.setInterval(interval); }
    void Stop() { m_timer.stop(); }

    // Starts a save in the background when the stores changed since the
    // last save and no save is running; true when one was started.
    bool SaveIfChanged();
    // Waits for a background save; a save on the window's thread must come
    // after it, or the older copy would replace the newer files.
    void WaitForSave();
    // The stores as they are now are in their files.
    void MarkSaved() { m_savedFingerprint = Fingerprint(); }

private:
    // Changes whenever learning or loading changes the stores: records are
    // only appended or absorbed into another's repeat count.
    std::uint64_t Fingerprint() const;

    const CPatternStores& m_stores;
    TargetSource m_target;
    QTimer m_timer;
    std::future<void> m_running;
    std::optional<std::uint64_t> m_savedFingerprint;
};

}  // namespace quillmark
