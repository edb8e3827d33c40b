/*
 * Checks how an instrument's kind is read from the text of a price line and what each kind then
 * brings. The kind follows from where the first point stands: index 1 to 4 gives 0 to 3, and four
 * digits without a point give 3 too. The traits looked up by kind must agree with the separate
 * function for the text length.
 */
#include "engine/instrument.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quillmark {
namespace {

struct KindCase {
    const char* line;
    InstrumentKind kind;
    friend std::ostream& operator<<(std::ostream& out, const KindCase& c) {
        return out << '"' << c.line << '"';
    }
};

class KindFromLine : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindFromLine, FollowsThePositionOfTheFirstPoint) {
    EXPECT_EQ(KindFromPriceLine(GetParam().line), GetParam().kind) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, KindFromLine,
    ::testing::Values(KindCase{"1.3834", 0}, KindCase{"19.170", 1}, KindCase{"137.75", 2},
                      KindCase{"1147.82", 3}, KindCase{"1147", 3},  // four digits, no point
                      KindCase{"114", KIND_UNSET}, KindCase{"11470", KIND_UNSET},
                      KindCase{".3834", KIND_UNSET},    // point at index 0
                      KindCase{"11470.5", KIND_UNSET},  // point at index 5
                      KindCase{"123456.7", KIND_UNSET}, KindCase{"", KIND_UNSET},
                      KindCase{"1.2.3", 0}));  // the first point counts

TEST(InstrumentTraits, StepsAndTextLengths) {
    const double steps[] = {0.0001, 0.001, 0.01, 0.01, 0.001};
    for (InstrumentKind kind = 0; kind < 5; ++kind) {
        ASSERT_TRUE(TraitsOf(kind));
        EXPECT_EQ(TraitsOf(kind)->priceStep, steps[kind]);
        EXPECT_EQ(TraitsOf(kind)->charsKept, PriceTextLength(kind));
    }
    EXPECT_FALSE(TraitsOf(KIND_UNSET));
    EXPECT_FALSE(TraitsOf(-1));
    // Without traits, an unset kind still has a text length.
    EXPECT_EQ(PriceTextLength(KIND_UNSET), 6);
}

}  // namespace
}  // namespace quillmark
