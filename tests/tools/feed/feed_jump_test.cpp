/*
 * Quotes go one at a time through JumpGuard, whose Offer returns the prices to pass on now and a
 * message that may be empty. The guard keeps state between quotes, so each case needs a fresh one.
 */
#include "tools/feed/feed_jump.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Prices = std::vector<std::string>;

// Quotes in, the prices passed on after each, and a word of what was said.
TEST(JumpGuard, HoldsAJumpUntilTheNextQuoteConfirmsIt) {
    // The factor itself is still allowed: with 2, going from 1.0 to 2.0 passes. A factor of 0
    // turns the guard off.
    const struct {
        const char* name;
        double factor;
        Prices quotes;
        Prices passed;
        const char* lastSaid;
    } kCases[] = {
        {"steady", 10, {"1.2300", "1.2310", "1.2290"}, {"1.2300", "1.2310", "1.2290"}, ""},
        {"a misread, then the old level",
         10,
         {"1.2300", "2345", "1.2301"},
         {"1.2300", "1.2301"},
         "2345 is not confirmed by 1.2301: skipped"},
        {"a new level that stands",
         10,
         {"1.23", "45.1", "45.2", "45.0"},
         {"1.23", "45.1", "45.2", "45.0"},
         "45.1 is confirmed by 45.2"},
        {"a fall as steep",
         10,
         {"200", "0.5", "0.51"},
         {"200", "0.5", "0.51"},
         "0.5 is confirmed by 0.51"},
        {"two glitches apart",
         10,
         {"1.23", "2345", "0.0001"},
         {"1.23"},
         "not near 2345: held back in its place"},
        {"off", 0, {"1.23", "2345", "0.0001"}, {"1.23", "2345", "0.0001"}, ""},
        {"just within", 2, {"1.0", "2.0", "1.0"}, {"1.0", "2.0", "1.0"}, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        JumpGuard guard(c.factor);
        Prices passed;
        std::string said;
        for (const std::string& quote : c.quotes) {
            const JumpGuard::Verdict verdict = guard.Offer(quote);
            // A verdict holds no price while a jump is held back, and two when 45.2 confirms 45.1,
            // the held one first.
            passed.insert(passed.end(), verdict.passed.begin(), verdict.passed.end());
            if (!verdict.message.empty()) said = verdict.message;
        }
        EXPECT_EQ(passed, c.passed);
        // A search for an empty string succeeds in any text, so silence needs its own check.
        if (*c.lastSaid == '\0') {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find(c.lastSaid), std::string::npos) << said;
        }
    }
}

TEST(JumpGuard, WarnsOfTheHeldPriceWithTheJump) {
    JumpGuard guard(10);
    guard.Offer("1.23");
    // 2345 / 1.23 is about 1906.5, shown rounded as 1907.
    EXPECT_EQ(guard.Offer("2345").message,
              "warning: 2345 is 1907 times the last price: held back until the next quote "
              "confirms it");
}

}  // namespace
}  // namespace quillmark
