#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "app/termination_watcher.h"
#include "app_fixture.h"
#include "base/file_io.h"
#include "commands/command_ids.h"
#include "engine/record_codec.h"

using namespace quillmark;

namespace {
enum class Ending { Notify, WindowExit, FileExit, Terminate };
}
Q_DECLARE_METATYPE(Ending)

// However the program ends, the patterns learned in the run reach the signal files.
class ProgramEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void endingSavesWhatWasLearned_data();
    void endingSavesWhatWasLearned();
    void endingDuringTheSettingsDialogWaitsForIt();
    void viewWithoutSettingsWritesNoSignalFiles();
    void learningReachesTheFilesWhileTheProgramRuns();

private:
    void StartAndLearn() {
        QDir(m_fixture.Path(".")).mkpath(QStringLiteral("signals"));
        m_fixture.priceFileAnswer = m_fixture.Write("EURUSD.dat", "1.3834\n");
        m_fixture.Start();
        PatternRecord<25> learned;
        learned.pattern[0] = Up;
        m_fixture.View()->Session().Stores().m_buyStore25.push_back(learned);
    }
    QString SignalFile() const { return m_fixture.Path("signals/EURUSD/Signal_By_25_s1p20.sig"); }

    testing::AppFixture m_fixture;
};

void ProgramEndTest::endingSavesWhatWasLearned_data() {
    QTest::addColumn<Ending>("ending");
    QTest::newRow("exit notification") << Ending::Notify;
    QTest::newRow("signal window's Exit item") << Ending::WindowExit;
    QTest::newRow("File Exit") << Ending::FileExit;
    QTest::newRow("SIGTERM") << Ending::Terminate;
}

void ProgramEndTest::endingSavesWhatWasLearned() {
    QFETCH(Ending, ending);
    StartAndLearn();
    TerminationWatcher watcher;
    connect(&watcher, &TerminationWatcher::terminationRequested, m_fixture.app.get(),
            &Application::EndProgram);
    QSignalSpy ended(m_fixture.Frame(), &MainWindow::ended);

    switch (ending) {
        case Ending::Notify:
            Q_EMIT m_fixture.Window()->exitRequested();
            break;
        case Ending::WindowExit: {
            QAction* exit = nullptr;
            for (QAction* action : m_fixture.Window()->findChildren<QAction*>()) {
                if (action->text() == QStringLiteral(" Exit")) exit = action;
            }
            QVERIFY(exit);
            exit->trigger();
            break;
        }
        case Ending::FileExit:
            QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::AppExit));
            break;
        case Ending::Terminate:
            std::raise(SIGTERM);
            break;
    }
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(m_fixture.Frame()->DocumentFrames().isEmpty());
    QVERIFY(!m_fixture.Frame()->isVisible());
    QCOMPARE(QFileInfo(SignalFile()).size(), 112);
}

// An end requested while a modal dialog runs must not pull the view from
// under the dialog; the view goes, and saves, once the dialog has returned.
void ProgramEndTest::endingDuringTheSettingsDialogWaitsForIt() {
    QDir(m_fixture.Path(".")).mkpath(QStringLiteral("signals"));
    m_fixture.priceFileAnswer = m_fixture.Write("EURUSD.dat", "1.3834\n");
    SetModalHookForTests([this](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            ++m_fixture.priceFilePrompts;
            files->selectFile(m_fixture.priceFileAnswer);
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        }
        dialog.setModal(true);
        dialog.show();
        m_fixture.app->EndProgram();
        dialog.hide();
        return int(QDialog::Accepted);
    });
    m_fixture.Start();
    QCOMPARE(m_fixture.Frame()->DocumentFrames().size(), 1);  // still there after the dialog
    m_fixture.View()->Session().Stores().m_buyStore25.push_back(PatternRecord<25>{});
    m_fixture.app.reset();
    QCOMPARE(QFileInfo(SignalFile()).size(), 112);
}

// Without confirmed settings a view has no signal files of its own; it must
// not write the shared stores under a sensitivity and profit level of 0.
void ProgramEndTest::viewWithoutSettingsWritesNoSignalFiles() {
    m_fixture.Start();  // the price file prompt is cancelled
    m_fixture.View()->Session().Stores().m_buyStore25.push_back(PatternRecord<25>{});
    Q_EMIT m_fixture.Window()->exitRequested();
    QVERIFY(m_fixture.Frame()->DocumentFrames().isEmpty());
    for (const QString& folder : {m_fixture.Path("."), QDir::rootPath()}) {
        QVERIFY(QDir(folder).entryList({"*.sig"}, QDir::Files).isEmpty());
    }
}

// A kill or a power cut gives the program no end to save at: what it
// learns reaches the files while it runs, and again after each change.
void ProgramEndTest::learningReachesTheFilesWhileTheProgramRuns() {
    StartAndLearn();
    StoreSet& set = *m_fixture.View()->Session().Set();
    set.SetCheckInterval(std::chrono::milliseconds(20));
    QTRY_COMPARE(QFileInfo(SignalFile()).size(), 112);

    m_fixture.View()->Session().Stores().m_buyStore25.push_back(PatternRecord<25>{});
    QTRY_COMPARE(QFileInfo(SignalFile()).size(), 224);
    auto& store = m_fixture.View()->Session().Stores().m_buyStore25;
    store[store.size() - 1].repeatCount = 5;
    QTRY_VERIFY(
        ReadFileBytes(SignalFile().toStdString()).value_or(std::vector<std::uint8_t>{}) ==
        EncodeRecords<PatternRecord<25>>(m_fixture.View()->Session().Stores().m_buyStore25));

    // Nothing changed: nothing is written.
    set.StopChecks();
    set.Drain();
    QCoreApplication::processEvents();
    QVERIFY(!set.SaveIfChanged());
}

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
