/*
 * Checks the settings file of a symbol and what its values do once loaded. Saving and loading go
 * through a path built from the start directory and the symbol, defaults fill in unusable values,
 * and ApplySettings passes the result to the engine.
 */
#include "storage/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/signal_files.h"
#include "storage_fixture.h"

namespace quillmark {
namespace {

TEST(SettingsFile, IsNamedAfterTheSymbolInTheStartDirectory) {
    testing::EngineFixture f;
    EXPECT_EQ(SettingsFilePath(f.engine.State().m_startDir, "EURUSD"), f.dir / "EURUSD_st.zel");

    ChartSettings settings;
    settings.sensitivity = 3;
    settings.profitLevel = 20;
    ASSERT_TRUE(SaveSettings(f.engine.State().m_startDir, "EURUSD", settings));
    // The symbol was never set above; SaveSettings writes it into the caller's record, which is
    // therefore changed by a save.
    EXPECT_EQ(FieldText(settings.symbol), "EURUSD");
    const auto bytes = ReadFileBytes(f.dir / "EURUSD_st.zel");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 1068u);
    EXPECT_EQ(LoadLE<std::int32_t>(bytes->data() + 20), 3);
    EXPECT_EQ(LoadLE<std::int32_t>(bytes->data() + 1064), 20);

    ChartSettings back;
    ASSERT_TRUE(LoadSettings(f.engine.State().m_startDir, "EURUSD", back));
    EXPECT_EQ(back.profitLevel, 20);
}

TEST(SettingsDefaults, ReplaceValuesOfZeroOrLessOnly) {
    ChartSettings settings;
    settings.alarmLevel = -5;
    settings.strengthDivisor = 4;
    // A negative time corrector is a valid value, so the defaults must leave it alone.
    settings.timeCorrector = -3;
    ApplySettingsDefaults(settings);
    EXPECT_EQ(settings.sensitivity, 1);
    EXPECT_EQ(settings.alarmLevel, 1);
    EXPECT_EQ(settings.strengthDivisor, 4);
    EXPECT_EQ(settings.profitLevel, 20);
    EXPECT_EQ(settings.timeCorrector, -3);
}

TEST(SettingsDefaults, DivisorOfZeroCountsAsOne) {
    ChartSettings settings;
    EXPECT_EQ(EffectiveStrengthDivisor(settings), 1);
    settings.strengthDivisor = 8;
    EXPECT_EQ(EffectiveStrengthDivisor(settings), 8);
}

TEST(ApplySettings, TakesSensitivityAndProfitLevelOfTheSettings) {
    testing::EngineFixture f;
    ChartSettings settings;
    settings.sensitivity = 49;
    settings.profitLevel = 30;
    ApplySettings(f.engine, settings);  // kind still unset: nothing
    // Exact comparison fits here, as the values must be untouched.
    EXPECT_EQ(f.state.m_boxSize, 0.0003);
    EXPECT_EQ(f.state.m_profitDistance, 0.002);

    f.state.m_instrumentKind = 0;
    ApplySettings(f.engine, settings);
    // 49 * 0.0001 gives the box size and 30 * 0.0001 the profit distance, while m_sensitivity ends
    // one below the setting, at 48.
    EXPECT_DOUBLE_EQ(f.state.m_boxSize, 0.0049);
    EXPECT_DOUBLE_EQ(f.state.m_profitDistance, 0.003);
    EXPECT_EQ(f.state.m_sensitivity, 48);
}

}  // namespace
}  // namespace quillmark
