// A host that only answers the start-up configuration.
#pragma once

#include <functional>
#include <string>

#include "engine/engine_host.h"

namespace quillmark::bench {

struct NullHost : EngineHost {
    void SetCaption(const std::string&) override {}
    void SetPriceText(const std::string&) override {}
    bool ConfigureStartup() override {
        if (configure) configure();
        return true;
    }
    void ApplySettingsInForce() override {}
    void StartTimer() override {}
    void InvalidateView(bool) override {}
    void AddSignal(Side, int) override {}
    void ExportSignal(int, int) override {}

    std::function<void()> configure;  // applies the settings
};

}  // namespace quillmark::bench
