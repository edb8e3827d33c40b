#include "tools/feed/feed_price.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillmark {
namespace {

struct TextCase {
    const char* input;
    PriceRules rules;
    const char* text;   // the price written, empty for none
    const char* error;  // part of the message, for none
};

TEST(FeedPrice, FromText) {
    const TextCase cases[] = {
        {"1.3834", {}, "1.3834", ""},
        {" 1.3800\r", {}, "1.3800", ""},  // kept as written: its zeros are the quote's
        {"1147.82", {}, "1147.82", ""},
        {"7", {}, "7", ""},
        {"1.38345", {4, 1.0}, "1.3835", ""},
        {"1.3", {4, 1.0}, "1.3000", ""},
        {"43210.12", {std::nullopt, 0.001}, "43.21012", ""},  // no noise of the product
        {"43210.12", {2, 0.001}, "43.21", ""},
        {"1e2", {}, "100", ""},  // a number, but written plainly
        {"0.00001234", {std::nullopt, 1.0}, "0.00001234", ""},
        {"", {}, "", "empty"},
        {"   ", {}, "", "empty"},
        {"abc", {}, "", "\"abc\" is not a number"},
        {"1.38x", {}, "", "not a number"},
        {"1,38", {}, "", "not a number"},
        {"+1.3", {}, "", "not a number"},
        {"nan", {}, "", "not a finite number"},
        {"inf", {}, "", "not a finite number"},
        {"-inf", {}, "", "not a finite number"},
        {"1e999", {}, "", "out of range"},
        {"0", {}, "", "not a positive price"},
        {"0.0000", {}, "", "not a positive price"},
        {"-1.2", {}, "", "not a positive price"},
        {"0.004", {2, 1.0}, "", "rounds to 0.00"},
    };
    for (const TextCase& c : cases) {
        const PriceResult result = PriceFromText(c.input, c.rules);
        EXPECT_EQ(result.text, c.text) << c.input;
        if (*c.error == '\0') {
            EXPECT_EQ(result.error, "") << c.input;
        } else {
            EXPECT_NE(result.error.find(c.error), std::string::npos)
                << c.input << ": " << result.error;
        }
    }
}

TEST(FeedPrice, LongGarbageIsShownShort) {
    const PriceResult result = PriceFromText(std::string(3000, 'x'), {});
    EXPECT_TRUE(result.text.empty());
    EXPECT_LT(result.error.size(), 120u);
    EXPECT_EQ(result.error.rfind("\"" + std::string(40, 'x') + "...\" (3000 characters)", 0), 0u)
        << result.error;
}

TEST(FeedPrice, FromNumber) {
    EXPECT_EQ(PriceFromNumber(1.3834, {}).text, "1.3834");
    EXPECT_EQ(PriceFromNumber(43210.12, {std::nullopt, 0.1}).text, "4321.012");
    EXPECT_EQ(PriceFromNumber(0.1 + 0.2, {}).text, "0.3");
    EXPECT_EQ(PriceFromNumber(1.5, {3, 1.0}).text, "1.500");
    for (const double bad : {0.0, -2.0, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        const PriceResult result = PriceFromNumber(bad, {});
        EXPECT_TRUE(result.text.empty()) << bad;
        EXPECT_FALSE(result.error.empty()) << bad;
    }
    EXPECT_FALSE(PriceFromNumber(1e300, {std::nullopt, 1e10}).error.empty());
}

struct AdviceCase {
    const char* text;
    PriceRules rules;
    const char* advice;  // part of it; empty when the text reads as it stands
};

TEST(FeedPrice, InstrumentKindAdvice) {
    const AdviceCase cases[] = {
        {"1.3834", {}, ""},
        {"98.76", {}, ""},
        {"1147.82", {}, ""},
        {"1147", {}, ""},  // four digits without a point
        {"43210.12", {}, "--scale 0.1 would write \"4321.012\""},
        {"43210.12", {2, 1.0}, "--scale 0.1 would write \"4321.01\""},
        {"43210.12", {2, 0.5}, "--scale 0.05 would write"},  // the whole factor to give
        {"123456", {}, "--scale 0.01 would write \"1234.56\""},
        {"12", {0, 1.0}, "--scale 100 would write \"1200\""},
        {"1.383456", {}, "only the first 6 characters"},
        {"1.383456", {}, "--decimals 4"},
        {"1147.8234", {}, "--decimals 2"},
    };
    for (const AdviceCase& c : cases) {
        const std::string advice = PriceTextAdvice(c.text, c.rules);
        if (*c.advice == '\0') {
            EXPECT_EQ(advice, "") << c.text;
        } else {
            EXPECT_NE(advice.find(c.advice), std::string::npos) << c.text << ": " << advice;
        }
    }
    EXPECT_NE(PriceTextAdvice("43210.12", {}).find("fits no instrument kind"), std::string::npos);
}

}  // namespace
}  // namespace quillmark
