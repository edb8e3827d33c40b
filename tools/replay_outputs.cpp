/*
 * Turns the state of a finished replay into text: the chart's points, the learned patterns and one
 * summary line. The pattern stores have a different type for each pattern length, so small
 * templates print and count them. The writers only read the engine and the stores and leave it to
 * the caller to open and check the stream.
 */
#include "replay_outputs.h"

#include <cstdio>
#include <vector>

#include "engine/price_text.h"

namespace quillmark {

namespace {

// Each record becomes one line whose kinds run together without a separator: record 0 of buy10,
// seen 4 times with kinds starting 1, 2, 1, begins "buy10,0,4,121".
template <int N>
void WriteStore(std::ostream& out, const char* name, const PatternStore<N>& store) {
    for (std::size_t j = 0; j < store.size(); ++j) {
        out << name << ',' << j << ',' << store[j].repeatCount << ',';
        for (const std::int32_t kind : store[j].pattern) out << kind;
        out << '\n';
    }
}

// The pack lets stores of different N be added in one call. The fold over + has no value for an
// empty pack, so at least one store must be passed.
template <int... N>
std::size_t Records(const PatternStore<N>&... stores) {
    return (stores.size() + ...);
}

}  // namespace

void WritePoints(std::ostream& out, const CSignalEngine& engine) {
    for (const S_PUNKT& point : engine.State().m_points) {
        out << point.x << ',' << point.y << ',' << PriceText(point.price).view() << ','
            << point.kind << '\n';
    }
}

// The stores are named one by one here and again in SummaryLine, so a new store must be added in
// both.
void WriteStores(std::ostream& out, const CPatternStores& s) {
    WriteStore(out, "buy10", s.m_buyStore10);
    WriteStore(out, "buy15", s.m_buyStore15);
    WriteStore(out, "buy20", s.m_buyStore20);
    WriteStore(out, "buy25", s.m_buyStore25);
    WriteStore(out, "sell10", s.m_sellStore10);
    WriteStore(out, "sell15", s.m_sellStore15);
    WriteStore(out, "sell20", s.m_sellStore20);
    WriteStore(out, "sell25", s.m_sellStore25);
}

std::string SummaryLine(const ReplaySession& session, double seconds,
                        const SignalEvaluation* evaluation) {
    const CPatternStores& s = session.Stores();
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    std::string line =
        "ticks=" + std::to_string(session.Ticks()) +
        " points=" + std::to_string(session.Engine().State().m_points.size()) + " buy_patterns=" +
        std::to_string(Records(s.m_buyStore10, s.m_buyStore15, s.m_buyStore20, s.m_buyStore25)) +
        " sell_patterns=" +
        std::to_string(
            Records(s.m_sellStore10, s.m_sellStore15, s.m_sellStore20, s.m_sellStore25)) +
        " signals=" + std::to_string(session.Signals());
    // Without an evaluation the line goes straight from the signal count to the time.
    if (evaluation) {
        const ReplayOptions& options = session.Options();
        const EvaluationTally tally = Tally(evaluation->Results(), options.minStrength);
        // Buys and sells are pooled before the result is worked out: 3 wins and 1 loss plus 2 wins
        // and 4 losses give 5 and 5.
        const HitCount total{tally.side[0].wins + tally.side[1].wins,
                             tally.side[0].losses + tally.side[1].losses};
        // The result is in price steps; multiplying by PriceStep gives the price amounts, so a
        // mean of 1.5 steps of 0.25 prints as 0.375.
        const TradeResult result = ResultOf(total, options.profitLevel, options.cost);
        line.append(" ")
            .append(EvaluationSummary(tally))
            .append(" ")
            .append(ConfidenceSummary(tally, evaluation->BlindBuys()))
            .append(" mean_steps=" + StepsText(result.meanSteps))
            .append(" total_steps=" + StepsText(result.totalSteps))
            .append(" mean_price=" + PriceAmountText(result.meanSteps * session.PriceStep()))
            .append(" total_price=" + PriceAmountText(result.totalSteps * session.PriceStep()));
    }
    return line.append(" seconds=").append(time);
}

}  // namespace quillmark
