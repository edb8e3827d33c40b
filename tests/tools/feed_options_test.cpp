/*
 * Feeds literal argument lists to ParseFeedOptions and looks at which alternative of the returned
 * variant comes back: filled options, an error text or a request for help.
 */
#include "tools/feed_options.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Args = std::vector<std::string>;

TEST(FeedOptions, DefaultsAndValues) {
    const auto plain = ParseFeedOptions({"series.txt", "out.dat"});
    ASSERT_TRUE(std::holds_alternative<FeedOptions>(plain));
    EXPECT_EQ(std::get<FeedOptions>(plain).intervalMs, 500);
    EXPECT_EQ(std::get<FeedOptions>(plain).column, "");

    // The two paths are told apart by their order, first the series and then the output, even with
    // options before and between them.
    const auto full =
        ParseFeedOptions({"--column", "price", "s.csv", "--interval-ms", "250", "o.dat"});
    ASSERT_TRUE(std::holds_alternative<FeedOptions>(full));
    const FeedOptions& options = std::get<FeedOptions>(full);
    EXPECT_EQ(options.column, "price");
    EXPECT_EQ(options.intervalMs, 250);
    EXPECT_EQ(options.seriesPath, "s.csv");
    EXPECT_EQ(options.outputPath, "o.dat");
}

class FeedOptionsError : public ::testing::TestWithParam<Args> {};

TEST_P(FeedOptionsError, IsReported) {
    const auto parsed = ParseFeedOptions(GetParam());
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_FALSE(std::get<std::string>(parsed).empty());
}

// Wrong numbers of paths come first: none, one and three, where exactly two are wanted. An
// interval must be a whole number above zero, so 0, 12x and -5 fail, as does 99999999999, which a
// 32-bit integer cannot hold.
INSTANTIATE_TEST_SUITE_P(BadCommandLines, FeedOptionsError,
                         ::testing::Values(Args{}, Args{"only.csv"}, Args{"a", "b", "c"},
                                           Args{"--interval-ms", "0", "a", "b"},
                                           Args{"--interval-ms", "12x", "a", "b"},
                                           Args{"--interval-ms", "-5", "a", "b"},
                                           Args{"--interval-ms", "99999999999", "a", "b"},
                                           Args{"a", "b", "--column"},
                                           Args{"--speed", "2", "a", "b"}));

// One path alone would be an error, as "only.csv" is above, yet --help takes precedence.
TEST(FeedOptions, HelpWins) {
    EXPECT_TRUE(std::holds_alternative<FeedHelp>(ParseFeedOptions({"a", "--help"})));
}

}  // namespace
}  // namespace quillmark
