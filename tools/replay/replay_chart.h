// The chart picture of a replay. Drawing needs the Qt layers, which a build
// of the Qt-free layers alone lacks; the replay itself does not.
#pragma once

#include <memory>
#include <string>

#include "engine/signal_engine.h"

namespace quillmark {

class ReplayChart {
public:
    virtual ~ReplayChart() = default;

    // Why no picture can be written to `path` (judged by its extension),
    // asked before the replay runs; empty when one can.
    virtual std::string TypeError(const std::string& path) = 0;
    // Writes the chart for the page size; throws std::runtime_error when it cannot.
    virtual void Write(const std::string& path, SignalEngine& engine, int pageWidth,
                       int pageHeight) = 0;
};

// The chart pictures of this build of quillmark-replay; null without the Qt layers.
std::unique_ptr<ReplayChart> MakeReplayChart();

}  // namespace quillmark
