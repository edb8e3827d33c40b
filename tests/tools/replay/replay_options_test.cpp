/*
 * Calls ParseReplayOptions directly on argument lists and checks either the fields of the returned
 * ReplayOptions or the UsageError thrown. The paths are mere words with no files prepared for
 * them, so these tests are about how arguments are read and combined, not about a replay.
 */
#include "tools/replay/replay_options.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Args = std::vector<std::string>;

// Both spellings are covered, a value as the next argument and a value after an equals sign, as in
// --profit=50. The one argument that belongs to no option is the price file.
TEST(ReplayOptions, ReadsEveryOption) {
    const ReplayOptions o = ParseReplayOptions(
        {"--sensitivity", "5", "--profit=50", "--page", "800x600", "--column", "price", "--symbol",
         "CHF", "--points", "p", "--events", "e", "--stores", "s", "prices.csv"});
    EXPECT_EQ(o.sensitivity, 5);
    EXPECT_EQ(o.profitLevel, 50);
    EXPECT_EQ(o.pageWidth, 800);
    EXPECT_EQ(o.pageHeight, 600);
    EXPECT_EQ(o.column, "price");
    EXPECT_EQ(o.symbol, "CHF");
    EXPECT_EQ(o.pointsPath, "p");
    EXPECT_EQ(o.eventsPath, "e");
    EXPECT_EQ(o.storesPath, "s");
    EXPECT_EQ(o.pricesPath, "prices.csv");
}

TEST(ReplayOptions, DefaultsAndDialogDefaultsForNonPositiveSettings) {
    const ReplayOptions plain = ParseReplayOptions({"p.dat"});
    EXPECT_EQ(plain.sensitivity, 1);
    EXPECT_EQ(plain.profitLevel, 20);
    EXPECT_EQ(plain.pageWidth, 1000);
    EXPECT_EQ(plain.pageHeight, 700);
    // Zero and negative whole numbers are accepted and replaced by the defaults 1 and 20, unlike
    // 1.5 or an empty value, which BadOptions expects to be refused.
    const ReplayOptions zero = ParseReplayOptions({"--sensitivity", "0", "--profit", "-4", "p"});
    EXPECT_EQ(zero.sensitivity, 1);
    EXPECT_EQ(zero.profitLevel, 20);
}

TEST(ReplayOptions, HistoriesAndStartDirectoryAreTaken) {
    const ReplayOptions o = ParseReplayOptions(
        {"--start-dir", "d", "--save-history=s.his", "--open-history", "o.his", "p"});
    EXPECT_EQ(o.startDir, "d");
    EXPECT_EQ(o.saveHistoryPath, "s.his");
    EXPECT_EQ(o.openHistoryPath, "o.his");
    const ReplayOptions plain = ParseReplayOptions({"p"});
    EXPECT_TRUE(plain.startDir.empty());
    EXPECT_TRUE(plain.saveHistoryPath.empty());
    EXPECT_TRUE(plain.openHistoryPath.empty());
    // A history to open makes the price file optional.
    EXPECT_TRUE(ParseReplayOptions({"--open-history", "o.his"}).pricesPath.empty());
}

// An option left out leaves its path empty, which is how it can be told from one that was given:
// an empty value is refused on the command line.
TEST(ReplayOptions, SignalsFolderAndChartAreTaken) {
    EXPECT_EQ(ParseReplayOptions({"--signals", "learned", "p"}).signalsDir, "learned");
    EXPECT_TRUE(ParseReplayOptions({"p"}).signalsDir.empty());
    EXPECT_EQ(ParseReplayOptions({"--chart=c.png", "p"}).chartPath, "c.png");
    EXPECT_TRUE(ParseReplayOptions({"p"}).chartPath.empty());
}

// Each parameter is a whole command line, so a case can break a rule about several arguments
// together.
class BadOptions : public ::testing::TestWithParam<Args> {};

TEST_P(BadOptions, AreRejected) {
    EXPECT_THROW(ParseReplayOptions(GetParam()), UsageError);
}

// Most cases end with a valid price file p, so that only the option before it can be at fault. In
// --points p the p is taken as the option's value and no price file remains, while in p --events
// the value is missing. The profit 99999999999 does not fit a 32-bit int. Saving a history does
// not stand in for prices; opening one does, but not together with --signals.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadOptions,
    ::testing::Values(Args{}, Args{"--points", "p"}, Args{"a", "b"}, Args{"--page", "1000", "p"},
                      Args{"--page", "x700", "p"}, Args{"--page", "10x0", "p"},
                      Args{"--page", "10x7y", "p"}, Args{"--page", "99999999x7", "p"},
                      Args{"--sensitivity", "1.5", "p"}, Args{"--profit", "", "p"},
                      Args{"--profit", "99999999999", "p"}, Args{"--column", "", "p"},
                      Args{"--frobnicate", "1", "p"}, Args{"p", "--events"},
                      Args{"--signals", "", "p"}, Args{"--chart", "", "p"},
                      Args{"--start-dir", "", "p"}, Args{"--save-history", "", "p"},
                      Args{"--open-history", "", "p"}, Args{"--save-history", "s.his"},
                      Args{"--open-history", "o.his", "--signals", "s"}));

}  // namespace
}  // namespace quillmark
