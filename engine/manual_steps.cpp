#include <string>

#include "price_text.h"
#include "signal_engine.h"

namespace quillmark {

namespace {
constexpr int kReplayRounds = 240;
constexpr int kStepsPerDirection = 50;
}  // namespace

// Construction and rating at the current price; the price file is not read.
void SignalEngine::StepRight() {
    const std::size_t pointCount = m_points.size();
    m_priceText.assign(Leading(PriceText(m_price).view(), PriceTextLength(m_instrumentKind)));
    m_host.SetPriceText(m_priceText);
    ShowProgress({"working... ", m_priceText}, pointCount);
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

}  // namespace quillmark
