/*
 * Takes ConfigureStartup through confirmed, cancelled and unattended starts. The fixture stores a
 * settings file for EURUSD, and Configure passes in callbacks that load the signals, answer for
 * the settings dialog and count timer starts. The tests then compare the record the dialog was
 * given with the settings, stores and engine state left behind.
 */
#include "session/startup_configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/settings_file.h"
#include "storage/signal_files.h"
#include "storage/storage_fixture.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::Pattern;

// The leading colons are needed: inside this namespace, plain "testing" means the project's own
// helpers, not GoogleTest.
class ConfigureStartupTest : public testing::EngineFixture, public ::testing::Test {
protected:
    // The stored symbol and path differ on purpose from the engine's, so a test can tell which of
    // the two reached the dialog. The numbers 3, 20 and 9 can only come from the file.
    ConfigureStartupTest() {
        engine.SetSymbol("EURUSD");
        engine.SetDataPath("/quotes/EURUSD.dat");
        state.m_instrumentKind = 0;
        ChartSettings stored;
        SetFieldText(stored.symbol, "OLD");
        SetFieldText(stored.dataPath, "/old/EURUSD.dat");
        stored.sensitivity = 3;
        stored.profitLevel = 20;
        stored.alarmLevel = 9;
        SaveSettingsFile(dir / "EURUSD_st.zel", stored);
    }

    // The argument is the user's answer to the dialog. The folder is set only inside the load
    // callback, so an empty m_signalFolder afterwards shows that loading never ran.
    bool Configure(bool confirm) {
        return ConfigureStartup(
            engine,
            {settings, SignalsRootOf(state.m_startDir),
             [&](const std::string& folder) {
                 files.m_signalFolder = folder;
                 LoadSignals(files, stores, settings);
             },
             useSavedSettings},
            [&] {
                shown = settings;
                return confirm;
            },
            [&] { ++timerStarts; });
    }

    SignalFiles files;
    // The copy in "shown" is taken when the dialog is asked for; if it is skipped, the record
    // stays empty with sensitivity 0.
    ChartSettings settings, shown;
    bool useSavedSettings = false;
    int timerStarts = 0;
};

TEST_F(ConfigureStartupTest, ConfirmedLoadsSignalsAppliesTheStepAndStartsTheTimer) {
    // The name carries s3p20 from the stored settings, so the file is found only if those are read
    // before the signals are loaded.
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
    // A loadable file is present, so the empty store below proves that loading was skipped, not
    // that there was nothing to load.
    dir.Write("signals/EURUSD/Signal_By_25_s3p20.sig", Bytes(std::vector{Pattern<25>({1})}));
    EXPECT_FALSE(Configure(false));
    EXPECT_EQ(timerStarts, 0);
    EXPECT_TRUE(files.m_signalFolder.empty());
    EXPECT_TRUE(stores.m_buyStore25.empty());
    EXPECT_TRUE(files.m_firstLoadPending);
    EXPECT_EQ(state.m_boxSize, 0.0003);
}

// An unattended start takes a saved settings file as the dialog's OK; an
// instrument without one still asks.
TEST_F(ConfigureStartupTest, SavedSettingsStandForTheDialogOnlyWhenTheFileExists) {
    useSavedSettings = true;
    EXPECT_TRUE(Configure(false));    // the dialog would have cancelled
    EXPECT_EQ(shown.sensitivity, 0);  // and was not shown
    EXPECT_EQ(settings.sensitivity, 3);
    EXPECT_EQ(timerStarts, 1);

    std::filesystem::remove(dir / "EURUSD_st.zel");
    EXPECT_FALSE(Configure(false));
    // Still 1 from the first call; the cancelled second call added nothing.
    EXPECT_EQ(timerStarts, 1);
}

TEST_F(ConfigureStartupTest, FirstStartForAnInstrumentShowsAnEmptyRecordWithItsPath) {
    std::filesystem::remove(dir / "EURUSD_st.zel");
    settings.sensitivity = 12;  // whatever the window held before
    EXPECT_FALSE(Configure(false));
    EXPECT_EQ(shown.sensitivity, 0);
    EXPECT_EQ(FieldText(shown.dataPath), "/quotes/EURUSD.dat");
}

TEST_F(ConfigureStartupTest, OverlongSymbolAndPathAreCutToTheirFields) {
    engine.SetSymbol(std::string(30, 'S'));
    engine.SetDataPath("/" + std::string(2000, 'p'));
    // The answer does not matter here, as the record is filled before the dialog is asked: 30
    // characters arrive as 19, and 2001 as 1023.
    Configure(false);
    EXPECT_EQ(FieldText(shown.symbol), std::string(19, 'S'));
    EXPECT_EQ(FieldText(shown.dataPath).size(), 1023u);
}

}  // namespace
}  // namespace quillmark
