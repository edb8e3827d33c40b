#include "signal_engine.h"

namespace quillmark {

// Point-and-figure construction arrives with its own change.
void CSignalEngine::PlacePrice() {}
void CSignalEngine::AddFillPoint(std::int32_t, std::int32_t, std::int16_t) {}
void CSignalEngine::AddPoint() {}
void CSignalEngine::ScrollPointsDown(std::int32_t) {}
void CSignalEngine::ScrollPointsUp(std::int32_t) {}
void CSignalEngine::ScrollPointsLeft() {}

}  // namespace quillmark
