/*
 * Passes prices on unless one jumps too far from the last one passed. Offer then holds it back,
 * and the next quote decides whether it is passed late, dropped or replaced.
 */
#include "feed_jump.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace quillmark {

namespace {
double Value(const std::string& price) {
    double value = 0;
    std::from_chars(price.data(), price.data() + price.size(), value);
    return value;
}

// The larger ratio counts, so a fall from 100 to 50 reads "2.0" just as a rise does.
std::string Times(double a, double b) {
    const double times = std::max(a / b, b / a);
    char text[32];
    std::snprintf(text, sizeof text, times < 100 ? "%.1f" : "%.0f", times);
    return text;
}
}  // namespace

bool JumpGuard::Near(double a, double b) const {
    return std::max(a / b, b / a) <= factor_;
}

JumpGuard::Verdict JumpGuard::Offer(const std::string& price) {
    const double value = Value(price);
    Verdict verdict;
    if (factor_ <= 0 || !last_ || (held_.empty() && Near(value, *last_))) {
        last_ = value;
        verdict.passed.push_back(price);
        return verdict;
    }
    if (held_.empty()) {
        verdict.message = "warning: " + price + " is " + Times(value, *last_) + " times " +
                          "the last price: held back until the next quote confirms it";
    } else if (Near(value, heldValue_)) {
        // With factor 5 and last price 100, 1000 is held and 1010 releases both. This test comes
        // first, so a quote near both levels confirms the held one.
        verdict.message = held_ + " is confirmed by " + price;
        verdict.passed = {held_, price};
        last_ = value;
        held_.clear();
        return verdict;
    } else if (Near(value, *last_)) {
        verdict.message = held_ + " is not confirmed by " + price + ": skipped";
        verdict.passed.push_back(price);
        last_ = value;
        held_.clear();
        return verdict;
    } else {
        verdict.message = "warning: " + price + " is " + Times(value, *last_) + " times " +
                          "the last price too, but not near " + held_ + ": held back in its place";
    }
    // Nothing is passed and last_ stays, so later quotes are still measured against the old level.
    held_ = price;
    heldValue_ = value;
    return verdict;
}

}  // namespace quillmark
