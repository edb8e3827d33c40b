// An engine with its stores and a recording host.
#pragma once

#include "engine/signal_engine.h"
#include "engine_access.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace quillmark::testing {

struct EngineFixture {
    TempDir dir;
    PatternStores stores;
    FakeHost host;
    SignalEngine engine{stores, host, dir.path().string()};
    EngineState& state = EngineAccess::State(engine);
};

}  // namespace quillmark::testing
