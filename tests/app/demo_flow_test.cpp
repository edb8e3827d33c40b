// scripts/demo's road, step by step: the replay learns from the first years
// of the bundled series and saves its chart, the real feed plays the later
// quotes into the price file at the demo's pace, and the program, started
// with that history, shows live signals on its board within a minute of the
// settings' OK.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <sstream>

#include "app_fixture.h"
#include "board/board_colors.h"
#include "engine/record_codec.h"
#include "storage/history_files.h"
#include "tools/replay/replay_command.h"

using namespace quillmark;

namespace {

// As scripts/demo: the quotes learned from, the feed's pace and the promise.
constexpr int kLearnedQuotes = 40000;
constexpr int kFeedIntervalMs = 500;
constexpr int kPromisedMs = 60000;

QByteArrayList SeriesLines() {
    QFile series(QStringLiteral(QUILLMARK_SOURCE_DIR "/data/usdchf-30min-1996-2001.csv"));
    if (!series.open(QIODevice::ReadOnly)) return {};
    return series.readAll().split('\n');
}

// The setting the demo learns with: the sweep table's first row over every
// signal (strength threshold 1), below its two header lines.
std::pair<int, int> SweepSetting() {
    QFile table(QStringLiteral(QUILLMARK_SOURCE_DIR "/docs/sweep-usdchf.csv"));
    if (!table.open(QIODevice::ReadOnly)) return {0, 0};
    const QByteArrayList lines = table.readAll().split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArrayList fields = lines[i].split(',');
        if (fields.size() > 2 && fields[2] == "1") return {fields[0].toInt(), fields[1].toInt()};
    }
    return {0, 0};
}

// Whether the board shows a bar in the record's column: pixels of its side's
// colour between its top and the time text.
bool BarPainted(const QImage& board, const BoardEntry& record) {
    const QColor colour = record.direction == 0 ? board_colors::kBuy : board_colors::kSell;
    const int bottom = board.height() - 41;
    const int top = std::max(0, BarTop(board.height(), record.strength));
    int painted = 0;
    for (int x = record.x + 10; x < record.x + 22 && x < board.width(); ++x) {
        for (int y = top; y <= bottom; ++y) painted += board.pixelColor(x, y) == colour;
    }
    return painted > 0;
}

}  // namespace

class DemoFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() {
        if (m_feed.state() != QProcess::NotRunning) {
            m_feed.terminate();
            m_feed.waitForFinished(5000);
        }
        m_fixture.TearDown();
    }

    void liveSignalsReachTheBoardWithinAMinuteOfOk();

private:
    testing::AppFixture m_fixture;
    QProcess m_feed;
};

void DemoFlowTest::liveSignalsReachTheBoardWithinAMinuteOfOk() {
    const QByteArrayList lines = SeriesLines();
    QVERIFY(lines.size() > kLearnedQuotes + 1000);
    const auto [sensitivity, profit] = SweepSetting();
    QVERIFY(sensitivity > 0 && profit > 0);

    // The replay learns, saving the signals, the settings and the chart.
    QByteArray learned = lines[0] + '\n', later = lines[0] + '\n';
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        (i <= kLearnedQuotes ? learned : later) += lines[i] + '\n';
    }
    const QString here = QDir::currentPath();
    std::ostringstream out, err;
    const int replayed = ReplayCommand(
        {"--column", "price", "--symbol", "USDCHF", "--sensitivity", std::to_string(sensitivity),
         "--profit", std::to_string(profit), "--signals", m_fixture.Path("signals").toStdString(),
         "--start-dir", here.toStdString(), "--save-settings", "--save-history",
         m_fixture.Path("usdchf.his").toStdString(),
         m_fixture.Write("learn.csv", learned).toStdString()},
        out, err);
    QVERIFY2(replayed == 0, err.str().c_str());
    const SavedChart history =
        ReadHistory(here.toStdString(), m_fixture.Path("usdchf.his").toStdString());
    QVERIFY(history.points && history.points->size() > 1000);

    // The feed plays the later quotes, as the demo starts it.
    m_feed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_feed.start(QStringLiteral(QUILLMARK_FEED),
                 {"--column", "price", "--interval-ms", QString::number(kFeedIntervalMs),
                  m_fixture.Write("feed.csv", later), m_fixture.Path("USDCHF.dat")});
    QVERIFY(m_feed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_fixture.Path("USDCHF.dat")).size() > 0, 10000);

    // The user picks USDCHF.dat and presses OK in the settings.
    m_fixture.priceFileAnswer = m_fixture.Path("USDCHF.dat");
    m_fixture.Start({"--history", "usdchf.his"});
    QElapsedTimer sinceOk;
    sinceOk.start();
    QCOMPARE(m_fixture.settingsDialogs, 1);
    SignalBoardWindow& board = *m_fixture.Window();
    QCOMPARE(board.Settings().sensitivity, sensitivity);  // as the replay saved them
    QCOMPARE(board.Settings().profitLevel, profit);

    // The learned chart goes on: its points come first, and only the newest
    // of its replayed signals stand on the board.
    const EngineState& chart = m_fixture.View()->Engine().State();
    QVERIFY(chart.m_points.size() >= history.points->size());
    QVERIFY(std::equal(history.points->begin(), history.points->end(),
                       chart.m_points.Vector().begin()));
    QCOMPARE(board.m_signals.size(), ChartSession::kStartHistorySignalsShown);
    QVERIFY(board.LeftOutSignals() > 100);

    QTRY_VERIFY_WITH_TIMEOUT(board.m_signals.size() > ChartSession::kStartHistorySignalsShown,
                             kPromisedMs);
    qInfo("the first live signal came %lld ms after OK, at chart point %zu",
          static_cast<long long>(sinceOk.elapsed()), chart.m_points.size());
    QVERIFY(chart.m_points.size() > history.points->size());
    QTRY_VERIFY(BarPainted(board.Board()->grab().toImage(), board.m_signals.back()));
}

QTEST_MAIN(DemoFlowTest)
#include "demo_flow_test.moc"
