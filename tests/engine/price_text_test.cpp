#include "engine/price_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quillmark {
namespace {

TEST(PriceText, PrintsSixDecimalsLikePercentF) {
    EXPECT_EQ(FormatPrice(1.3834), "1.383400");
    EXPECT_EQ(FormatPrice(0.0), "0.000000");
    EXPECT_EQ(FormatPrice(-0.0000004), "-0.000000");
    EXPECT_EQ(FormatPrice(1147.825), "1147.825000");
    EXPECT_EQ(FormatPrice(1e300).size(), 301u + 7u);
    // Values that differ below the sixth decimal print alike.
    EXPECT_EQ(PriceText(1.3834 + 1e-12), PriceText(1.3834));
}

struct ParseCase {
    const char* text;
    double value;
    friend std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
        return out << '"' << c.text << '"';
    }
};

class ParseLikeAtof : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLikeAtof, ReadsTheLongestLeadingNumber) {
    EXPECT_DOUBLE_EQ(ParsePrice(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseLikeAtof,
                         ::testing::Values(ParseCase{"1.3834", 1.3834}, ParseCase{"1.38", 1.38},
                                           ParseCase{"  1.5x", 1.5}, ParseCase{"+2.25", 2.25},
                                           ParseCase{"-0.5", -0.5}, ParseCase{"", 0.0},
                                           ParseCase{"abc", 0.0}, ParseCase{"-", 0.0},
                                           ParseCase{"+-1", 0.0}, ParseCase{"1147.82", 1147.82},
                                           ParseCase{".5", 0.5}, ParseCase{"1e2", 100.0}));

TEST(PriceText, LeadingKeepsShortTextsWhole) {
    EXPECT_EQ(Leading("1.38345", 6), "1.3834");
    EXPECT_EQ(Leading("1.3", 6), "1.3");
}

}  // namespace
}  // namespace quillmark
