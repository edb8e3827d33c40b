// Lets the engine's tests arrange the chart state directly, as no other
// layer may.
#pragma once

#include "engine/signal_engine.h"

namespace quillmark::testing {

struct EngineAccess {
    static EngineState& State(SignalEngine& engine) { return engine; }
};

}  // namespace quillmark::testing
