/*
 * Follows the chart settings from their file to a running engine. The first tests take the steps
 * singly: saving and loading the record, filling in defaults, and applying the values to the
 * engine state. The ConfigureStartup tests then run them together: the stored record is read,
 * symbol and data path are replaced by those the engine uses, and the confirm callback sees the
 * result. Only when it returns true are signals loaded, the step applied and the timer started.
 */
#include "storage/startup_configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/signal_files.h"
#include "storage_fixture.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::Pattern;

TEST(SettingsFile, IsNamedAfterTheSymbolInTheStartDirectory) {
    testing::EngineFixture f;
    EXPECT_EQ(SettingsFilePath(f.engine.State().m_startDir, "EURUSD"), f.dir / "EURUSD_st.zel");

    ChartSettings settings;
    settings.sensitivity = 3;
    settings.profitLevel = 20;
    ASSERT_TRUE(SaveSettings(f.engine.State().m_startDir, "EURUSD", settings));
    // The test never sets the symbol: SaveSettings writes it into the caller's record, which is
    // therefore not left unchanged.
    EXPECT_EQ(FieldText(settings.symbol), "EURUSD");
    const auto bytes = ReadFileBytes(f.dir / "EURUSD_st.zel");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 1068u);
    // The offsets fix the file layout: sensitivity follows the first 20 bytes, and the profit
    // level fills the last four, 1064 + 4 = 1068.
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
    // The time corrector may be negative, so it is exempt from the rule that replaces values of
    // zero or less.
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
    // The record is used without ApplySettingsDefaults, so the function itself has to keep a zero
    // from being used as a divisor.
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
    EXPECT_EQ(f.state.m_boxSize, 0.0003);
    EXPECT_EQ(f.state.m_profitDistance, 0.002);

    f.state.m_instrumentKind = 0;
    ApplySettings(f.engine, settings);
    // For kind 0 a level counts steps of 0.0001: 49 gives 0.0049 and 30 gives 0.003.
    EXPECT_DOUBLE_EQ(f.state.m_boxSize, 0.0049);
    EXPECT_DOUBLE_EQ(f.state.m_profitDistance, 0.003);
    EXPECT_EQ(f.state.m_sensitivity, 48);
}

// Starts with a settings file whose symbol and data path differ from the engine's, so that a test
// can tell which of the two was used.
class ConfigureStartupTest : public testing::EngineFixture, public ::testing::Test {
protected:
    ConfigureStartupTest() {
        engine.SetSymbol("EURUSD");
        engine.SetDataPath("/quotes/EURUSD.dat");
        // Without a kind, ApplySettings changes nothing and the confirmed start could not be
        // checked.
        state.m_instrumentKind = 0;
        ChartSettings stored;
        SetFieldText(stored.symbol, "OLD");
        SetFieldText(stored.dataPath, "/old/EURUSD.dat");
        stored.sensitivity = 3;
        stored.profitLevel = 20;
        stored.alarmLevel = 9;
        // Written by path, because SaveSettings would put its own symbol argument in place of
        // "OLD".
        SaveSettingsFile(dir / "EURUSD_st.zel", stored);
    }

    bool Configure(bool confirm) {
        return ConfigureStartup(
            engine, {stores, files, settings, SignalsRootOf(state.m_startDir)},
            [&] {
                // Copies the record at the moment of the question, so later changes to the
                // settings do not blur what was shown.
                shown = settings;
                return confirm;
            },
            [&] { ++timerStarts; });
    }

    SignalFiles files;
    ChartSettings settings, shown;
    // A count instead of a flag, so that a second start would be noticed.
    int timerStarts = 0;
};

TEST_F(ConfigureStartupTest, ConfirmedLoadsSignalsAppliesTheStepAndStartsTheTimer) {
    // The name carries the stored levels 3 and 20, so the file is found only if the settings were
    // read before the signals.
    dir.Write("signals/EURUSD/Signal_By_25_s3p20.sig", Bytes(std::vector{Pattern<25>({1})}));
    EXPECT_TRUE(Configure(true));

    EXPECT_EQ(shown.alarmLevel, 9);
    EXPECT_EQ(FieldText(shown.symbol), "EURUSD");  // the price file in use wins
    EXPECT_EQ(FieldText(shown.dataPath), "/quotes/EURUSD.dat");
    EXPECT_EQ(files.m_signalFolder, dir / "signals/EURUSD");
    EXPECT_EQ(stores.m_buyStore25.size(), 1u);
    EXPECT_FALSE(files.m_firstLoadPending);
    EXPECT_DOUBLE_EQ(state.m_boxSize, 0.0003);
    EXPECT_EQ(state.m_sensitivity, 3);
    EXPECT_EQ(timerStarts, 1);
}

// Without a "signals" folder the patterns would otherwise be lost at exit.
TEST_F(ConfigureStartupTest, CreatesTheSignalFolderWhenMissing) {
    ASSERT_TRUE(Configure(true));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "signals/EURUSD"));

    stores.m_sellStore10 = {Pattern<10>({2})};
    SaveSignals(files, stores, settings);
    EXPECT_TRUE(std::filesystem::exists(dir / "signals/EURUSD/Signal_Sell_10_s3p20.sig"));
}

TEST_F(ConfigureStartupTest, CancelledLoadsAndStartsNothing) {
    // A file that a confirmed start would load, so the empty store below shows that cancelling
    // came before any reading.
    dir.Write("signals/EURUSD/Signal_By_25_s3p20.sig", Bytes(std::vector{Pattern<25>({1})}));
    EXPECT_FALSE(Configure(false));
    EXPECT_EQ(timerStarts, 0);
    EXPECT_TRUE(files.m_signalFolder.empty());
    EXPECT_TRUE(stores.m_buyStore25.empty());
    EXPECT_TRUE(files.m_firstLoadPending);
    EXPECT_EQ(state.m_boxSize, 0.0003);
}

TEST_F(ConfigureStartupTest, FirstStartForAnInstrumentShowsAnEmptyRecordWithItsPath) {
    std::filesystem::remove(dir / "EURUSD_st.zel");
    settings.sensitivity = 12;  // whatever the window held before
    EXPECT_FALSE(Configure(false));
    // Zero and not 1: the old value 12 is cleared, and the defaults are not yet filled in when the
    // callback runs.
    EXPECT_EQ(shown.sensitivity, 0);
    EXPECT_EQ(FieldText(shown.dataPath), "/quotes/EURUSD.dat");
}

TEST_F(ConfigureStartupTest, OverlongSymbolAndPathAreCutToTheirFields) {
    engine.SetSymbol(std::string(30, 'S'));
    engine.SetDataPath("/" + std::string(2000, 'p'));
    Configure(false);
    // 19 of 30 characters of the symbol remain, and 1023 of the 2001 in the path; the excess is
    // dropped without an error.
    EXPECT_EQ(FieldText(shown.symbol), std::string(19, 'S'));
    EXPECT_EQ(FieldText(shown.dataPath).size(), 1023u);
}

}  // namespace
}  // namespace quillmark
