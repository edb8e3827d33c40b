/*
 * Sums up a finished sweep in words. BestAfterCosts drops the rows without an edge or a gain and
 * ranks what is left; the headline and the closing line both rest on it, so they name the same
 * setting. TooShortFor is a separate test for rows that cannot be judged: the headline applies it
 * to the whole table before it looks for a best row, and ShortSeriesNote counts the rows it holds
 * for.
 */
#include "sweep_verdict.h"

#include <algorithm>
#include <cmath>

#include "engine/signal_engine.h"
#include "evaluation/signal_evaluation.h"

namespace quillmark {

namespace {

std::string SettingText(const SweepRow& row) {
    return "sensitivity " + std::to_string(row.sensitivity) + ", profit level " +
           std::to_string(row.profit) +
           (row.minStrength <= 1 ? std::string(", every signal")
                                 : ", strength " + std::to_string(row.minStrength) + " or more");
}

// Rounds to hundredths before formatting, so 1.236 goes to StepsText as 1.24, and puts a plus
// before gains.
std::string SignedSteps(double steps) {
    const std::string text = StepsText(std::round(steps * 100) / 100);
    return steps > 0 ? "+" + text : text;
}

}  // namespace

std::optional<SweepRow> BestAfterCosts(const std::vector<SweepRow>& rows) {
    std::vector<SweepRow> earning;
    for (const SweepRow& row : rows) {
        const RowFigures f = FiguresOf(row);
        if (f.edge && f.result.meanSteps > 0) earning.push_back(row);
    }
    if (earning.empty()) return std::nullopt;
    // Sorts the filtered copy, so the caller's rows keep their order.
    SortSweepTable(earning);
    return earning.front();
}

std::string VerdictHeadline(const std::vector<SweepRow>& rows) {
    // all_of holds for an empty range, so without the first test a sweep of no rows would be
    // called too short.
    if (!rows.empty() && std::all_of(rows.begin(), rows.end(), TooShortFor))
        return "the series is too short for these settings";
    if (const auto best = BestAfterCosts(rows))
        return SettingText(*best) + " beats blind bets after costs";
    return "no setting beats blind bets after costs on this series";
}

std::string VerdictLine(const std::vector<SweepRow>& rows) {
    std::string line = "verdict: " + VerdictHeadline(rows);
    if (const auto best = BestAfterCosts(rows)) {
        const RowFigures f = FiguresOf(*best);
        line += ": hit " + HitRateText(best->Total()) + " of " +
                std::to_string(best->Total().Decided()) + " (" + RateText(f.interval.low, 3) +
                " to " + RateText(f.interval.high, 3) + ") against a base of " +
                RateText(f.base, 3) + ", " + SignedSteps(f.result.meanSteps) +
                " steps a trade after costs";
    }
    return line;
}

bool TooShortFor(const SweepRow& row) {
    if (row.Total().Decided() > 0) return false;
    // With enough points and nothing open the row is not too short: it has no signal that more
    // quotes could still decide.
    return row.points < static_cast<std::int64_t>(kMinPointsToMatch) || row.open > 0;
}

std::string ShortSeriesNote(const std::vector<SweepRow>& rows) {
    const auto count = std::count_if(rows.begin(), rows.end(), TooShortFor);
    if (count == 0) return {};
    // A count above zero means that a first row exists. Its quotes and learn speak for the whole
    // table, so the rows must share both: 1000 quotes with learn 200 give "1000 quotes (800 scored
    // after --learn 200)".
    const SweepRow& any = rows.front();
    std::string quotes = std::to_string(any.quotes) + " quotes";
    if (any.learn > 0) {
        quotes += " (" + std::to_string(any.quotes - any.learn) + " scored after --learn " +
                  std::to_string(any.learn) + ")";
    }
    const std::string which =
        static_cast<std::size_t>(count) == rows.size()
            ? "all " + std::to_string(count) + " rows"
            : std::to_string(count) + " of the " + std::to_string(rows.size()) + " rows";
    return "too short: the series' " + quotes + " are too few for " + which +
           ", which decided no signal: their charts hold fewer than the " +
           std::to_string(kMinPointsToMatch) +
           " boxes that signals need, or the price never moved by the profit level after "
           "their signals";
}

}  // namespace quillmark
