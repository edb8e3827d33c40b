/*
 * Checks how signal files whose names carry no settings are merged into the files named for
 * sensitivity 3 and profit level 20. The first load with those settings joins the records, writes
 * the result to the current file and deletes the legacy one. With other settings, on a later load,
 * or when the current file cannot be read, the legacy file stays.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/signal_files.h"
#include "storage_fixture.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::FileText;
using testing::Pattern;

class LegacySignalFiles : public testing::StorageFixture, public ::testing::Test {
protected:
    // Each test starts with two legacy files, one for buys and one for sells, to show that they
    // are handled apart.
    LegacySignalFiles() {
        legacyBy10 = dir.Write("signals/EURUSD/Signal_By_10.sig",
                               Bytes(std::vector{Pattern<10>({1}, 2), Pattern<10>({2})}));
        legacySell25 =
            dir.Write("signals/EURUSD/Signal_Sell_25.sig", Bytes(std::vector{Pattern<25>({1, 1})}));
    }
    std::string legacyBy10, legacySell25;
};

TEST_F(LegacySignalFiles, FirstLoadWithThreeAndTwentyMergesThemAndDeletesThem) {
    dir.Write("signals/EURUSD/Signal_By_10_s3p20.sig",
              Bytes(std::vector{Pattern<10>({2}, 4), Pattern<10>({0})}));
    LoadSignals(files, stores, settings);

    // Legacy records first, then the current file's, each pattern once.
    ASSERT_EQ(stores.m_buyStore10.size(), 3u);
    // Pattern 1 occurs in the legacy file alone and keeps its count of 2. Pattern 2 occurs in both
    // files, so its counts are joined.
    EXPECT_EQ(stores.m_buyStore10[0].repeatCount, 2);
    EXPECT_EQ(stores.m_buyStore10[1].pattern[0], 2);
    EXPECT_EQ(stores.m_buyStore10[1].repeatCount, 5);
    EXPECT_EQ(stores.m_buyStore10[2].pattern[0], 0);
    EXPECT_EQ(stores.m_sellStore25.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(legacyBy10));
    EXPECT_FALSE(std::filesystem::exists(legacySell25));

    // The records are on disk at once, not only after the next save.
    EXPECT_EQ(FileText(SignalPath("Signal_By_10_s3p20.sig")), Bytes(stores.m_buyStore10));
    EXPECT_EQ(FileText(SignalPath("Signal_Sell_25_s3p20.sig")), Bytes(stores.m_sellStore25));
}

TEST_F(LegacySignalFiles, OtherSettingsOrALaterLoadLeaveThemInPlace) {
    settings.profitLevel = 25;
    LoadSignals(files, stores, settings);
    // Going back to 20 does not start the merge, because the load with 25 was already the first.
    settings.profitLevel = 20;
    LoadSignals(files, stores, settings);
    EXPECT_TRUE(std::filesystem::exists(legacyBy10));
    EXPECT_TRUE(std::filesystem::exists(legacySell25));
    EXPECT_TRUE(stores.m_buyStore10.empty());
}

TEST_F(LegacySignalFiles, CurrentFileThatCannotBeReadKeepsItsLegacyFile) {
    // A folder under the current file's name makes it unreadable. The legacy buy records are then
    // not loaded either, while the sell file still migrates.
    std::filesystem::create_directories(SignalPath("Signal_By_10_s3p20.sig"));
    LoadSignals(files, stores, settings);
    EXPECT_TRUE(std::filesystem::exists(legacyBy10));
    EXPECT_FALSE(std::filesystem::exists(legacySell25));
    EXPECT_TRUE(stores.m_buyStore10.empty());
    EXPECT_EQ(stores.m_sellStore25.size(), 1u);
}

// Records equal but for their oldest value, which no comparison looks at,
// are still different patterns: the migration keeps both, as a load does.
TEST_F(LegacySignalFiles, RecordsDifferingOnlyInTheirOldestValueStayApart) {
    auto oldestDiffers = [](std::int32_t oldest, std::int32_t repeatCount) {
        auto record = Pattern<25>({1, 2, 0}, repeatCount);
        // The oldest value is the last of the 25, at index 24.
        record.pattern[24] = oldest;
        return record;
    };
    dir.Write("signals/EURUSD/Signal_Sell_25.sig",
              Bytes(std::vector{oldestDiffers(0, 0), oldestDiffers(2, 1), oldestDiffers(0, 3)}));
    dir.Write("signals/EURUSD/Signal_Sell_25_s3p20.sig",
              Bytes(std::vector{oldestDiffers(1, 0), oldestDiffers(2, 0)}));
    LoadSignals(files, stores, settings);

    ASSERT_EQ(stores.m_sellStore25.size(), 3u);
    EXPECT_EQ(stores.m_sellStore25[0].pattern[24], 0);
    // Joining two equal records adds their counts and one more: 0 and 3 give 4, and below 1 and 0
    // give 2.
    EXPECT_EQ(stores.m_sellStore25[0].repeatCount, 4);
    EXPECT_EQ(stores.m_sellStore25[1].pattern[24], 2);
    EXPECT_EQ(stores.m_sellStore25[1].repeatCount, 2);
    EXPECT_EQ(stores.m_sellStore25[2].pattern[24], 1);
    EXPECT_EQ(FileText(SignalPath("Signal_Sell_25_s3p20.sig")), Bytes(stores.m_sellStore25));
}

}  // namespace
}  // namespace quillmark
