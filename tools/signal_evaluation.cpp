/*
 * Judges each signal by whether the price first rises or first falls by the signal's distance,
 * then counts and prints the outcomes. Signals wait in m_pending until a quote moves them into the
 * book of their distance, where later quotes close them as wins or losses. m_from runs parallel to
 * m_signals and holds the tick from which each is judged. Quotes must arrive in rising tick order,
 * because waiting signals are sorted by comparing ticks.
 */
#include "signal_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/price_text.h"

namespace quillmark {

namespace {

bool IsQuote(double price) {
    return std::isfinite(price) && price > 0;
}

// Finds the last band whose lower edge the strength reaches. With edges 1, 3 and 5, a strength of
// 4 falls in the second band; one below the first edge still counts in the first.
std::size_t BandOf(int strength) {
    std::size_t band = 0;
    while (band + 1 < kBandCount && strength >= kStrengthBands[band + 1]) ++band;
    return band;
}

const char* OutcomeName(SignalOutcome outcome) {
    switch (outcome) {
        case SignalOutcome::Win:
            return "win";
        case SignalOutcome::Loss:
            return "loss";
        case SignalOutcome::Open:
            break;
    }
    return "open";
}

}  // namespace

SignalEvaluation::SignalEvaluation(std::int64_t firstScoredTick)
    : m_firstScoredTick(firstScoredTick) {}

void SignalEvaluation::Signal(std::int64_t tick, int direction, int strength, double price,
                              double distance) {
    // A history's signals come after the last quote and carry its price.
    const std::int64_t from = tick < 0 ? m_lastTick : tick;
    // Signals from the learning stretch are dropped, not kept as open.
    if (from < m_firstScoredTick) return;
    m_signals.push_back({tick, direction, strength, price, SignalOutcome::Open, 0});
    // Must grow together with m_signals, as both are read with the same index.
    m_from.push_back(from);
    // A signal without a price cannot be judged; it stays open.
    if (IsQuote(price)) m_pending.push_back({m_signals.size() - 1, distance});
}

void SignalEvaluation::Quote(std::int64_t tick, double price) {
    m_lastTick = tick;
    // Signals of earlier quotes are judged on this one; those of this quote
    // only from the next quote on.
    const auto earlier =
        std::stable_partition(m_pending.begin(), m_pending.end(),
                              [&](const Pending& p) { return m_from[p.index] < tick; });
    // Opened before the judging below, so this quote can already decide them.
    for (auto signal = m_pending.begin(); signal != earlier; ++signal) Open(*signal);
    m_pending.erase(m_pending.begin(), earlier);

    if (IsQuote(price)) {
        // Stopping at the first entry that falls short is right only while the top is the lowest
        // price in one queue and the highest in the other. For a distance of 5, a quote of 105
        // closes every entry at 100 or less as a rise.
        for (auto& [distance, book] : m_books) {
            // The differences exactly as the rule states them: p - price and
            // price - p, each against the distance.
            while (!book.lowest.empty() && price - book.lowest.top().first >= distance) {
                Close(book.lowest.top().second, true, tick);
                book.lowest.pop();
            }
            while (!book.highest.empty() && book.highest.top().first - price >= distance) {
                Close(book.highest.top().second, false, tick);
                book.highest.pop();
            }
        }
    }
    // What is left belongs to this very quote and goes into the books only after the judging.
    for (const Pending& signal : m_pending) Open(signal);
    m_pending.clear();
}

// The signal is entered for both directions, since either move can decide it. Signals with the
// same distance share a book.
void SignalEvaluation::Open(const Pending& signal) {
    Book& book = m_books[signal.distance];
    const double price = m_signals[signal.index].price;
    book.lowest.emplace(price, signal.index);
    book.highest.emplace(price, signal.index);
}

// Each signal sits in both queues of its book; the queue that reaches it
// second finds it decided already.
void SignalEvaluation::Close(std::size_t index, bool rose, std::int64_t tick) {
    EvaluatedSignal& signal = m_signals[index];
    // A buy at 100 with distance 5 wins at 105; when a later 95 reaches it in the other queue, the
    // win must stand.
    if (signal.outcome != SignalOutcome::Open) return;
    const bool buy = signal.direction == 0;
    // A rise wins for a buy and a fall for a sell; the other two cases lose.
    signal.outcome = rose == buy ? SignalOutcome::Win : SignalOutcome::Loss;
    signal.quotes = tick - m_from[index];
}

std::vector<EvaluatedSignal> SignalEvaluation::Results() const {
    std::vector<EvaluatedSignal> results = m_signals;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].outcome == SignalOutcome::Open) {
            // An open signal reports how long it has waited so far, and never less than 0 when no
            // later quote has come.
            results[i].quotes = std::max<std::int64_t>(m_lastTick - m_from[i], 0);
        }
    }
    return results;
}

EvaluationTally Tally(const std::vector<EvaluatedSignal>& signals) {
    EvaluationTally tally;
    for (const EvaluatedSignal& signal : signals) {
        if (signal.outcome == SignalOutcome::Open) {
            ++tally.open;
            continue;
        }
        const int side = signal.direction == 0 ? 0 : 1;
        const bool win = signal.outcome == SignalOutcome::Win;
        // A decided signal counts twice, once for its side and once for its strength band within
        // that side.
        for (HitCount* count : {&tally.side[side], &tally.band[side][BandOf(signal.strength)]}) {
            ++(win ? count->wins : count->losses);
        }
    }
    return tally;
}

std::string HitRateText(const HitCount& count) {
    const std::int64_t decided = count.wins + count.losses;
    // Avoids dividing by zero; 3 wins and 1 loss give "0.750".
    if (decided == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.3f",
                  static_cast<double>(count.wins) / static_cast<double>(decided));
    return text;
}

// The upper end is one below the next edge: edges 3 and 5 give "3-4", and the last band is open,
// as in "5+".
std::string BandName(std::size_t band) {
    const std::string low = std::to_string(kStrengthBands[band]);
    if (band + 1 == kBandCount) return low + "+";
    return low + "-" + std::to_string(kStrengthBands[band + 1] - 1);
}

void WriteEvaluation(std::ostream& out, const std::vector<EvaluatedSignal>& signals) {
    for (const EvaluatedSignal& signal : signals) {
        out << signal.tick << ',' << (signal.direction == 0 ? "buy" : "sell") << ','
            << signal.strength << ',' << FormatPrice(signal.price) << ','
            << OutcomeName(signal.outcome) << ',' << signal.quotes << '\n';
    }
}

std::string EvaluationSummary(const EvaluationTally& tally) {
    std::string summary;
    for (int side = 0; side < 2; ++side) {
        const std::string name = side == 0 ? "buy_hit" : "sell_hit";
        // No blank before the first field, because the caller puts its own separator there.
        summary += (side == 0 ? "" : " ") + name + '=' + HitRateText(tally.side[side]);
        for (std::size_t band = 0; band < kBandCount; ++band) {
            summary +=
                ' ' + name + '_' + BandName(band) + '=' + HitRateText(tally.band[side][band]);
        }
    }
    return summary + " open=" + std::to_string(tally.open);
}

}  // namespace quillmark
