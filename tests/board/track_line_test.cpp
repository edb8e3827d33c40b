// The header's track line: the last decided signals of the board's setting
// against the base of blind bets, coloured only where the interval leaves
// the base; no line without a journal or a decided signal.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cctype>

#include "board/board_colors.h"
#include "board/signal_board_window.h"
#include "board/sound_player.h"
#include "board/track_line.h"
#include "board_helpers.h"
#include "edit_settings.h"
#include "journal/journal.h"
#include "widgets/program_settings.h"

using namespace quillmark;
using namespace quillmark::testing;

namespace {

// At this width kBetween is 1000 - 455 - 260 = 285 pixels wide and covers the columns 260 to 544.
constexpr int kWidth = 1000;
// Used for the window's own board height in init and for the painted image, so the two agree.
constexpr int kHeight = 160;
// Between the counter and the 120-minute frame.
const QRect kBetween(260, 10, kWidth - 455 - 260, 20);

// Which colour the line is expected to have. None means that no line is drawn at all; Neutral is
// for an interval that contains the base, or a base that is not known. The data columns carry it
// as an int.
enum class Ink { None, Neutral, Above, Below };

// None would also give the neutral colour here, so the callers leave it out.
QColor ColourOf(Ink ink) {
    switch (ink) {
        case Ink::Above:
            return board_colors::kAboveBase;
        case Ink::Below:
            return board_colors::kBelowBase;
        default:
            return board_colors::kNeutral;
    }
}

// One row per letter, in order: h a hit, m a miss, o open, of a buy (upper
// case: a sell); x a hit of another setting, y of another instrument.
void WriteJournal(const std::string& path, const QString& signals, int blindWins, int blindLosses) {
    { Journal made(path); }
    // Making and closing a Journal first leaves a file with its tables. The rows are then inserted
    // directly, so a test sets each outcome itself without having to send quotes that decide it.
    SqliteDatabase database(path);
    // Numbers the rows from 1 in the order of the letters. The last letters are thus the latest
    // signals, which the rows with a limited count depend on.
    int id = 0;
    for (const QChar letter : signals) {
        const char c = letter.toLatin1();
        const char lower = static_cast<char>(std::tolower(c));
        // Every letter other than m and o is a hit, x and y included. Those two differ from the
        // board's setting by a profit of 30 and by the instrument.
        const char* outcome = lower == 'm' ? "miss" : lower == 'o' ? "open" : "hit";
        const char* instrument = c == 'y' ? "EURUSD" : "USDCHF";
        const int profit = c == 'x' ? 30 : 20;
        const std::string number = std::to_string(++id);
        database.Execute(
            "INSERT INTO signals (id, instrument, sensitivity, profit, side, strength, level, "
            "\"repeat\", price, time, tick, distance, outcome) VALUES (" +
            number + ", '" + instrument + "', 3, " + std::to_string(profit) + ", '" +
            (std::isupper(c) ? "sell" : "buy") + "', 20, 15, 2, '1.2000', " +
            "'2027-01-04T10:00:00.000Z', " + number + ", 0.002, '" + outcome + "')");
    }
    // With no wins and no losses no row is written, which is how a test gets a journal without a
    // base.
    if (blindWins + blindLosses > 0) {
        database.Execute(
            "INSERT INTO blind_bets (instrument, sensitivity, profit, day, wins, losses) "
            "VALUES ('USDCHF', 3, 20, '2027-01-04', " +
            std::to_string(blindWins) + ", " + std::to_string(blindLosses) + ")");
    }
}

// Where the painted header has the colour: its first and last column, or
// (-1, -1).
std::pair<int, int> ColumnsOf(const QImage& image, const QRect& area, const QColor& colour) {
    std::pair<int, int> columns{-1, -1};
    // Tests strips one pixel wide from left to right. QRect::right() is the last column inside the
    // area, hence the <=. The first match sets the start and every match moves the end.
    for (int x = area.left(); x <= area.right(); ++x) {
        if (!HasColour(image, QRect(x, area.top(), 1, area.height()), colour, kTextTolerance))
            continue;
        if (columns.first < 0) columns.first = x;
        columns.second = x;
    }
    return columns;
}

}  // namespace

// Each test and each data row gets its own folder and window, while the program's settings file is
// shared by all of them. The usual path is to write a journal, have the window read it, and then
// check both the stored line and the colours in a painted image.
class TrackLineTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, because XDG_CONFIG_HOME points to it during the whole run.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SignalBoardWindow> m_window;

    // Only names the file. Nothing is there until WriteJournal makes it, so a test that skips that
    // call reads a missing journal.
    std::string JournalPath() const {
        return QDir(m_folder->path()).filePath(QStringLiteral("journal.sqlite")).toStdString();
    }

private Q_SLOTS:
    void initTestCase() {
        // The program's settings file of these tests only.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        SoundPlayer::Instance().SetSinkForTests([](const QString&, bool) {});
    }
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<SignalBoardWindow>();
        m_window->m_symbol = "USDCHF";
        m_window->m_boardHeight = kHeight;
        // Together with the symbol these match the rows that WriteJournal makes for h, m and o.
        // Changing one side alone would leave no signals to count.
        EditSettings(*m_window, [](ChartSettings& s) {
            s.sensitivity = 3;
            s.profitLevel = 20;
        });
        // A count stored by the row before would otherwise still hold for this one.
        ProgramSettings()->remove(QString::fromLatin1(kTrackedSignalsKey));
    }
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void lineOfTheJournal_data() {
        QTest::addColumn<bool>("journal");
        QTest::addColumn<QString>("signals");
        QTest::addColumn<int>("blindWins");
        QTest::addColumn<int>("blindLosses");
        QTest::addColumn<int>("tracked");  // 0: not in the settings
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ink");

        // Fills in the journal column with true, so only the row without a journal is written out
        // in full.
        const auto row = [](const char* name, const QString& signals, int wins, int losses,
                            int tracked, const char* text, Ink ink) {
            QTest::newRow(name) << true << signals << wins << losses << tracked
                                << QString::fromLatin1(text) << static_cast<int>(ink);
        };
        QTest::newRow("no journal")
            << false << QString() << 0 << 0 << 0 << QString() << static_cast<int>(Ink::None);
        row("no decided signal", QStringLiteral("ooOo"), 5, 5, 0, "", Ink::None);
        // The hits are decided but belong to another profit or instrument, and the one signal of
        // this setting is open, so nothing is left to count.
        row("decided ones of other settings only", QStringLiteral("oxxyy"), 5, 5, 0, "", Ink::None);
        // The limits agree with a 95 % Wilson score interval: 10 / (10 + 1.96 * 1.96) = 0.722. The
        // blind bets won 50 of 100, and as the whole interval lies above 0.5 the line is coloured.
        row("all hits", QString(10, QLatin1Char('h')), 50, 50, 0,
            "last decided: hit 1.000 [0.722, 1.000] of 10 base 0.500", Ink::Above);
        row("all misses", QString(10, QLatin1Char('m')), 50, 50, 0,
            "last decided: hit 0.000 [0.000, 0.278] of 10 base 0.500", Ink::Below);
        // Of the 23 letters o, x and y do not count. That leaves 16 hits in 20, or 0.800, and the
        // lower limit 0.584 is still above 0.5.
        row("mixed, above the base",
            QString(8, QLatin1Char('h')) + QStringLiteral("mmoxy") + QString(8, QLatin1Char('h')) +
                QStringLiteral("mm"),
            50, 50, 0, "last decided: hit 0.800 [0.584, 0.919] of 20 base 0.500", Ink::Above);
        row("mixed, below the base", QStringLiteral("hhhh") + QString(16, QLatin1Char('m')), 50, 50,
            0, "last decided: hit 0.200 [0.081, 0.416] of 20 base 0.500", Ink::Below);
        // 11 of 20 is more than half, but the interval from 0.342 to 0.742 contains 0.5, so the
        // line stays neutral.
        row("mixed, holding the base", QString(11, QLatin1Char('h')) + QString(9, QLatin1Char('m')),
            50, 50, 0, "last decided: hit 0.550 [0.342, 0.742] of 20 base 0.500", Ink::Neutral);
        // The blind buys win 30 of 100: 0.3 is the buys' base, 0.7 the sells'.
        row("sells, holding the sells' base",
            QString(16, QLatin1Char('H')) + QString(4, QLatin1Char('M')), 30, 70, 0,
            "last decided: hit 0.800 [0.584, 0.919] of 20 base 0.700", Ink::Neutral);
        // Six hits in six would look good against most bases, but with nothing to compare them to
        // the base reads "-" and the line stays neutral.
        row("no blind bet decided yet", QString(6, QLatin1Char('h')), 0, 0, 0,
            "last decided: hit 1.000 [0.610, 1.000] of 6 base -", Ink::Neutral);
        // Twenty misses, then ten hits with two open signals among them. The last 10 decided are
        // all hits only if the open ones take up no place in the count.
        const QString lateHits = QString(20, QLatin1Char('m')) + QStringLiteral("hohhhhOhhhhh");
        row("the last 10 of the settings", lateHits, 50, 50, 10,
            "last decided: hit 1.000 [0.722, 1.000] of 10 base 0.500", Ink::Above);
        // All 30 decided signals count now, 10 of them hits. The upper limit 0.512 just passes
        // 0.5, so the line is neutral.
        row("the last 30 of the settings", lateHits, 50, 50, 30,
            "last decided: hit 0.333 [0.192, 0.512] of 30 base 0.500", Ink::Neutral);
        // 10001 is one above the largest count accepted, so 50 is used instead. Only 30 signals
        // are decided, which gives the same text as the row before.
        row("a count out of range counts 50", lateHits, 50, 50, 10001,
            "last decided: hit 0.333 [0.192, 0.512] of 30 base 0.500", Ink::Neutral);
    }
    void lineOfTheJournal() {
        QFETCH(bool, journal);
        QFETCH(QString, signals);
        QFETCH(int, blindWins);
        QFETCH(int, blindLosses);
        QFETCH(int, tracked);
        QFETCH(QString, text);
        QFETCH(int, ink);
        if (journal) WriteJournal(JournalPath(), signals, blindWins, blindLosses);
        // The window already exists here, so the count takes effect only if ReadTrackLine looks it
        // up at the time of reading.
        if (tracked > 0)
            ProgramSettings()->setValue(QString::fromLatin1(kTrackedSignalsKey), tracked);

        m_window->ReadTrackLine(JournalPath());
        QCOMPARE(m_window->HeaderTrackLine().text, text);
        const QImage painted = PaintBoard(*m_window, kWidth, kHeight);
        // Each of the three colours must be there exactly when it is the expected one. For None
        // all three must be missing, which shows that nothing was drawn in any of them.
        for (const Ink other : {Ink::Neutral, Ink::Above, Ink::Below}) {
            QCOMPARE(HasColour(painted, kBetween, ColourOf(other), kTextTolerance),
                     static_cast<int>(other) == ink);
        }
        if (ink != static_cast<int>(Ink::None))
            QCOMPARE(m_window->HeaderTrackLine().colour, ColourOf(static_cast<Ink>(ink)));
    }

    // The line follows the journal: a read after more signals were decided
    // shows them, and a journal gone since leaves no line.
    void lineFollowsTheJournal() {
        WriteJournal(JournalPath(), QString(10, QLatin1Char('m')), 50, 50);
        m_window->ReadTrackLine(JournalPath());
        QCOMPARE(m_window->HeaderTrackLine().colour, board_colors::kBelowBase);
        // The temporary connection closes at the end of this statement, before the window reads
        // again. Ten misses become ten hits, so the interval moves from below 0.5 to above it.
        SqliteDatabase(JournalPath()).Execute("UPDATE signals SET outcome = 'hit'");
        m_window->ReadTrackLine(JournalPath());
        QCOMPARE(m_window->HeaderTrackLine().colour, board_colors::kAboveBase);
        // A journal that is missing must clear the line of the read before, not leave it standing.
        m_window->ReadTrackLine(JournalPath() + ".gone");
        QVERIFY(m_window->HeaderTrackLine().text.isEmpty());
    }

    // With the history's line, both stand between the counter and the
    // frames: the track line first, neither over the other.
    void lineAndHistoryShareTheHeader() {
        WriteJournal(JournalPath(), QString(10, QLatin1Char('h')), 50, 50);
        m_window->ReadTrackLine(JournalPath());
        m_window->SetLeftOutSignals(10465);
        // Wider than kWidth to make room for two lines: 1600 - 455 - 260 = 885 pixels instead of
        // 285.
        const int width = 1600;
        const QImage painted = PaintBoard(*m_window, width, kHeight);
        const QRect between(260, 10, width - 455 - 260, 20);
        // The ten hits give the track line the colour for above the base, while the history's line
        // is neutral, so each can be found by its colour alone. A line that is missing gives -1
        // and fails the checks below.
        const auto track = ColumnsOf(painted, between, board_colors::kAboveBase);
        const auto history = ColumnsOf(painted, between, board_colors::kNeutral);
        QVERIFY(track.first >= 260);
        QVERIFY(history.first > track.second);
        QVERIFY(history.second < width - 455);
        // The counter and the frames are where they were.
        QVERIFY(HasColour(painted, QRect(0, 10, 250, 20), board_colors::kNeutral, kTextTolerance));
        // The ten columns from the right limit on must hold no neutral text, so the history's line
        // does not run on towards the frames.
        QVERIFY(!HasColour(painted, QRect(width - 455, 10, 10, 20), board_colors::kNeutral,
                           kTextTolerance));
        QVERIFY(
            !HasColour(painted, QRect(0, 10, 260, 20), board_colors::kAboveBase, kTextTolerance));
    }

    void countFromTheSettings_data() {
        // A QVariant column lets a row give a number, a text or, with an invalid value, no setting
        // at all.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("count");
        QTest::newRow("absent") << QVariant() << 50;
        QTest::newRow("7") << QVariant(QStringLiteral("7")) << 7;
        QTest::newRow("1") << QVariant(1) << 1;
        // Whole numbers from 1 to 10000 are taken as they are, both ends included. The rows that
        // follow show that anything else falls back to 50, the same as an absent key.
        QTest::newRow("10000") << QVariant(10000) << 10000;
        QTest::newRow("0") << QVariant(0) << 50;
        QTest::newRow("-5") << QVariant(-5) << 50;
        QTest::newRow("10001") << QVariant(10001) << 50;
        QTest::newRow("words") << QVariant(QStringLiteral("fifty")) << 50;
        QTest::newRow("fraction") << QVariant(QStringLiteral("12.5")) << 50;
    }
    void countFromTheSettings() {
        QFETCH(QVariant, value);
        QFETCH(int, count);
        // A file of its own in the test's folder, apart from the program's settings that the other
        // tests use.
        QSettings settings(QDir(m_folder->path()).filePath(QStringLiteral("settings.ini")),
                           QSettings::IniFormat);
        if (value.isValid()) settings.setValue(QString::fromLatin1(kTrackedSignalsKey), value);
        QCOMPARE(TrackedSignals(settings), count);
    }
};

// Makes the main function with a QApplication, which the window needs as a widget.
QTEST_MAIN(TrackLineTest)
#include "track_line_test.moc"
