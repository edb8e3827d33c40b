// How the signals of a replay turned out. Each buy or sell is judged on the
// quotes after it against the engine's own profit distance, the move that
// the engine learns its patterns from: a buy wins when the price rises by
// that distance before it falls by it, a sell the other way round.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "hit_statistics.h"

namespace quillmark {

enum class SignalOutcome { Open, Win, Loss };

// The rule itself: the price has risen (or fallen) by the distance from the
// entry; reaching it exactly is enough.
inline bool HasRisen(double entry, double price, double distance) {
    return price - entry >= distance;
}
inline bool HasFallen(double entry, double price, double distance) {
    return entry - price >= distance;
}
// How one later quote at `price` decides a signal entered at `entry`
// (direction 0 buy, 1 sell): open until the price has moved the distance.
SignalOutcome OutcomeAt(int direction, double entry, double price, double distance);

struct EvaluatedSignal {
    std::int64_t tick = 0;  // the quote it was emitted at; -1 for opening a history
    int direction = 0;      // 0 buy, 1 sell, as the engine emits them
    int strength = 0;
    double price = 0;  // the engine's price at the signal
    SignalOutcome outcome = SignalOutcome::Open;
    // Quotes from the signal to its outcome; for an open one, to the end.
    std::int64_t quotes = 0;
};

class SignalEvaluation {
public:
    // Signals emitted before the quote `firstScoredTick` are not judged.
    explicit SignalEvaluation(std::int64_t firstScoredTick = 0);

    // A signal emitted while quote `tick` was analysed (or, with tick -1,
    // after the last quote given to Quote), with the engine's price and
    // profit distance at that moment.
    void Signal(std::int64_t tick, int direction, int strength, double price, double distance);
    // The engine's price after it analysed quote `tick`; ticks come in
    // increasing order. A price that is not a finite number above 0 is no quote.
    // With a profit distance above 0, a scored quote also enters a blind buy
    // and sell at its price, judged as the signals are from the next quote on.
    void Quote(std::int64_t tick, double price, double distance = 0);

    // The judged signals in the order they were emitted.
    std::vector<EvaluatedSignal> Results() const;
    // The blind buys' wins and losses; those still open are not counted.
    HitCount BlindBuys() const { return m_blindBuys; }

private:
    struct Pending {
        std::size_t index;
        double distance;
    };
    // The open signals of one distance, by price: the lowest is the first to
    // have risen by the distance, the highest the first to have fallen by it.
    struct Book {
        using Entry = std::pair<double, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> lowest;
        std::priority_queue<Entry> highest;
    };

    void Open(const Pending& signal);
    void Close(std::size_t index, bool rose, std::int64_t tick);
    void CloseBlind(std::size_t index, bool rose);

    // Takes every entry of the book that `price` has moved the distance away from.
    template <typename OnClose>
    static void Settle(Book& book, double price, double distance, OnClose close);

    std::int64_t m_firstScoredTick;
    std::int64_t m_lastTick = -1;
    std::vector<EvaluatedSignal> m_signals;
    std::vector<std::int64_t> m_from;  // per signal: the quote whose price it carries
    std::vector<Pending> m_pending;
    std::map<double, Book> m_books;
    // The blind bets: one entry per scored quote, open until decided.
    std::map<double, Book> m_blindBooks;
    std::vector<bool> m_blindOpen;
    HitCount m_blindBuys;
};

// The strength bands that hit rates are given for, by their lowest strength;
// strengths below the first band count in it.
inline constexpr int kStrengthBands[] = {1, 5, 20, 100};
inline constexpr std::size_t kBandCount = std::size(kStrengthBands);

struct EvaluationTally {
    HitCount side[2];              // buy, sell
    HitCount band[2][kBandCount];  // by side and strength band
    std::int64_t open = 0;
};

// Signals weaker than `minStrength` are left out; 1 takes every signal.
EvaluationTally Tally(const std::vector<EvaluatedSignal>& signals, int minStrength = 1);
bool MeetsStrength(const EvaluatedSignal& signal, int minStrength);

// wins / (wins + losses) with three decimals; "-" without a decided signal.
std::string HitRateText(const HitCount& count);
// The band of a strength, an index into kStrengthBands.
std::size_t StrengthBand(int strength);
// The band's name: "1-4", "5-19", "20-99", "100+".
std::string BandName(std::size_t band);

// One line per signal: tick,side,strength,price,outcome,quotes.
void WriteEvaluation(std::ostream& out, const std::vector<EvaluatedSignal>& signals);

// The summary's part: buy_hit=.. buy_hit_1-4=.. .. sell_hit=.. .. open=N.
std::string EvaluationSummary(const EvaluationTally& tally);

// The summary's part on every decided signal: hit=.. hit_low=.. hit_high=..
// buy_base=.. sell_base=.. base=.. edge=yes|no, "-" where a rate is unknown.
std::string ConfidenceSummary(const EvaluationTally& tally, const HitCount& blindBuys);

}  // namespace quillmark
