/*
 * Checks how a settings record passes between memory and its file. Sample fills the fields, the
 * saved bytes are then read at fixed offsets, and a load brings the values back. The other tests
 * load missing, short and long files, and put texts into fields too small for them.
 */
#include "storage/chart_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

ChartSettings Sample() {
    ChartSettings s;
    SetFieldText(s.symbol, "EURUSD");
    s.sensitivity = 3;
    s.alarmLevel = 40;
    s.strengthDivisor = 2;
    s.showPrice = 1;
    SetFieldText(s.dataPath, "/data/EURUSD.dat");
    s.timeCorrector = -3;
    s.profitLevel = 20;
    return s;
}

TEST(ChartSettings, FileHoldsTheRecordAtItsOffsets) {
    testing::TempDir dir;
    const std::string path = dir / SettingsFileName("EURUSD");
    EXPECT_EQ(std::filesystem::path(path).filename(), "EURUSD_st.zel");
    ASSERT_TRUE(SaveSettingsFile(path, Sample()));

    const auto bytes = ReadFileBytes(path);
    // The symbol takes bytes 0 to 19, so the first number sits at 20. The path field of 1024 bytes
    // runs from 34 to 1057, and two bytes follow it before the number at 1060.
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 1068u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->data())), "EURUSD");
    EXPECT_EQ((*bytes)[20], 3);
    EXPECT_EQ((*bytes)[24], 40);
    EXPECT_EQ((*bytes)[28], 2);
    EXPECT_EQ((*bytes)[32], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->data() + 34)), "/data/EURUSD.dat");
    EXPECT_EQ(LoadLE<std::int32_t>(bytes->data() + 1060), -3);
    EXPECT_EQ((*bytes)[1064], 20);

    ChartSettings back;
    ASSERT_TRUE(LoadSettingsFile(path, back));
    EXPECT_EQ(FieldText(back.symbol), "EURUSD");
    EXPECT_EQ(back.timeCorrector, -3);
    EXPECT_EQ(back.profitLevel, 20);
}

TEST(ChartSettings, MissingFileReadsAsZero) {
    testing::TempDir dir;
    // The record starts filled, so the zeros below show that a failed load clears it.
    ChartSettings s = Sample();
    EXPECT_FALSE(LoadSettingsFile(dir / "none_st.zel", s));
    EXPECT_EQ(s.sensitivity, 0);
    EXPECT_EQ(FieldText(s.dataPath), "");
}

TEST(ChartSettings, ShortFileLeavesTheTailZeroAndLongFileIsCut) {
    testing::TempDir dir;
    // 24 bytes cover the symbol and the sensitivity, whose lowest byte comes first at 20.
    std::string content(24, '\0');
    content[20] = 7;
    ChartSettings s;
    ASSERT_TRUE(LoadSettingsFile(dir.Write("short_st.zel", content), s));
    EXPECT_EQ(s.sensitivity, 7);
    EXPECT_EQ(s.profitLevel, 0);

    ASSERT_TRUE(LoadSettingsFile(dir.Write("long_st.zel", std::string(5000, '\x01')), s));
    EXPECT_EQ(s.profitLevel, 0x01010101);
    EXPECT_EQ(FieldText(s.symbol).size(), 20u);  // no terminator: taken whole
}

TEST(ChartSettings, OverlongTextsAreCutToTheirField) {
    ChartSettings s;
    SetFieldText(s.symbol, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // A field of 20 bytes keeps 19 characters and a terminator.
    EXPECT_EQ(FieldText(s.symbol), "ABCDEFGHIJKLMNOPQRS");
    SetFieldText(s.dataPath, std::string(3000, 'p'));
    EXPECT_EQ(FieldText(s.dataPath).size(), 1023u);
}

}  // namespace
}  // namespace quillmark
