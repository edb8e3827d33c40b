/*
 * Turns what a replay leaves in its session into text: a line per chart point, a line per learned
 * record, one summary line and a note when the series was too short. The functions only read the
 * session, its engine and its stores, so they can run in any order once the ticks are analysed.
 * The two that accept an evaluation filter it through Tally with the same strength threshold, so
 * their counts speak of the same signals; a null evaluation leaves those parts out.
 */
#include "replay_outputs.h"

#include <cstdio>
#include <vector>

#include "engine/price_text.h"

namespace quillmark {

namespace {

// Adds up the sizes of all stores of one side, so stores of 3, 0 and 2 records give 5.
std::size_t Records(const PatternStores& stores, Side side) {
    std::size_t records = 0;
    ForEachStore(stores, side,
                 [&records](const auto&, const auto& store) { records += store.size(); });
    return records;
}

}  // namespace

void WritePoints(std::ostream& out, const SignalEngine& engine) {
    for (const ChartPoint& point : engine.State().m_points) {
        // The view points into the temporary PriceText, which lives until the end of this
        // statement; keeping the view in a variable would leave it dangling.
        out << point.x << ',' << point.y << ',' << PriceText(point.price).view() << ','
            << point.kind << '\n';
    }
}

// Each store is named by its side and level, "buy10".
void WriteStores(std::ostream& out, const PatternStores& stores) {
    ForEachStore(stores, [&out](const auto& row, const auto& store) {
        for (std::size_t j = 0; j < store.size(); ++j) {
            out << SideName(row.side) << row.kLevel << ',' << j << ',' << store[j].repeatCount
                << ',';
            // The kinds follow each other without a separator, so 1, 0, 1 is written as 101 in the
            // last field.
            for (const std::int32_t kind : store[j].pattern) out << kind;
            out << '\n';
        }
    });
}

std::string SummaryLine(const ReplaySession& session, double seconds,
                        const SignalEvaluation* evaluation) {
    const PatternStores& s = session.Stores();
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    std::string line = "ticks=" + std::to_string(session.Ticks()) +
                       " points=" + std::to_string(session.Engine().State().m_points.size()) +
                       " buy_patterns=" + std::to_string(Records(s, Side::Buy)) +
                       " sell_patterns=" + std::to_string(Records(s, Side::Sell)) +
                       " signals=" + std::to_string(session.Signals());
    if (evaluation) {
        const ReplayOptions& options = session.Options();
        const EvaluationTally tally = Tally(evaluation->Results(), options.minStrength);
        // Both sides are pooled before the result is worked out: 30 wins and 20 losses of one side
        // with 10 and 15 of the other give 40 and 35. Open signals are not part of it.
        const HitCount total{tally.side[0].wins + tally.side[1].wins,
                             tally.side[0].losses + tally.side[1].losses};
        // The result is in price steps; the two price fields multiply it by PriceStep, so a mean
        // of 2.5 steps of 0.01 is an amount of 0.025.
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

std::string ShortSeriesNote(const ReplaySession& session, const SignalEvaluation* evaluation) {
    const ReplayOptions& options = session.Options();
    if (options.pricesPath.empty()) return {};
    const std::size_t boxes = session.Engine().State().m_points.size();
    // This case comes first because a chart with too few boxes cannot have matched a pattern,
    // which explains the lack of signals better than the evaluation could.
    if (boxes < kMinPointsToMatch) {
        return "the series is too short for sensitivity " + std::to_string(options.sensitivity) +
               " and profit level " + std::to_string(options.profitLevel) + ": its " +
               std::to_string(session.Ticks()) + " quotes built " + std::to_string(boxes) +
               " boxes, and signals come only once the chart has " +
               std::to_string(kMinPointsToMatch);
    }
    if (!evaluation) return {};
    const EvaluationTally tally = Tally(evaluation->Results(), options.minStrength);
    const std::int64_t decided = tally.side[0].Decided() + tally.side[1].Decided();
    // Only signals that are all still open lead to the note. With 0 decided and 3 open it is
    // given; with 0 decided and 0 open there was no signal to judge, and the result is empty.
    if (decided > 0 || tally.open == 0) return {};
    const std::string signals =
        (tally.open == 1 ? std::string("its signal")
                         : "each of its " + std::to_string(tally.open) + " signals") +
        (options.minStrength > 1
             ? " of strength " + std::to_string(options.minStrength) + " or more"
             : std::string());
    return "the series is too short to judge its signals: after " + signals +
           " the price moved less than the profit level either way before the last quote";
}

}  // namespace quillmark
