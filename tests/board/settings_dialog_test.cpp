// The settings dialog and the settings file of the signal window.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QtTest>
#include <filesystem>

#include "board/settings_dialog.h"
#include "board/signal_board_window.h"
#include "board/sound_player.h"
#include "edit_settings.h"
#include "engine/instrument.h"
#include "fake_view.h"
#include "storage/chart_settings.h"

using namespace quillmark;
using namespace quillmark::testing;

// Drives the settings dialog against a real window and engine, and checks what reaches the
// window's record, the engine state and the settings file. A fresh view and window are built for
// each test; the view answers the window's settingsChosen signal by applying the record to its
// engine, so an accepted dialog can be followed from its spin boxes into the engine. Tests seed
// the record through EditSettings before constructing the dialog, because its controls are filled
// at construction. Saved files land in the view's own directory and are named by the window's
// symbol followed by _st.zel.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private:
    // The window's connections call into this object, so it has to outlive the window; declared
    // first, it is also destroyed last.
    std::unique_ptr<FakeView> view;
    std::unique_ptr<SignalBoardWindow> window;

    // findChild matches both object name and type and returns null when there is no such child, so
    // the names passed here must be the ones the dialog sets.
    static QSpinBox* Spin(QDialog& dialog, const QString& name) {
        return dialog.findChild<QSpinBox*>(name);
    }
    template <typename T>
    static T* Control(QDialog& dialog, const QString& name) {
        return dialog.findChild<T*>(name);
    }
    // Sends key events to the spin's inner line edit, because setValue would clamp at once and
    // hide what happens to typed text. With an empty text no key is sent and the edit stays empty.
    static void Type(QSpinBox* spin, const QString& text) {
        auto* edit = spin->findChild<QLineEdit*>();
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }
    // qFail marks the running test as failed but does not leave it, so after a missing file the
    // caller still gets a record and goes on. QVERIFY would not compile here, since it returns
    // without a value.
    ChartSettings SavedFile(const std::string& name) {
        ChartSettings saved;
        if (!LoadSettingsFile(view->dir / name, saved))
            QTest::qFail("no settings file", __FILE__, __LINE__);
        return saved;
    }

private Q_SLOTS:
    void initTestCase() {
        // Each window plays a start sound when it is created; this sink swallows it for the whole
        // run.
        SoundPlayer::Instance().SetSinkForTests([](const QString&, bool) {});
    }
    void init() {
        view = std::make_unique<FakeView>();
        window = std::make_unique<SignalBoardWindow>();
        view->Attach(*window);
        // The symbol becomes part of the file name, so settings saved by these tests go to
        // EURUSD_st.zel.
        window->m_symbol = "EURUSD";
    }
    void cleanup() {
        // The window goes first: its signals are connected to lambdas that use the view, and
        // destroying the window ends those connections.
        window.reset();
        view.reset();
    }

    // Constructing the dialog already writes defaults into the window's live record: sensitivity 0
    // becomes 1, profit level -5 becomes 20, and the alarm level and divisor, which are not set
    // here, end as 1. Rejecting the dialog neither takes these back nor writes a file.
    void defaultsStayEvenOnCancel() {
        testing::EditSettings(*window, [&](ChartSettings& s) { s.sensitivity = 0; });
        testing::EditSettings(*window, [&](ChartSettings& s) { s.profitLevel = -5; });
        testing::EditSettings(*window, [&](ChartSettings& s) { s.timeCorrector = -4; });
        SettingsDialog dialog(*window);
        QCOMPARE(Spin(dialog, "sensitivity")->value(), 1);
        QCOMPARE(Spin(dialog, "timeCorrector")->value(), -4);
        dialog.reject();
        const ChartSettings& s = window->Settings();
        QCOMPARE(s.sensitivity, 1);
        QCOMPARE(s.alarmLevel, 1);
        QCOMPARE(s.strengthDivisor, 1);
        QCOMPARE(s.profitLevel, 20);
        QCOMPARE(s.timeCorrector, -4);  // no default of its own
        QVERIFY(!std::filesystem::exists(view->dir / "EURUSD_st.zel"));
    }

    void showsTheRecord() {
        testing::EditSettings(
            *window, [&](ChartSettings& s) { SetFieldText(s.dataPath, "/data/EURUSD.dat"); });
        testing::EditSettings(*window, [&](ChartSettings& s) { s.showPrice = 1; });
        testing::EditSettings(*window, [&](ChartSettings& s) { s.alarmLevel = 250; });
        SettingsDialog dialog(*window);
        auto* path = Control<QLineEdit>(dialog, "dataPath");
        QCOMPARE(path->text(), QStringLiteral("/data/EURUSD.dat"));
        QVERIFY(path->isReadOnly());
        QVERIFY(Control<QCheckBox>(dialog, "showPrice")->isChecked());
        QCOMPARE(Spin(dialog, "alarmLevel")->value(), 250);
        QCOMPARE(Spin(dialog, "profitLevel")->minimum(), 10);
        QCOMPARE(Spin(dialog, "profitLevel")->maximum(), 5000);
        // The dialog is never shown here, so isVisible would be false for any control. isVisibleTo
        // asks whether the control would appear if the dialog did, which tells the hidden ones
        // apart.
        for (const char* hidden : {"signalExport", "browseButton", "setFontButton"}) {
            QVERIFY(!Control<QWidget>(dialog, hidden)->isVisibleTo(&dialog));
        }
    }

    // OK stores every value, applies the box values to the engine, then saves.
    void okReadsBackAppliesAndSaves() {
        // The price step must be known before the dialog is accepted, as the engine's distances
        // are multiples of it: sensitivity 3 gives a box of 0.0003 and profit level 40 a distance
        // of 0.004.
        view->engine.DetectInstrumentKind("1.3834");  // kind 0, price step 0.0001
        QCOMPARE(view->engine.State().m_instrumentKind, InstrumentKind(0));
        SettingsDialog dialog(*window);
        Spin(dialog, "sensitivity")->setValue(3);
        Spin(dialog, "alarmLevel")->setValue(7);
        Spin(dialog, "divisor")->setValue(2);
        Spin(dialog, "profitLevel")->setValue(40);
        Control<QCheckBox>(dialog, "showPrice")->setChecked(true);
        Control<QCheckBox>(dialog, "signalExport")->setChecked(true);  // hidden, never read back
        // Stepping down from 0 shows that the range goes below zero and that the keys work, which
        // setValue would not.
        for (int i = 0; i < 3; ++i) QTest::keyClick(Spin(dialog, "timeCorrector"), Qt::Key_Down);
        QCOMPARE(Spin(dialog, "timeCorrector")->text(), QStringLiteral("-3"));
        dialog.accept();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // QCOMPARE compares doubles with a small relative tolerance, so the products need not
        // agree to the last bit.
        QCOMPARE(view->engine.State().m_boxSize, 3 * 0.0001);
        QCOMPARE(view->engine.State().m_profitDistance, 40 * 0.0001);
        QCOMPARE(view->engine.State().m_sensitivity, 3);
        const ChartSettings saved = SavedFile("EURUSD_st.zel");
        QCOMPARE(FieldText(saved.symbol), std::string("EURUSD"));
        QCOMPARE(saved.sensitivity, 3);
        QCOMPARE(saved.alarmLevel, 7);
        QCOMPARE(saved.strengthDivisor, 2);
        QCOMPARE(saved.profitLevel, 40);
        QCOMPARE(saved.showPrice, std::uint8_t{1});
        QCOMPARE(saved.signalExport, std::uint8_t{0});
        QCOMPARE(saved.timeCorrector, -3);
        // Pins the length of the file: a change in how much is written fails here even if saving
        // and loading still agree with each other.
        QCOMPARE(std::filesystem::file_size(view->dir / "EURUSD_st.zel"), std::uintmax_t{1068});
    }

    // A typed value beyond a spin's range is brought to the nearest end; an
    // empty edit keeps the value it showed.
    // Enter presses the focused button; on Cancel that cancels and saves nothing.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "okButton" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancelButton" << int(QDialog::Rejected);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, result);
        SettingsDialog dialog(*window);
        dialog.show();
        // Focus and the key press need a window that is really up, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPushButton* focused = Control<QPushButton>(dialog, button);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(dialog.result(), result);
        // The expected result also decides about the file: it must exist after Accepted and must
        // not after Rejected.
        QCOMPARE(std::filesystem::exists(view->dir / "EURUSD_st.zel"), result == QDialog::Accepted);
    }

    // Each row holds the spin's name, the typed text and the value stored on OK. Sensitivity 60
    // ends at 50 and profit level 5 at 10; a number too long for an int still ends at the upper
    // limit, 1500. The time corrector runs from -23 to 23, and a lone minus sign gives 0.
    void typedValuesAreClamped_data() {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("sensitivity above") << "sensitivity"
                                           << "60" << 50;
        QTest::newRow("sensitivity 0") << "sensitivity"
                                       << "0" << 1;
        QTest::newRow("alarm level huge") << "alarmLevel"
                                          << "99999999999999999999999" << 1500;
        QTest::newRow("divisor above") << "divisor"
                                       << "33" << 32;
        QTest::newRow("profit below") << "profitLevel"
                                      << "5" << 10;
        // The 20 is the default the dialog put into the record at construction, and so the value
        // shown before the edit was emptied.
        QTest::newRow("profit empty") << "profitLevel"
                                      << "" << 20;
        QTest::newRow("time typed minus") << "timeCorrector"
                                          << "-3" << -3;
        QTest::newRow("time typed plus") << "timeCorrector"
                                         << "+5" << 5;
        QTest::newRow("time below") << "timeCorrector"
                                    << "-30" << -23;
        QTest::newRow("time above") << "timeCorrector"
                                    << "24" << 23;
        QTest::newRow("time sign only") << "timeCorrector"
                                        << "-" << 0;
    }
    void typedValuesAreClamped() {
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        SettingsDialog dialog(*window);
        Type(Spin(dialog, spin), typed);
        // Clamping must wait until the value is taken; correcting the text on each key would
        // disturb someone still typing.
        QCOMPARE(Spin(dialog, spin)->text(), typed);  // the edit keeps what was typed
        dialog.accept();
        const ChartSettings& s = window->Settings();
        // Maps the spins' object names to the record's fields, since they are not all alike: the
        // spin "divisor" stands for strengthDivisor.
        const std::map<QString, int> stored{{"sensitivity", s.sensitivity},
                                            {"alarmLevel", s.alarmLevel},
                                            {"divisor", s.strengthDivisor},
                                            {"profitLevel", s.profitLevel},
                                            {"timeCorrector", s.timeCorrector}};
        QTEST(stored.at(spin), "stored");
    }

    // Sensitivity and profit level choose the signal files: fixed once loaded.
    void lockAfterLoad_data() {
        QTest::addColumn<bool>("firstLoadPending");
        QTest::newRow("nothing loaded yet") << true;
        QTest::newRow("signal files loaded") << false;
    }
    void lockAfterLoad() {
        QFETCH(bool, firstLoadPending);
        // The row's flag says that loading is still to come, the setter that it is done, hence the
        // negation.
        window->SetSignalFilesLoaded(!firstLoadPending);
        testing::EditSettings(*window, [&](ChartSettings& s) { s.sensitivity = 4; });
        SettingsDialog dialog(*window);
        QCOMPARE(Spin(dialog, "sensitivity")->isEnabled(), firstLoadPending);
        QCOMPARE(Spin(dialog, "profitLevel")->isEnabled(), firstLoadPending);
        for (const char* other : {"divisor", "alarmLevel", "timeCorrector"})
            QVERIFY(Spin(dialog, other)->isEnabled());
        dialog.accept();
        // A disabled spin must still carry its value through OK: the 4 set before the dialog
        // opened has to survive.
        QCOMPARE(window->Settings().sensitivity, 4);
    }

    // With an empty symbol the file name shrinks to _st.zel. The record is still saved, but
    // without a detected instrument kind there is no price step, so the box size must stay as it
    // was.
    void withoutSymbolSavesUnderTheBareSuffix() {
        window->m_symbol.clear();
        const double boxSize = view->engine.State().m_boxSize;
        SettingsDialog dialog(*window);
        Spin(dialog, "sensitivity")->setValue(9);
        dialog.accept();
        QCOMPARE(SavedFile("_st.zel").sensitivity, 9);
        QCOMPARE(view->engine.State().m_boxSize, boxSize);  // no instrument kind yet
    }

    // A failed load returns false and also clears the record, so the sensitivity of 12 is lost.
    void loadSettingsReadsTheStartDirectory() {
        testing::EditSettings(*window, [&](ChartSettings& s) { s.sensitivity = 12; });
        QVERIFY(!window->LoadSettings());
        QCOMPARE(window->Settings().sensitivity, 0);  // all zero without a file
        testing::EditSettings(*window, [&](ChartSettings& s) { s.profitLevel = 70; });
        window->SaveSettings();
        // Empties the record, so that the 70 found afterwards can have come from the file alone.
        window->SetSettings({});
        QVERIFY(window->LoadSettings());
        QCOMPARE(window->Settings().profitLevel, 70);
        QCOMPARE(FieldText(window->Settings().symbol), std::string("EURUSD"));
    }

    void slidesInCentredOnTheScreen() {
        SettingsDialog dialog(*window);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(223, 236, 240));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.frameGeometry().center(),
                 QGuiApplication::primaryScreen()->availableGeometry().center());
        // The slide is done with a mask over a dialog that already has its final place, which is
        // why the centre can be checked before the slide ends. An empty mask means that nothing is
        // clipped any more; the macro polls until then.
        QTRY_VERIFY(dialog.mask().isEmpty());  // fully in after 200 ms
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below, or the
// functions that Q_OBJECT declares would be undefined.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
