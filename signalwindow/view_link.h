// What the signal window and the settings dialog need of the chart view that
// created them.
#pragma once

#include "engine/signal_engine.h"

namespace quillmark {

class CViewLink {
public:
    virtual ~CViewLink() = default;
    virtual CSignalEngine& Engine() = 0;
    // Whether the signal files were loaded: their settings then stay fixed.
    virtual bool SignalFilesLoaded() const = 0;
    // Handled before the call returns: the view may hide or close windows.
    virtual void OnViewNotify(int code) = 0;
    virtual void PromptForPriceFile() = 0;
    // Shows the main window with the chart, maximised and in front.
    virtual void ShowChart() = 0;
};

}  // namespace quillmark
