// The view's "Histori" Save and Open, driven through the frame's commands
// with their file dialog answered.
#include <QFileDialog>
#include <QTest>
#include <sstream>

#include "app_fixture.h"
#include "commands/command_ids.h"
#include "engine/record_codec.h"
#include "storage/history_files.h"
#include "storage/settings_file.h"
#include "support/bad_histories.h"
#include "tools/replay/replay_command.h"

using namespace quillmark;

namespace {

// Encodes records with the program's own codec, so that expected contents can be compared with a
// file byte for byte.
template <typename T>
QByteArray Bytes(const std::vector<T>& records) {
    const auto bytes = EncodeRecords<T>(records);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A file that cannot be opened gives a marker instead of an empty array, so it cannot pass for an
// empty file.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Prices climb by 0.0001 from 1.2 while the second field climbs by 5 from -395: row 0 has -395,
// row 79 has 0 and row 80 has 5 at a price of 1.208.
std::vector<GridRow> Grid(int rows) {
    std::vector<GridRow> grid;
    for (int i = 0; i < rows; ++i) grid.push_back({1.2 + 0.0001 * i, 5 * i - 395, 0});
    return grid;
}

// How the file dialog was set up when it was shown.
struct AskedFor {
    QString title;
    // The defaults for the mode and the overwrite question are the opposite of what CheckAsked
    // expects, so a dialog that was never shown fails the check.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = true;
    QStringList filters;
    QString proposedName;
};

}  // namespace

// A test sets the price file answer, starts the program, writes any history it needs, calls Choose
// and then triggers the command. The answer must be in place before the trigger, because the
// dialog is answered while the command runs. The fixture is set up and torn down around each test.
class HistoryCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void saveWritesTheChartWhereTheDialogSays();
    void commandsWithoutAnAnswerWriteNothing_data();
    void commandsWithoutAnAnswerWriteNothing();
    void openReplacesTheChartAndReplaysItsSignals();
    void shortGridIsReportedAndTheProgramGoesOn();
    void fileWithoutAChartIsRefusedAndTheChartStays_data();
    void fileWithoutAChartIsRefusedAndTheChartStays();
    void replayOfTheSameHistoryEmitsWhatTheViewEmits();

private:
    // The answer is set before Start, which may ask for the price file. Tests that need points on
    // the chart start this way; a bare Start leaves it without any.
    void StartWithPriceFile() {
        m_fixture.priceFileAnswer = m_fixture.Write("EURUSD.dat", "1.38345\n");
        m_fixture.Start();
    }
    // Answers the next file dialog with `path`; `wander` is made current
    // meanwhile, as a dialog may do.
    void Choose(const QString& path, const QString& wander = {}) {
        // The path and the folder are captured by value, because the answer runs after Choose has
        // returned.
        m_fixture.answerOther = [this, path, wander](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files) return int(QDialog::Rejected);
            // Recorded before selectFile, which would replace the proposed name with the chosen
            // one.
            m_asked = {files->windowTitle(), files->acceptMode(),
                       !files->testOption(QFileDialog::DontConfirmOverwrite), files->nameFilters(),
                       QFileInfo(files->selectedFiles().value(0)).fileName()};
            if (!wander.isEmpty()) QDir::setCurrent(wander);
            files->selectFile(path);
            // The protected accept is reached by name, and result() then tells the command whether
            // the choice was taken.
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        };
    }
    // Needs at least two points, since the column companion is made of the last two; with fewer,
    // end() - 2 would lie before the start of the vector.
    void WriteHistory(const std::vector<ChartPoint>& points, int gridRows) {
        m_fixture.Write("h.his", Bytes(points));
        m_fixture.Write(kColumnCompanion,
                        Bytes(std::vector<ChartPoint>(points.end() - 2, points.end())));
        m_fixture.Write(kGridCompanion, Bytes(Grid(gridRows)));
    }
    // Refers to the live state, so a test that compares before and after a command must copy the
    // parts it needs first.
    const EngineState& Chart() { return m_fixture.View()->Engine().State(); }
    // Save and Open are both expected to show a dialog in save mode that does not ask about
    // overwriting. A failed QCOMPARE leaves just this helper: the test is marked as failed but
    // carries on.
    void CheckAsked(const char* title) {
        QCOMPARE(m_asked.title, QString::fromUtf8(title));
        QCOMPARE(m_asked.mode, QFileDialog::AcceptSave);
        QVERIFY(!m_asked.confirmsOverwrite);
        QCOMPARE(m_asked.filters, QStringList{"*.his"});
        QCOMPARE(m_asked.proposedName, QStringLiteral("Histori1.his"));
    }

    testing::AppFixture m_fixture;
    AskedFor m_asked;
};

void HistoryCommandsTest::saveWritesTheChartWhereTheDialogSays() {
    StartWithPriceFile();
    QDir(m_fixture.Path(".")).mkpath(QStringLiteral("elsewhere"));
    const QString startDir = QDir::currentPath();
    const QString mainPath = m_fixture.Path("elsewhere/chart.any");
    // The dialog leaves the current folder at elsewhere, so the checks below can tell whether the
    // command goes back to the start folder and writes the companions there.
    Choose(mainPath, m_fixture.Path("elsewhere"));
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::HistorySave));

    CheckAsked("Where should the history be saved?");
    QCOMPARE(QDir::currentPath(), startDir);
    // The chosen name is kept as it is, with no .his added, and no companion lands beside it.
    QCOMPARE(QDir(m_fixture.Path("elsewhere")).entryList(QDir::Files), QStringList{"chart.any"});
    QCOMPARE(FileBytes(mainPath), Bytes(Chart().m_points.Vector()));
    QCOMPARE(FileBytes(m_fixture.Path(kColumnCompanion)), Bytes(Chart().m_column));
    QCOMPARE(FileBytes(m_fixture.Path(kGridCompanion)), Bytes(Chart().m_grid.Rows()));
    // 160 rows of 16 bytes each, 2560 in all.
    QCOMPARE(FileBytes(m_fixture.Path(kGridCompanion)).size(), qsizetype(160 * 16));
}

void HistoryCommandsTest::commandsWithoutAnAnswerWriteNothing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("withPoints");
    QTest::addColumn<int>("dialogs");
    // Without points the command must stop before its dialog, so none is counted; the other two
    // rows count one dialog that gets no file.
    QTest::newRow("save without points asks nothing") << cmd::HistorySave << false << 0;
    QTest::newRow("save cancelled") << cmd::HistorySave << true << 1;
    QTest::newRow("open cancelled") << cmd::HistoryOpen << true << 1;
}

void HistoryCommandsTest::commandsWithoutAnAnswerWriteNothing() {
    QFETCH(int, command);
    QFETCH(bool, withPoints);
    QFETCH(int, dialogs);
    if (withPoints) {
        StartWithPriceFile();
        WriteHistory(std::vector<ChartPoint>(3, ChartPoint{}),
                     80);  // what a cancelled open must not read
    } else {
        m_fixture.Start();
    }
    // A copy, taken after the history files are written, so the comparisons below show what the
    // command alone changed.
    const auto points = Chart().m_points;
    const auto files = QDir(m_fixture.Path(".")).entryList(QDir::Files);
    QVERIFY(m_fixture.Frame()->TriggerCommand(command));
    QCOMPARE(m_fixture.otherDialogs, dialogs);
    // Compares the names of the files, not their contents.
    QCOMPARE(QDir(m_fixture.Path(".")).entryList(QDir::Files), files);
    QCOMPARE(Chart().m_points, points);
}

// A stored buy pattern of ten falling boxes matches the newest points from
// the 41st on: the open signals at 41 and 42 on the board and in the export.
void HistoryCommandsTest::openReplacesTheChartAndReplaysItsSignals() {
    StartWithPriceFile();
    PatternRecord<10> allDown;
    allDown.pattern.fill(Down);
    // The pattern goes straight into the running session's store, which is there only after Start
    // and must hold it before the history is opened.
    m_fixture.View()->Session().Stores().m_buyStore10.push_back(allDown);
    std::vector<ChartPoint> points(42, ChartPoint{-400, 100, 1.2101, Down, 0});
    WriteHistory(points, 160);
    Choose(m_fixture.Path("h.his"));
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::HistoryOpen));

    CheckAsked("Where is the history?");
    QCOMPARE(Chart().m_points, points);
    // These two points come from the column companion, where WriteHistory put the last two of the
    // 42.
    QCOMPARE(Chart().m_column.size(), std::size_t{2});
    QCOMPARE(Chart().m_grid, Grid(160));
    // The centre price is that of row 80 of the 160, 1.2 + 80 x 0.0001 = 1.208.
    QCOMPARE(Chart().m_centrePrice, Grid(160)[80].price);
    QCOMPARE(Chart().m_dynamicSignals.size(), std::size_t{2});
    QCOMPARE(Chart().m_dynamicSignals[0].pointIndex, 41);
    QCOMPARE(m_fixture.Window()->m_signals.size(), std::size_t{2});
    QVERIFY(QFileInfo::exists(m_fixture.Path("tse.dat")));
    QVERIFY(m_fixture.messages.isEmpty());
}

void HistoryCommandsTest::shortGridIsReportedAndTheProgramGoesOn() {
    StartWithPriceFile();
    WriteHistory(std::vector<ChartPoint>(5, ChartPoint{-400, 100, 1.2101, Down, 0}), 74);
    Choose(m_fixture.Path("h.his"));
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::HistoryOpen));

    // Exactly one message is expected, built for the same folder and row count. The points and the
    // 74 rows are still taken over, as the next checks show.
    QCOMPARE(
        m_fixture.messages,
        QStringList{QString::fromStdString(ShortGridMessage(Chart().m_startDir, 74).English())});
    QCOMPARE(Chart().m_points.size(), std::size_t{5});
    QCOMPARE(Chart().m_grid.size(), std::size_t{74});
    // The analysis goes on at the next step.
    QVERIFY(m_fixture.View()->AnalysisTimerActive());
    // Stepping on with the short grid in place shows that the program survives it, not just the
    // opening.
    m_fixture.View()->OnStepRight();
    QVERIFY(m_fixture.Window()->isVisible());
}

void HistoryCommandsTest::fileWithoutAChartIsRefusedAndTheChartStays_data() {
    QTest::addColumn<int>("index");
    // The column carries just the index, and the test looks the case up again by it; the case's
    // name becomes the row's name.
    for (std::size_t i = 0; i < testing::BadHistories().size(); ++i)
        QTest::newRow(testing::BadHistories()[i].name) << int(i);
}

// The chart as it was, and the companions a good history left: opening a
// file that holds no chart would have emptied it, or filled it with garbage.
void HistoryCommandsTest::fileWithoutAChartIsRefusedAndTheChartStays() {
    QFETCH(int, index);
    const testing::BadHistory& bad = testing::BadHistories()[std::size_t(index)];
    // The file dialog opens a folder instead of choosing it.
    if (bad.shape == testing::BadHistory::Folder) QSKIP("a folder cannot be chosen");
    StartWithPriceFile();
    WriteHistory(std::vector<ChartPoint>(5, ChartPoint{-400, 100, 1.2101, Down, 0}), 80);
    // Copies, since Chart() would show the state after the command as well.
    const auto points = Chart().m_points;
    const auto column = Chart().m_column;
    const auto grid = Chart().m_grid;
    // With an empty chart the comparisons below would prove nothing, because an emptied chart
    // would equal it.
    QVERIFY(!points.empty());
    const QString path = QString::fromStdString(
        testing::MakeBadHistory(bad, QDir::cleanPath(m_fixture.Path(".")).toStdString()));
    Choose(path);
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::HistoryOpen));

    QCOMPARE(m_fixture.messages,
             QStringList{QString::fromStdString(HistoryFault(path.toStdString()).English())});
    // The message was compared with HistoryFault's own answer above; the ending is checked against
    // the wording listed with the case, so a wrong answer from HistoryFault is noticed too.
    QVERIFY(m_fixture.messages.value(0).endsWith(QString::fromUtf8(bad.fault)));
    QCOMPARE(Chart().m_points, points);
    QCOMPARE(Chart().m_column, column);
    QCOMPARE(Chart().m_grid, grid);
    QVERIFY(m_fixture.View()->AnalysisTimerActive());
}

namespace {

// quillmark-replay in-process; its complaints become the test's message.
void Replay(const QStringList& args) {
    std::vector<std::string> arguments;
    for (const QString& arg : args) arguments.push_back(arg.toStdString());
    std::ostringstream out, err;
    const int status = ReplayCommand(arguments, out, err);
    QVERIFY2(status == 0, err.str().c_str());
}

}  // namespace

// The replay learns from the start of the bundled series and saves its chart.
// The program and the replay then take the next quote, with the patterns
// learned, and open that history: the same signals, tick -1 in the replay's
// events.
void HistoryCommandsTest::replayOfTheSameHistoryEmitsWhatTheViewEmits() {
    QFile series(QStringLiteral(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv"));
    QVERIFY(series.open(QIODevice::ReadOnly));
    QByteArray learned = series.readLine();
    const QByteArray header = learned;
    // The header and 3000 quotes are learned, and the line read after them is the next quote. It
    // is given to both sides, so they must agree on a quote that was not learned.
    for (int i = 0; i < 3000; ++i) learned += series.readLine();
    const QByteArray next = series.readLine();
    const QString start = QDir::currentPath();
    const QString signals = m_fixture.Path("signals");
    const QString history = m_fixture.Path("usdchf.his");
    const QStringList settings{"--column", "price",     "--sensitivity", "5",           "--profit",
                               "50",       "--signals", signals,         "--start-dir", start};
    Replay(settings +
           QStringList{"--save-history", history, m_fixture.Write("USDCHF.csv", learned)});
    // This input is called next.csv, so the symbol is passed by name. The header is put before the
    // single quote to make it a complete file.
    Replay(settings + QStringList{"--symbol", "USDCHF", "--open-history", history, "--events",
                                  m_fixture.Path("events.csv"),
                                  m_fixture.Write("next.csv", header + next)});

    // The program's settings file says the same; its dialog is confirmed.
    ChartSettings program;
    program.sensitivity = 5;
    program.profitLevel = 50;
    // Saved before Start, with the sensitivity of 5 and profit of 50 that the replay was given;
    // other values could lead to other signals.
    QVERIFY(SaveSettings(start.toStdString(), "USDCHF", program));
    // The price file holds the second field of the quote line that the replay takes from next.csv.
    m_fixture.priceFileAnswer = m_fixture.Write("USDCHF.dat", next.split(',').value(1));
    m_fixture.Start();
    Choose(history);
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::HistoryOpen));
    QStringList emitted;
    for (const EmittedSignal& signal : Chart().m_dynamicSignals) {
        // Built in the form of the replay's event lines: a buy at point 41 with strength 3 becomes
        // -1,41,buy,3.
        emitted << QStringLiteral("-1,%1,%2,%3")
                       .arg(signal.pointIndex)
                       .arg(signal.isBuy ? "buy" : "sell")
                       .arg(signal.strength);
    }
    const QStringList replayed = QString::fromLatin1(FileBytes(m_fixture.Path("events.csv")))
                                     .split('\n', Qt::SkipEmptyParts);
    // Two empty lists would be equal, so the comparison counts only if there are more than ten
    // events.
    QVERIFY(replayed.size() > 10);
    QCOMPARE(emitted, replayed);
    QCOMPARE(m_fixture.Window()->m_signals.size(), std::size_t(replayed.size()));
}

QTEST_MAIN(HistoryCommandsTest)
#include "history_commands_test.moc"
