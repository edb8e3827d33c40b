// A chart view for the signal window's tests: a real engine in a fresh start
// directory, and a log of what the window asked of the view.
#pragma once

#include <vector>

#include "engine/signal_engine.h"
#include "signalwindow/view_link.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace quillmark::testing {

inline constexpr int kPromptEvent = -1;     // PromptForPriceFile in the log
inline constexpr int kShowChartEvent = -2;  // ShowChart in the log

class FakeView : public CViewLink {
public:
    CSignalEngine& Engine() override { return engine; }
    bool SignalFilesLoaded() const override { return signalFilesLoaded; }
    void OnViewNotify(int code) override { events.push_back(code); }
    void PromptForPriceFile() override { events.push_back(kPromptEvent); }
    void ShowChart() override { events.push_back(kShowChartEvent); }

    TempDir dir;
    CPatternStores stores;
    FakeHost host;
    CSignalEngine engine{stores, host, dir.path().string()};
    std::vector<int> events;
    bool signalFilesLoaded = false;
};

}  // namespace quillmark::testing
