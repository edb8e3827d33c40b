#include "signal_engine.h"

namespace quillmark {

// Manual steps arrive with their own change.
void CSignalEngine::StepRight() {}
void CSignalEngine::StepLeft() {}
void CSignalEngine::ReplayRun() {}

}  // namespace quillmark
