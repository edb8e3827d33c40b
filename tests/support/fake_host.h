// A headless stand-in for the chart view that records what the engine asks of it.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_host.h"

namespace quillmark {

// The test library finds PrintTo through the namespace of the argument, so this has to stand in
// that of Side, outside `testing`.
inline void PrintTo(Side side, std::ostream* out) {
    *out << SideName(side);
}

}  // namespace quillmark

namespace quillmark::testing {

// Calls are kept by kind, in counters and lists, so the order within a list is known but not the
// order between different kinds.
class FakeHost : public EngineHost {
public:
    void SetCaption(const std::string& text) override { captions.push_back(text); }
    void SetPriceText(const std::string& text) override { priceTexts.push_back(text); }
    bool ConfigureStartup() override {
        ++configureCalls;
        // The call is counted even when refused, but the hook runs only on confirmation. An unset
        // hook is skipped, as calling an empty std::function throws.
        if (confirmStartup && onConfigure) onConfigure();
        return confirmStartup;
    }
    void ApplySettingsInForce() override {
        ++applyCalls;
        if (onApply) onApply();
    }
    void StartTimer() override { ++timerStarts; }
    // Counts every request and drops the argument, so tests cannot tell the two forms apart.
    void InvalidateView(bool) override { ++invalidations; }
    void AddSignal(Side side, int strength) override { signals.emplace_back(side, strength); }
    void ExportSignal(int buy, int sell) override { exports.emplace_back(buy, sell); }

    bool confirmStartup = true;
    std::function<void()> onConfigure;  // what a confirmed configuration does
    std::function<void()> onApply;
    int configureCalls = 0;
    int applyCalls = 0;
    int timerStarts = 0;
    int invalidations = 0;
    std::vector<std::string> captions;
    std::vector<std::string> priceTexts;
    std::vector<std::pair<Side, int>> signals;
    std::vector<std::pair<int, int>> exports;
};

}  // namespace quillmark::testing
