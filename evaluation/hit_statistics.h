// What a count of wins and losses says beyond its rate: the 95% interval of
// the rate, the rate a blind bet of the same sides reaches on the same
// quotes, and the result in price steps once costs are paid.
#pragma once

#include <cstdint>
#include <string>

namespace quillmark {

struct HitCount {
    std::int64_t wins = 0;
    std::int64_t losses = 0;

    std::int64_t Decided() const { return wins + losses; }
    bool operator==(const HitCount&) const = default;
};

struct RateInterval {
    double low = 0;
    double high = 1;
};

// The 95% Wilson score interval of the rate; 0 to 1 without a decided count.
RateInterval WilsonInterval(const HitCount& count);

// The rates of a buy and a sell entered blindly at every scored quote.
// `blindBuys` counts the buys' wins and losses; a blind sell at the same
// quote is decided by the same move, so its counts are the buys' swapped.
struct BaseRates {
    explicit BaseRates(const HitCount& blindBuys = {});

    bool known = false;  // false without a decided blind bet
    double buy = 0;
    double sell = 0;

    // The base of a row of signals: the sides' rates weighted by the row's
    // decided buys and sells. Without a decided signal it is unknown.
    bool RowBase(const HitCount& buys, const HitCount& sells, double& base) const;
};

// Each decided signal earns +profit - cost for a win and -profit - cost for
// a loss, in price steps.
struct TradeResult {
    double totalSteps = 0;
    double meanSteps = 0;  // per decided signal; 0 without one
};
TradeResult ResultOf(const HitCount& count, int profitSteps, double costSteps);

// The numbers' text in tables and summaries.
std::string RateText(double rate, int decimals);  // "0.507"
std::string StepsText(double steps);              // "-12", "0.35": at most four decimals
std::string PriceAmountText(double price);        // "-0.001200": six decimals

}  // namespace quillmark
