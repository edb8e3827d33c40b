// A board that keeps what a session shows it and answers the settings dialog.
#pragma once

#include <QTest>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "session/session_board.h"

namespace quillmark::testing {

struct FakeBoard : SessionBoard {
    std::string caption;
    std::string priceText;
    std::string symbol;
    int signals = 0;
    std::vector<std::pair<Side, int>> shown;  // every signal, in order
    int leftOut = 0;
    std::vector<std::string> journals;  // each ShowJournal, in order
    int signalCount = 0;
    int dialogs = 0;
    ChartSettings settings{};
    int sensitivity = 1;  // the user's answer to the settings dialog
    int profitLevel = 20;
    bool throwOnSignal = false;  // a fault inside the engine's cycle
    int dialogMs = 0;            // how long the user takes over the dialog
    int captionsDuringDialog = 0;

    void ShowCaption(const std::vector<UserText>& parts) override {
        caption = JoinedEnglish(parts, " | ");
        if (inDialog) ++captionsDuringDialog;
    }
    void SetPriceText(const std::string& text) override { priceText = text; }
    void AddSignal(Side side, int strength) override {
        if (throwOnSignal) throw std::length_error("injected fault");
        ++signals;
        shown.emplace_back(side, strength);
    }
    void ShowLeftOutSignals(int count) override { leftOut = count; }
    void ShowJournal(const std::string& path) override { journals.push_back(path); }
    void ShowSignalCount(int count) override { signalCount = count; }
    void SetSymbol(const std::string& name) override { symbol = name; }
    ChartSettings Settings() const override { return settings; }
    void SetSettings(const ChartSettings& record) override { settings = record; }
    bool RunSettingsDialog() override {
        ++dialogs;
        inDialog = true;
        if (dialogMs > 0) QTest::qWait(dialogMs);  // the dialog's own event loop
        inDialog = false;
        settings.sensitivity = sensitivity;
        settings.profitLevel = profitLevel;
        return true;
    }

private:
    bool inDialog = false;
};

}  // namespace quillmark::testing
