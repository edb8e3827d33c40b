#include "signal_engine.h"

namespace quillmark {

// Signal rating arrives with its own change.
void CSignalEngine::RateSignals() {}

}  // namespace quillmark
