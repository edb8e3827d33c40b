#include <string>

#include "engine/price_text.h"
#include "oracle/signal_engine.h"

namespace quillmark::oracle {

namespace {
constexpr int kReplayRounds = 240;
constexpr int kStepsPerDirection = 50;
}  // namespace

// Construction and rating at the current price; the price file is not read.
void SignalEngine::StepRight() {
    const std::string pointCount = std::to_string(m_points.size());
    m_priceText = Leading(PriceText(m_price).view(), PriceTextLength(m_instrumentKind));
    m_host.SetPriceText(m_priceText);
    m_host.SetCaption("working... " + m_priceText + "    analyse progress: " + pointCount);
    PlacePrice();
    RateSignals();
}

void SignalEngine::StepLeft() {
    StepRight();
}

void SignalEngine::ReplayRun() {
    for (int round = 0; round < kReplayRounds; ++round) {
        for (int i = 0; i < kStepsPerDirection; ++i) StepLeft();
        for (int i = 0; i < kStepsPerDirection; ++i) StepRight();
    }
}

}  // namespace quillmark::oracle
