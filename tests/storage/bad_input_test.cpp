// Every reader of the program's files fed files that other programs or a
// crash could have left: empty, cut short, far too long, or garbage.
#include <gtest/gtest.h>

#include <random>

#include "storage/history_files.h"
#include "storage/signal_files.h"
#include "storage_fixture.h"

namespace quillmark {
namespace {

struct BadFile {
    const char* name;
    std::size_t size;
    bool random;  // random bytes, else all 0xff
    // GoogleTest finds this overload by argument lookup and prints the case's name instead of the
    // bytes of the struct.
    friend void PrintTo(const BadFile& x, std::ostream* out) { *out << x.name; }
};

std::string Content(const BadFile& file) {
    // Seeded with the size, so a case has the same bytes in each run and a failure can be
    // repeated.
    std::mt19937 generator(static_cast<unsigned>(file.size));
    std::string bytes(file.size, '\xff');
    if (file.random)
        for (char& c : bytes) c = static_cast<char>(generator());
    return bytes;
}

class BadInput : public testing::StorageFixture, public ::testing::TestWithParam<BadFile> {
protected:
    std::string content = Content(GetParam());
    // Whole records in the content; the division drops a cut tail. 55 bytes hold two records of
    // 24, and 23 bytes hold none.
    std::size_t Whole(std::size_t recordSize) const { return content.size() / recordSize; }
};

TEST_P(BadInput, SignalFilesAndLegacyFilesLoadTheirWholeRecords) {
    for (const char* base :
         {"Signal_By_10", "Signal_By_15", "Signal_By_20", "Signal_By_25", "Signal_Sell_10",
          "Signal_Sell_15", "Signal_Sell_20", "Signal_Sell_25"}) {
        dir.Write("signals/EURUSD/" + std::string(base) + ".sig", content);
        dir.Write("signals/EURUSD/" + std::string(base) + "_s3p20.sig", content);
    }
    LoadSignals(files, stores, settings);

    const auto check = [&](const auto& store, std::size_t recordSize) {
        // Both files hold the same records, so the legacy ones absorb them all.
        EXPECT_EQ(store.empty(), Whole(recordSize) == 0);
        // At most, not exactly: equal records may be merged, as in the files filled with 0xff.
        EXPECT_LE(store.size(), Whole(recordSize));
    };
    // The record size is taken from the element type; sizeof does not evaluate s[0], so an empty
    // store is no problem.
    ForEachStore(stores, [&](const auto&, const auto& s) { check(s, sizeof(s[0])); });
    EXPECT_FALSE(std::filesystem::exists(SignalPath("Signal_Sell_25.sig")));
}

TEST_P(BadInput, HistoryFilesLoadTheirWholeRecords) {
    // Starts with one point, so a file without a whole point must be seen to clear it.
    state.m_points = {ChartPoint{}};
    dir.Write(kColumnCompanion, content);
    dir.Write(kGridCompanion, content);
    std::size_t steps = 0;
    const bool opened = OpenHistory(engine, dir.Write("a.his", content), [&] { ++steps; });

    // Opening succeeds from 75 records of 16 bytes, that is 1200 bytes, but the points are
    // replaced either way. The 1067-byte file is refused and still leaves 44 points.
    EXPECT_EQ(opened, Whole(16) >= 75);
    EXPECT_EQ(state.m_points.size(), Whole(24));
    // A step is counted for each point after the first 40: 3001 bytes give 125 points and 85
    // steps. The comparison keeps the unsigned subtraction from wrapping.
    EXPECT_EQ(steps, Whole(24) > 40 ? Whole(24) - 40 : 0);
    EXPECT_EQ(state.m_column.size(), Whole(24));
    EXPECT_EQ(state.m_grid.size(), Whole(16));
}

TEST_P(BadInput, SettingsFileReadsItsFirstBytesAndZeroForTheRest) {
    ChartSettings settings;
    ASSERT_TRUE(LoadSettingsFile(dir.Write("EURUSD_st.zel", content), settings));
    // At most 1068 bytes count: a longer file is cut there, and the 1067-byte one gets a single
    // zero at its end.
    std::vector<std::uint8_t> expected(
        content.begin(), content.begin() + std::min<std::size_t>(content.size(), 1068));
    expected.resize(1068, 0);
    std::vector<std::uint8_t> actual(1068);
    // Encoded back to bytes, so that each field is compared without being named.
    RecordCodec<ChartSettings>::Encode(settings, actual.data());
    EXPECT_EQ(actual, expected);
}

// Sizes lie just beside record limits: 23 is one short of a 24-byte point, 1067 one short of the
// settings. The oversized files leave a cut record at the end too.
INSTANTIATE_TEST_SUITE_P(Files, BadInput,
                         ::testing::Values(BadFile{"Empty", 0, false}, BadFile{"OneByte", 1, true},
                                           BadFile{"ShortOfAPoint", 23, false},
                                           BadFile{"ShortOfAPattern", 55, true},
                                           BadFile{"ShortOfSettings", 1067, true},
                                           BadFile{"Garbage", 3001, true},
                                           BadFile{"Oversized", (1 << 18) + 5, true},
                                           BadFile{"OversizedEqualRecords", (1 << 18) + 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmark
