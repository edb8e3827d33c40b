#include "signal_engine.h"

namespace quillmark {

// Signal detection arrives with its own change.
void CSignalEngine::MatchPatterns() {}
void CSignalEngine::RateSignals() {}
bool CSignalEngine::RegisterSignal(std::uint8_t, std::int32_t, std::int32_t) { return false; }

}  // namespace quillmark
