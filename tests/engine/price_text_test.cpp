#include "engine/price_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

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

// "%f" as the standard library prints it, exactly rounded.
std::string Printed(double price) {
    std::array<char, 400> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), price,
                                   std::chars_format::fixed, 6)
                         .ptr;
    return {buffer.data(), end};
}

// PriceText and PrintAlike must give what printing gives, most of all
// where it decides without printing: pairs straddling the halfway point
// between two texts, a few units in the last place apart, negative prices
// that round to zero, large prices and the values that print oddly.
TEST(PriceText, PrintsAndComparesAsPrintingDoes) {
    std::mt19937_64 random(23);
    std::uniform_int_distribution<std::int64_t> millionths(-3'000'000'000'000, 3'000'000'000'000);
    std::uniform_int_distribution<int> ulps(-6, 6);
    const auto nudge = [&](double x) {
        for (int n = ulps(random); n != 0; n += n > 0 ? -1 : 1)
            x = std::nextafter(x, n > 0 ? HUGE_VAL : -HUGE_VAL);
        return x;
    };
    std::vector<double> special{0.0,
                                -0.0,
                                4e-7,
                                -4e-7,
                                5e-7,
                                -5e-7,
                                1e-300,
                                -1e-300,
                                999999.9999995,
                                1e6,
                                1e6 + 1e-6,
                                1e300,
                                HUGE_VAL,
                                -HUGE_VAL,
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
    for (const double a : special) {
        ASSERT_EQ(PriceText(a).view(), Printed(a)) << a;
        for (const double b : special)
            ASSERT_EQ(PrintAlike(a, b), Printed(a) == Printed(b)) << a << ' ' << b;
    }
    for (int i = 0; i < 400'000; ++i) {
        // A halfway point between two texts, or a text itself, scaled so that
        // small and large prices both come up.
        const double scale = i % 3 == 0 ? 1e-6 : i % 3 == 1 ? 1e-4 : 1e-2;
        const double centre =
            static_cast<double>(millionths(random)) * scale + (i % 2 == 0 ? 5e-7 : 0.0);
        const double a = nudge(centre);
        const double b = i % 5 == 0 ? -a : nudge(centre);
        ASSERT_EQ(PriceText(a).view(), Printed(a)) << std::setprecision(17) << a;
        ASSERT_EQ(PrintAlike(a, b), Printed(a) == Printed(b))
            << std::setprecision(17) << a << ' ' << b;
    }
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
