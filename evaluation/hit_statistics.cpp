/*
 * Measures what a count of wins and losses is worth: how far its rate can be relied on, what blind
 * betting would have reached, and what remains after costs. Results depend on the arguments alone,
 * with no state kept between calls. Divisions by a number of decided bets come after a check that
 * it is above zero.
 */
#include "hit_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quillmark {

namespace {

// The two-sided 95% quantile of the normal distribution.
constexpr double kZ = 1.959963984540054;

}  // namespace

RateInterval WilsonInterval(const HitCount& count) {
    const std::int64_t decided = count.Decided();
    if (decided <= 0) return {};
    const double n = static_cast<double>(decided);
    const double p = static_cast<double>(count.wins) / n;
    const double z2 = kZ * kZ;
    // Five wins of ten give a centre of 0.5 and a half width of about 0.263, so the interval runs
    // from 0.237 to 0.763.
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
    // Without a win or without a loss one end meets 0 or 1, and rounding could carry it just past
    // that without the clamp.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

BaseRates::BaseRates(const HitCount& blindBuys) {
    const std::int64_t decided = blindBuys.Decided();
    if (decided <= 0) return;
    known = true;
    buy = static_cast<double>(blindBuys.wins) / static_cast<double>(decided);
    sell = static_cast<double>(blindBuys.losses) / static_cast<double>(decided);
}

bool BaseRates::RowBase(const HitCount& buys, const HitCount& sells, double& base) const {
    const std::int64_t decided = buys.Decided() + sells.Decided();
    if (!known || decided <= 0) return false;
    // With rates of 0.6 and 0.4, thirty buys and ten sells give (18 + 4) / 40 = 0.55.
    base =
        (buy * static_cast<double>(buys.Decided()) + sell * static_cast<double>(sells.Decided())) /
        static_cast<double>(decided);
    return true;
}

TradeResult ResultOf(const HitCount& count, int profitSteps, double costSteps) {
    TradeResult result;
    // Whole steps of profit are summed exactly; the cost is paid per signal.
    const double gross = static_cast<double>((count.wins - count.losses) * profitSteps);
    result.totalSteps = gross - static_cast<double>(count.Decided()) * costSteps;
    if (count.Decided() > 0)
        result.meanSteps = result.totalSteps / static_cast<double>(count.Decided());
    return result;
}

std::string RateText(double rate, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, rate);
    return text;
}

std::string StepsText(double steps) {
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", steps);
    std::string result = text;
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
    // A small negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0", which loses
    // its sign here.
    if (result == "-0") result = "0";
    return result;
}

std::string PriceAmountText(double price) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", price);
    std::string result = text;
    if (result == "-0.000000") result = "0.000000";
    return result;
}

}  // namespace quillmark
