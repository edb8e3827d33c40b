#include "signal_engine.h"

namespace quillmark {

// Point-and-figure construction arrives with its own change.
void CSignalEngine::PlacePrice() {}

}  // namespace quillmark
