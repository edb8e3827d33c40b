/*
 * Judges signals by the quotes that follow them and turns the outcomes into hit rates and text.
 * Signal records a signal and holds it back; Quote moves held signals into the book of their
 * profit distance, lets the new price close the entries it decides, and enters blind bets for
 * comparison. Results hands out the outcomes, which Tally sorts by side and strength for the
 * summaries. Books refer to signals by their position in m_signals, so that list may only grow at
 * its end.
 */
#include "signal_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/price_text.h"

namespace quillmark {

namespace {

// NaN must not reach the books: it compares false with everything, which would break the order of
// their queues.
bool IsQuote(double price) {
    return std::isfinite(price) && price > 0;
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

SignalOutcome OutcomeAt(int direction, double entry, double price, double distance) {
    if (!IsQuote(price)) return SignalOutcome::Open;
    const bool buy = direction == 0;
    if (HasRisen(entry, price, distance)) return buy ? SignalOutcome::Win : SignalOutcome::Loss;
    if (HasFallen(entry, price, distance)) return buy ? SignalOutcome::Loss : SignalOutcome::Win;
    return SignalOutcome::Open;
}

SignalEvaluation::SignalEvaluation(std::int64_t firstScoredTick)
    : m_firstScoredTick(firstScoredTick) {}

void SignalEvaluation::Signal(std::int64_t tick, int direction, int strength, double price,
                              double distance) {
    // A history's signals come after the last quote and carry its price.
    const std::int64_t from = tick < 0 ? m_lastTick : tick;
    // A signal passed with tick -1 is scored by the quote whose price it carries. Before the first
    // quote that is -1 too, so the default start at 0 drops it.
    if (from < m_firstScoredTick) return;
    m_signals.push_back({tick, direction, strength, price, SignalOutcome::Open, 0});
    // Grows together with m_signals, so one index serves both; the record keeps the tick as it was
    // given, -1 included.
    m_from.push_back(from);
    // A signal without a price cannot be judged; it stays open.
    if (IsQuote(price)) m_pending.push_back({m_signals.size() - 1, distance});
}

void SignalEvaluation::Quote(std::int64_t tick, double price, double distance) {
    m_lastTick = tick;
    // Signals of earlier quotes are judged on this one; those of this quote
    // only from the next quote on.
    const auto earlier =
        std::stable_partition(m_pending.begin(), m_pending.end(),
                              [&](const Pending& p) { return m_from[p.index] < tick; });
    // These enter before the settling below, so that this quote can already decide them: a signal
    // of tick 5 is judged from quote 6 on.
    for (auto signal = m_pending.begin(); signal != earlier; ++signal) Open(*signal);
    m_pending.erase(m_pending.begin(), earlier);

    if (IsQuote(price)) {
        for (auto& [d, book] : m_books) {
            Settle(book, price, d, [&](std::size_t index, bool rose) { Close(index, rose, tick); });
        }
        for (auto& [d, book] : m_blindBooks) {
            Settle(book, price, d, [&](std::size_t index, bool rose) { CloseBlind(index, rose); });
        }
    }
    // Entering after the settling keeps the signals of this quote from being judged on it. They
    // enter even when the price is no quote, since they carry a price of their own.
    for (const Pending& signal : m_pending) Open(signal);
    m_pending.clear();

    if (tick >= m_firstScoredTick && IsQuote(price) && distance > 0) {
        Book& book = m_blindBooks[distance];
        // The size before push_back is the index the new flag is about to get, so both entries
        // refer to it.
        book.lowest.emplace(price, m_blindOpen.size());
        book.highest.emplace(price, m_blindOpen.size());
        m_blindOpen.push_back(true);
    }
}

// Looks only at the top of each queue: if the lowest entry has not risen far enough, no higher one
// has. With entries at 10, 11 and 13 and a distance of 2, a price of 13 closes 10 and 11 as risen
// and leaves 13. Closed entries are popped from this queue only; their twins stay in the other.
template <typename OnClose>
void SignalEvaluation::Settle(Book& book, double price, double distance, OnClose close) {
    while (!book.lowest.empty() && HasRisen(book.lowest.top().first, price, distance)) {
        close(book.lowest.top().second, true);
        book.lowest.pop();
    }
    while (!book.highest.empty() && HasFallen(book.highest.top().first, price, distance)) {
        close(book.highest.top().second, false);
        book.highest.pop();
    }
}

// The first queue to deliver a bet decides it. Its twin may surface much later, when the price has
// moved the other way, and must not count again.
void SignalEvaluation::CloseBlind(std::size_t index, bool rose) {
    if (!m_blindOpen[index]) return;
    m_blindOpen[index] = false;
    ++(rose ? m_blindBuys.wins : m_blindBuys.losses);
}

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
    if (signal.outcome != SignalOutcome::Open) return;
    const bool buy = signal.direction == 0;
    // For a sell after a fall both sides of the comparison are false, so they are equal and the
    // sell wins.
    signal.outcome = rose == buy ? SignalOutcome::Win : SignalOutcome::Loss;
    // Counted from m_from because the signal's own tick may be -1.
    signal.quotes = tick - m_from[index];
}

std::vector<EvaluatedSignal> SignalEvaluation::Results() const {
    std::vector<EvaluatedSignal> results = m_signals;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].outcome == SignalOutcome::Open) {
            // The last tick is still below the signal's own when Quote has not been given that
            // tick yet; the count is then 0 instead of negative. Only the copy is filled in, so
            // later quotes can still decide the signal.
            results[i].quotes = std::max<std::int64_t>(m_lastTick - m_from[i], 0);
        }
    }
    return results;
}

bool MeetsStrength(const EvaluatedSignal& signal, int minStrength) {
    // A minimum of 1 or less also admits strengths of 0 and below, which the comparison alone
    // could refuse.
    return minStrength <= 1 || signal.strength >= minStrength;
}

EvaluationTally Tally(const std::vector<EvaluatedSignal>& signals, int minStrength) {
    EvaluationTally tally;
    for (const EvaluatedSignal& signal : signals) {
        if (!MeetsStrength(signal, minStrength)) continue;
        if (signal.outcome == SignalOutcome::Open) {
            ++tally.open;
            continue;
        }
        const int side = signal.direction == 0 ? 0 : 1;
        const bool win = signal.outcome == SignalOutcome::Win;
        // A decided signal is counted once for its side and once for its band, so the bands of a
        // side add up to the side.
        for (HitCount* count :
             {&tally.side[side], &tally.band[side][StrengthBand(signal.strength)]}) {
            ++(win ? count->wins : count->losses);
        }
    }
    return tally;
}

std::string HitRateText(const HitCount& count) {
    const std::int64_t decided = count.wins + count.losses;
    if (decided == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.3f",
                  static_cast<double>(count.wins) / static_cast<double>(decided));
    return text;
}

// Strength 20 passes the limits 5 and 20 and stops at 100, which gives band 2. Testing band + 1
// first keeps the lookup inside the table for strengths of 100 and more.
std::size_t StrengthBand(int strength) {
    std::size_t band = 0;
    while (band + 1 < kBandCount && strength >= kStrengthBands[band + 1]) ++band;
    return band;
}

std::string BandName(std::size_t band) {
    const std::string low = std::to_string(kStrengthBands[band]);
    if (band + 1 == kBandCount) return low + "+";
    // The band ends one below the start of the next: band 1 starts at 5 and the next at 20, hence
    // "5-19".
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
        summary += (side == 0 ? "" : " ") + name + '=' + HitRateText(tally.side[side]);
        for (std::size_t band = 0; band < kBandCount; ++band) {
            summary +=
                ' ' + name + '_' + BandName(band) + '=' + HitRateText(tally.band[side][band]);
        }
    }
    return summary + " open=" + std::to_string(tally.open);
}

// The edge is "yes" only when the whole interval lies above the base, so few signals rarely earn
// it. Against a base of 0.5, 60 wins of 100 have a lower end of about 0.502 and pass, while 6 of
// 10 do not. Without a decided signal or blind bet the base is unknown and the answer is "no".
std::string ConfidenceSummary(const EvaluationTally& tally, const HitCount& blindBuys) {
    const HitCount total{tally.side[0].wins + tally.side[1].wins,
                         tally.side[0].losses + tally.side[1].losses};
    const RateInterval interval = WilsonInterval(total);
    const BaseRates rates(blindBuys);
    const bool decided = total.Decided() > 0;
    double base = 0;
    const bool baseKnown = rates.RowBase(tally.side[0], tally.side[1], base);
    const auto rate = [](bool known, double value) {
        return known ? RateText(value, 3) : std::string("-");
    };
    return "hit=" + HitRateText(total) + " hit_low=" + rate(decided, interval.low) +
           " hit_high=" + rate(decided, interval.high) +
           " buy_base=" + rate(rates.known, rates.buy) +
           " sell_base=" + rate(rates.known, rates.sell) + " base=" + rate(baseKnown, base) +
           " edge=" + (baseKnown && interval.low > base ? "yes" : "no");
}

}  // namespace quillmark
