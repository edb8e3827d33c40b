// An engine for the fuzz targets: the settings dialog is confirmed at once
// with the settings given, and nothing touches a file.
#pragma once

#include <string>

#include "engine/signal_engine.h"
#include "storage/chart_settings.h"
#include "storage/settings_file.h"

namespace quillmark::fuzz {

class FuzzEngine : private EngineHost {
public:
    explicit FuzzEngine(const ChartSettings& settings, std::string dataPath = "EURUSD.dat")
        : settings_(settings) {
        engine.SetDataPath(std::move(dataPath));
        engine.LayOutChart(1000, 700);
    }

    PatternStores stores;
    SignalEngine engine{stores, *this};

private:
    void SetCaption(const std::string&) override {}
    void SetPriceText(const std::string&) override {}
    bool ConfigureStartup() override {
        ApplySettings(engine, settings_);
        return true;
    }
    void ApplySettingsInForce() override { ApplySettings(engine, settings_); }
    void StartTimer() override {}
    void InvalidateView(bool) override {}
    void AddSignal(Side, int) override {}
    void ExportSignal(int, int) override {}

    ChartSettings settings_;
};

// Sensitivity 3 and profit level 20, the settings most files are learned with.
inline ChartSettings UsualSettings() {
    ChartSettings settings;
    settings.sensitivity = 3;
    settings.profitLevel = 20;
    ApplySettingsDefaults(settings);
    return settings;
}

}  // namespace quillmark::fuzz
