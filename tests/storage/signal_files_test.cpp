/*
 * Checks how the pattern stores are saved to signal files and loaded back, working on real files
 * below a fixture folder. SaveSignals writes a filled store to the file named by its side, level,
 * sensitivity and profit level; LoadSignals merges the records of such files into what the stores
 * already hold. A record whose pattern is already held is absorbed: the held count grows by the
 * incoming count plus one. Each test makes its own fixture, whose settings are sensitivity 3 and
 * profit level 20 unless the test changes them, hence the _s3p20 in the names.
 */
#include "storage/signal_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage_fixture.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::FileText;
using testing::Pattern;

TEST(SignalFileSuffix, IsSensitivityAndProfitLevelInPlainDecimal) {
    EXPECT_EQ(SignalFileSuffix(3, 20), "_s3p20");
    EXPECT_EQ(SignalFileSuffix(50, 5000), "_s50p5000");
}

// Each store goes to its own file, named and sized by its level.
struct StoreFile {
    const char* name;
    // Bytes one record takes in the file: 8 reserved, 4 for the repeat count and 4 for each
    // pattern value, filled up to a multiple of 8. Level 20 gives 8 + 4 + 80 = 92 and so 96; level
    // 15 gives exactly 72.
    std::size_t recordSize;
    void (*fill)(PatternStores&);  // puts two different records in the store
    friend void PrintTo(const StoreFile& x, std::ostream* out) { *out << x.name; }
};

template <int N>
void Fill(PatternStore<N>& store) {
    store = {Pattern<N>({1, 2}), Pattern<N>({2, 1})};
}

class SignalFileNames : public ::testing::TestWithParam<StoreFile> {};

TEST_P(SignalFileNames, EachStoreHasItsFileInTheInstrumentFolder) {
    testing::StorageFixture f;
    GetParam().fill(f.stores);
    SaveSignals(f.files, f.stores, f.settings);

    const std::string expected = std::string("signals/EURUSD/") + GetParam().name;
    // The whole set of files is compared, so a file made for one of the stores left empty would
    // fail the test too.
    EXPECT_EQ(testing::FilesBelow(f.dir.path()), std::set<std::string>{expected});
    EXPECT_EQ(std::filesystem::file_size(f.dir / expected), 2 * GetParam().recordSize);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SignalFileNames,
    ::testing::Values(
        StoreFile{"Signal_By_10_s3p20.sig", 56, [](PatternStores& s) { Fill(s.m_buyStore10); }},
        StoreFile{"Signal_By_15_s3p20.sig", 72, [](PatternStores& s) { Fill(s.m_buyStore15); }},
        StoreFile{"Signal_By_20_s3p20.sig", 96, [](PatternStores& s) { Fill(s.m_buyStore20); }},
        StoreFile{"Signal_By_25_s3p20.sig", 112, [](PatternStores& s) { Fill(s.m_buyStore25); }},
        StoreFile{"Signal_Sell_10_s3p20.sig", 56, [](PatternStores& s) { Fill(s.m_sellStore10); }},
        StoreFile{"Signal_Sell_15_s3p20.sig", 72, [](PatternStores& s) { Fill(s.m_sellStore15); }},
        StoreFile{"Signal_Sell_20_s3p20.sig", 96, [](PatternStores& s) { Fill(s.m_sellStore20); }},
        StoreFile{"Signal_Sell_25_s3p20.sig", 112,
                  [](PatternStores& s) { Fill(s.m_sellStore25); }}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so the name is cut
        // before the dot of ".sig".
        const std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

TEST(SignalFiles, RecordIsWrittenByteByByte) {
    testing::StorageFixture f;
    PatternRecord<10> record = Pattern<10>({2, 1, 0, 1, 2, 1, 1, 2, 2, 1}, 7);
    record.reserved = {1, 2, 3, 4, 5, 6, 7, 8};
    f.stores.m_buyStore10 = {record};
    SaveSignals(f.files, f.stores, f.settings);

    const std::string bytes = FileText(f.SignalPath("Signal_By_10_s3p20.sig"));
    ASSERT_EQ(bytes.size(), 56u);
    // The length is passed because the text holds zero bytes, and a plain literal would end at the
    // first one. Numbers are little-endian: count 7 is the bytes 7 0 0 0. The last four zeros fill
    // the record from 52 to 56 bytes.
    const std::string expected{
        "\1\2\3\4\5\6\7\x8"
        "\7\0\0\0"
        "\2\0\0\0\1\0\0\0\0\0\0\0\1\0\0\0\2\0\0\0"
        "\1\0\0\0\1\0\0\0\2\0\0\0\2\0\0\0\1\0\0\0"
        "\0\0\0\0",
        56};
    EXPECT_EQ(bytes, expected);
}

TEST(SignalFiles, SaveLeavesTheFileOfAnEmptyStoreUntouched) {
    testing::StorageFixture f;
    const std::string old = f.dir.Write("signals/EURUSD/Signal_Sell_15_s3p20.sig", "old records");
    f.stores.m_buyStore10 = {Pattern<10>({1})};
    SaveSignals(f.files, f.stores, f.settings);
    EXPECT_EQ(FileText(old), "old records");
}

TEST(SignalFiles, SixtyByteLevelTenFileIsOneRecord) {
    testing::StorageFixture f;
    // 56 bytes of record and 4 of "tail" make 60. That is one whole record; the 4 bytes left over
    // neither fail the load nor add a record.
    f.dir.Write("signals/EURUSD/Signal_By_10_s3p20.sig",
                Bytes(std::vector{Pattern<10>({2, 2, 1}, 4)}) + "tail");
    LoadSignals(f.files, f.stores, f.settings);
    ASSERT_EQ(f.stores.m_buyStore10.size(), 1u);
    EXPECT_EQ(f.stores.m_buyStore10[0].repeatCount, 4);
    EXPECT_EQ(f.stores.m_buyStore10[0].pattern[2], 1);
}

TEST(SignalFiles, EqualRecordsOfAFileLoadAsOne) {
    testing::StorageFixture f;
    f.dir.Write("signals/EURUSD/Signal_Sell_25_s3p20.sig",
                Bytes(std::vector{Pattern<25>({1, 2}), Pattern<25>({1, 2})}));
    LoadSignals(f.files, f.stores, f.settings);
    ASSERT_EQ(f.stores.m_sellStore25.size(), 1u);
    // Both records carry count 0, so absorbing the second one gives 0 + 0 + 1 = 1.
    EXPECT_EQ(f.stores.m_sellStore25[0].repeatCount, 1);
}

TEST(SignalFiles, LoadingTwiceRaisesCountsButAddsNoRecords) {
    testing::StorageFixture f;
    f.dir.Write("signals/EURUSD/Signal_By_20_s3p20.sig",
                Bytes(std::vector{Pattern<20>({1}, 0), Pattern<20>({2}, 5)}));
    LoadSignals(f.files, f.stores, f.settings);
    // The first load adds both records as they are. In this one each meets itself: 0 + 0 + 1 = 1
    // and 5 + 5 + 1 = 11.
    LoadSignals(f.files, f.stores, f.settings);
    ASSERT_EQ(f.stores.m_buyStore20.size(), 2u);
    EXPECT_EQ(f.stores.m_buyStore20[0].repeatCount, 1);
    EXPECT_EQ(f.stores.m_buyStore20[1].repeatCount, 11);
}

TEST(SignalFiles, LoadKeepsWhatTheStoresHoldAndReadsOnlyTheSettingsInForce) {
    testing::StorageFixture f;
    f.stores.m_buyStore10 = {Pattern<10>({2})};
    f.dir.Write("signals/EURUSD/Signal_By_10_s3p20.sig",
                Bytes(std::vector{Pattern<10>({1}), Pattern<10>({2}, 2)}));
    // The file of another sensitivity lies beside the right one. Were it read as well, its pattern
    // would be a third record and the size check would fail.
    f.dir.Write("signals/EURUSD/Signal_By_10_s4p20.sig", Bytes(std::vector{Pattern<10>({0})}));
    LoadSignals(f.files, f.stores, f.settings);
    // The held record keeps its place in front although its match comes second in the file; the
    // pattern not yet held is appended behind it.
    ASSERT_EQ(f.stores.m_buyStore10.size(), 2u);
    EXPECT_EQ(f.stores.m_buyStore10[0].repeatCount, 3);  // absorbed the file's count + 1
    EXPECT_EQ(f.stores.m_buyStore10[1].pattern[0], 1);
}

TEST(SignalFiles, SavedStoresLoadBackEqual) {
    testing::StorageFixture f;
    f.stores.m_sellStore20 = {Pattern<20>({1, 1, 2}, 3), Pattern<20>({2, 2, 1}, 0)};
    f.stores.m_sellStore20[1].reserved[5] = 9;  // carried through unchanged
    SaveSignals(f.files, f.stores, f.settings);

    // Empty stores are needed here: loading into f.stores would merge each record with itself and
    // turn the count 3 into 3 + 3 + 1 = 7.
    PatternStores loaded;
    SignalFiles other{f.files.m_signalFolder};
    LoadSignals(other, loaded, f.settings);
    ASSERT_EQ(loaded.m_sellStore20.size(), 2u);
    EXPECT_EQ(loaded.m_sellStore20[0].repeatCount, 3);
    EXPECT_EQ(loaded.m_sellStore20[1].pattern, f.stores.m_sellStore20[1].pattern);
    EXPECT_EQ(loaded.m_sellStore20[1].reserved[5], 9);
}

TEST(SignalFiles, EveryLoadClearsTheFirstLoadFlag) {
    testing::StorageFixture f;
    // No file was saved for sensitivity 7, so the flag has to fall even when a load finds nothing
    // to read.
    f.settings.sensitivity = 7;
    LoadSignals(f.files, f.stores, f.settings);
    EXPECT_FALSE(f.files.m_firstLoadPending);
}

// Without a signal folder nothing is written anywhere, not even beside the
// program or in the root folder.
TEST(SignalFiles, WithoutSignalFolderNothingIsReadOrWritten) {
    testing::StorageFixture f;
    f.files.m_signalFolder.clear();
    // With an empty store the save would have nothing to write, and the test would pass without
    // proving anything.
    f.stores.m_buyStore10 = {Pattern<10>({1})};
    SaveSignals(f.files, f.stores, f.settings);
    LoadSignals(f.files, f.stores, f.settings);
    EXPECT_TRUE(testing::FilesBelow(f.dir.path()).empty());
    EXPECT_EQ(f.stores.m_buyStore10.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(SignalFilePath("", "Signal_By_10", "_s3p20")));
}

TEST(SignalFiles, SaveRecreatesAFolderRemovedDuringTheRun) {
    testing::StorageFixture f;
    // Both folder levels, signals and EURUSD, are gone now, so the save has to create the two of
    // them before its file.
    std::filesystem::remove_all(f.dir / "signals");
    f.stores.m_buyStore25 = {Pattern<25>({1})};
    SaveSignals(f.files, f.stores, f.settings);
    EXPECT_EQ(testing::FilesBelow(f.dir.path()),
              std::set<std::string>{"signals/EURUSD/Signal_By_25_s3p20.sig"});
}

}  // namespace
}  // namespace quillmark
