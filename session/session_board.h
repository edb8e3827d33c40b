// What a chart session needs of the signal board it reports to.
#pragma once

#include <string>
#include <vector>

#include "base/user_text.h"
#include "engine/side.h"
#include "storage/chart_settings.h"

namespace quillmark {

class SessionBoard {
public:
    virtual ~SessionBoard() = default;

    // The caption's parts: what the session has to say first, then the
    // engine's caption; shown joined by " | ".
    virtual void ShowCaption(const std::vector<UserText>& parts) = 0;
    virtual void SetPriceText(const std::string& text) = 0;
    // A new signal of a side with its raw strength.
    virtual void AddSignal(Side side, int strength) = 0;
    // The number of learned level-25 patterns, buy and sell.
    virtual void ShowSignalCount(int count) = 0;
    // How many signals of a history opened at start were left off the board.
    virtual void ShowLeftOutSignals(int /*count*/) {}
    // The journal of the board's signals, once the settings are confirmed and
    // whenever it changes; never inside a tick. A board that shows what the
    // journal says reads it again.
    virtual void ShowJournal(const std::string& /*path*/) {}
    virtual void SetSymbol(const std::string& symbol) = 0;
    // The signal files were loaded: the settings that choose them stay fixed
    // from now on. A board without a settings dialog need not care.
    virtual void SetSignalFilesLoaded(bool /*loaded*/) {}

    // The live settings record, which the settings dialog edits.
    virtual ChartSettings Settings() const = 0;
    virtual void SetSettings(const ChartSettings& settings) = 0;
    // The settings dialog on the board's record; true on OK.
    virtual bool RunSettingsDialog() = 0;
};

}  // namespace quillmark
