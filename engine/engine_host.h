// What the engine needs from its surroundings: the chart view in the program,
// a headless stand-in in tests and command-line tools.
#pragma once

#include <string>

#include "side.h"

namespace quillmark {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Caption and current price text of the signal window.
    virtual void SetCaption(const std::string& text) = 0;
    virtual void SetPriceText(const std::string& text) = 0;

    // The start-up configuration; true when the user confirmed the settings.
    // A confirmed configuration has applied the price step and started the timer.
    virtual bool ConfigureStartup() = 0;
    // Applies the settings in force to the engine's box values.
    virtual void ApplySettingsInForce() = 0;
    // Starts the 500 ms analysis timer.
    virtual void StartTimer() = 0;

    // Asks for a repaint later. The engine may be amid a placement, its
    // match lists not yet made for the newest box.
    virtual void InvalidateView(bool eraseBackground) = 0;

    // A new signal of a side with its raw strength.
    virtual void AddSignal(Side side, int strength) = 0;
    virtual void ExportSignal(int buyStrength, int sellStrength) = 0;
};

}  // namespace quillmark
