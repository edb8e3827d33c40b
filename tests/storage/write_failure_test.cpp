// A write that fails part-way, as on a full disk, leaves every file of ours
// as it was and no temporary file behind.
#include <gtest/gtest.h>

#include <functional>

#include "storage/history_files.h"
#include "storage/settings_file.h"
#include "storage/signal_export.h"
#include "storage/signal_files.h"
#include "storage_fixture.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::Pattern;

struct Writer {
    const char* name;
    std::vector<const char*> files;  // each holds `old` before the write
    std::function<void(testing::StorageFixture&)> write;
    // Migration replaces this with a whole record, because it has to read the old file before it
    // can write a new one.
    std::string old = "old";
    friend void PrintTo(const Writer& x, std::ostream* out) { *out << x.name; }
};

// Being a StorageFixture itself, the test can hand *this to a Writer, which knows nothing of the
// test class.
class FailingWrite : public testing::StorageFixture, public ::testing::TestWithParam<Writer> {};

TEST_P(FailingWrite, LeavesTheOldFiles) {
    for (const char* file : GetParam().files) dir.Write(file, GetParam().old);
    // These two stores belong to the two files that the Signals case lists. Stores left empty are
    // not written, so they need no entry there.
    stores.m_buyStore10 = {Pattern<10>({1})};
    stores.m_sellStore25 = {Pattern<25>({2})};
    state.m_points = {ChartPoint{}, ChartPoint{}};
    state.m_column = {ChartPoint{}};
    state.m_grid = {GridRow{}, GridRow{}};
    engine.SetDataPath(dir / "EURUSD.dat");
    // Taken once the old files exist, so that any later extra name, be it a temporary file or a
    // half-made migrated file, shows as a difference.
    const auto before = testing::FilesBelow(dir.path());
    {
        // A level 10 record alone takes 56 bytes, so its write breaks off at 4. The old files were
        // written before the limit, and the block lifts it again before the checks. If it cannot
        // be set the test stops here, since the writes would then succeed.
        testing::FileSizeLimit limit(4);
        ASSERT_TRUE(limit.active());
        GetParam().write(*this);
    }
    for (const char* file : GetParam().files)
        EXPECT_EQ(testing::FileText(dir / file), GetParam().old);
    EXPECT_EQ(testing::FilesBelow(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, FailingWrite,
    ::testing::Values(
        Writer{"Signals",
               {"signals/EURUSD/Signal_By_10_s3p20.sig", "signals/EURUSD/Signal_Sell_25_s3p20.sig"},
               [](auto& f) { SaveSignals(f.files, f.stores, f.settings); }},
        Writer{"History",
               {"a.his", kColumnCompanion, kGridCompanion},
               [](auto& f) { EXPECT_FALSE(SaveHistory(f.engine.State(), f.dir / "a.his")); }},
        Writer{"Settings",
               {"EURUSD_st.zel"},
               [](auto& f) { SaveSettings(f.engine.State().m_startDir, "EURUSD", f.settings); }},
        Writer{"Export",
               {"tse.dat"},
               [](auto& f) {
                   const std::tm time{};
                   SignalExport exporter;
                   exporter.Write(f.engine.State().m_dataPath, 5, 0, &time);
               }},
        // The legacy file stays until its records are safely in the new file.
        Writer{"Migration",
               {"signals/EURUSD/Signal_By_10.sig"},
               [](auto& f) { MigrateLegacySignalFiles(f.files.m_signalFolder); },
               Bytes(std::vector{Pattern<10>({1})})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmark
