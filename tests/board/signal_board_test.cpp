// The signal board: records, alarm, texts, frame tallies and painting.
#include <QStringList>
#include <QtTest>

#include "board/board_colors.h"
#include "board/signal_board_window.h"
#include "board/sound_player.h"
#include "board_helpers.h"
#include "edit_settings.h"

using namespace quillmark;
using namespace quillmark::testing;

namespace {
// Adds records to a signal board at a controlled time and checks the stored records, the sounds
// asked for, the frame tallies and the painted pixels. The window's clock reads the member now and
// the sound sink appends to sounds, so a test sets the time by assignment and finds alarms in the
// list. Painting tests draw the board into an image and look for a colour inside a rectangle, with
// a tolerance where text is drawn. The fixed board height lets the expected rows be worked out by
// hand.
constexpr int kBoardHeight = 160;
// A fixed local time instead of the real clock keeps the painted time texts the same on each run,
// which the comparison with a stored picture depends on.
const std::int64_t kNoon = LocalSeconds(2009, 3, 5, 12, 0, 0);
const QString kAlarm = QStringLiteral("./Musik/SOUND19.WAV");
}  // namespace

// Qt Test calls init and cleanup around each test and around each data row, so records, tallies
// and settings do not carry over from one row to the next.
class SignalBoardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SignalBoardWindow> window;
    // The window's clock returns this member at each call, so assigning it is enough to move the
    // time.
    std::int64_t now = kNoon;
    QStringList sounds;

    // Adds a record made `minutesAgo` before now; the tallies count from now.
    void AddAged(int direction, int strength, int minutesAgo) {
        // AddSignal stamps the record from the clock, so the clock is moved back for that call and
        // restored before the recount; otherwise ages would be measured from the record's own
        // time. Ten minutes ago means 600 seconds less, and a negative age puts the record in the
        // future.
        const std::int64_t current = now;
        now = current - 60LL * minutesAgo;
        window->AddSignal(direction, strength);
        now = current;
        window->RecountFrames();
    }

private Q_SLOTS:
    void init() {
        // Must come before the window is made, because its creation plays a sound that would
        // otherwise miss this sink.
        SoundPlayer::Instance().SetSinkForTests(
            [this](const QString& path, bool) { sounds.append(path); });
        window = std::make_unique<SignalBoardWindow>();
        window->m_clock = [this] { return now; };
        // Bar tops are worked out from this height when a signal is added, so it is set before any
        // record exists.
        window->m_boardHeight = kBoardHeight;
        // Divisor 1 keeps strengths as given, and alarm level 1000 lies above the strengths used
        // here, so tests that do not change these get plain numbers and no alarm.
        testing::EditSettings(*window, [&](ChartSettings& s) { s.strengthDivisor = 1; });
        testing::EditSettings(*window, [&](ChartSettings& s) { s.alarmLevel = 1000; });
        now = kNoon;
        // Drops the start sound of the window just made, leaving the list to the test's own
        // sounds.
        sounds.clear();
    }
    void cleanup() {
        window.reset();
        // The sink captures this object, so it is taken out again, after the window that might
        // still use it is gone.
        SoundPlayer::Instance().SetSinkForTests({});
    }

    void startSoundPlaysOnCreation() {
        // init made a window after sounds were cleared, so make another one.
        SignalBoardWindow another;
        QCOMPARE(sounds, QStringList{QStringLiteral("./Musik/B2.WAV")});
    }

    // A history opened at start leaves signals out; the header says how
    // many, between the counter and the frames, and says nothing at 0.
    void leftOutSignalsAreCountedInTheHeader() {
        // Covers x 260 to 544. The 120-minute frame is centred at 1000 - 395 = 605, so the strip
        // from 545 to 553 checked at the end must stay empty between the two texts.
        const QRect between(260, 10, 1000 - 455 - 260, 20);
        const QColor neutral = board_colors::kNeutral;
        QVERIFY(!testing::HasColour(PaintBoard(*window, 1000, kBoardHeight), between, neutral,
                                    testing::kTextTolerance));
        window->SetLeftOutSignals(10465);
        const QImage painted = PaintBoard(*window, 1000, kBoardHeight);
        QVERIFY(testing::HasColour(painted, between, neutral, testing::kTextTolerance));
        // The 120-minute frame keeps its place, clear of the new text.
        QVERIFY(!testing::HasColour(painted, QRect(between.right() + 1, 10, 9, 20), neutral,
                                    testing::kTextTolerance));
    }

    // The count is painted by the board, so a new count must repaint the
    // board, not only the window around it.
    void newSignalCountRepaintsTheBoard() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* board = window->findChild<QWidget*>(QStringLiteral("boardFrame"));
        QVERIFY(board);
        // Lets the paints caused by showing the window pass before counting starts; one of them
        // would otherwise be taken for the repaint looked for.
        QTest::qWait(50);
        class PaintCount : public QObject {
        public:
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint;
                // Returning false passes the event on, so the board still paints as usual while
                // being counted.
                return false;
            }
        } count;
        board->installEventFilter(&count);
        window->SetSignalCount(7);
        // A requested repaint is delivered later by the event loop, so the count is polled instead
        // of read at once.
        QTRY_VERIFY(count.paints > 0);
        board->removeEventFilter(&count);
    }

    // The board paints through a bitmap kept from paint to paint: each paint,
    // the second one and one after a resize too, shows what drawing straight
    // onto an image shows.
    void paintThroughItsBitmapShowsTheBoard() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* board = window->findChild<QWidget*>(QStringLiteral("boardFrame"));
        QVERIFY(board);
        AddAged(0, 50, 10);
        AddAged(1, 20, 5);
        // The records sit at x 50 and 90, well left of the 700 - 40 = 660 at which painting starts
        // to scroll, so at that size both paintings see the same columns.
        for (const QSize size : {board->size(), board->size(), QSize(700, 150)}) {
            board->resize(size);
            // Images of different formats do not compare equal, hence the conversion before the
            // comparison.
            const QImage painted = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(painted, PaintBoard(*window, size.width(), size.height()));
        }
    }

    // The first record stands at x 50 and each further one 40 to the right of the last. Two shifts
    // left and one right move 50 and 90 to 10 and 50, so the third record lands at 90; counting
    // columns from the start would have put it at 130.
    void columnsFollowTheLastRecord() {
        window->AddSignal(0, 5);
        window->AddSignal(1, 5);
        QCOMPARE(window->m_signals[0].x, 50);
        QCOMPARE(window->m_signals[1].x, 90);
        window->ShiftBoardLeft();
        window->ShiftBoardLeft();
        window->ShiftBoardRight();
        QCOMPARE(window->m_signals[0].x, 10);
        window->AddSignal(0, 5);
        QCOMPARE(window->m_signals[2].x, 90);
    }

    // The raw strength is divided first and the quotient is held against the alarm level: 10 / 3
    // gives 3, which reaches level 3 but not level 4. Divisors below 1 act as 1, so 10 stays 10.
    // With divisor 4, -7 becomes -1, below level 1.
    void strengthAndAlarm_data() {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("alarmLevel");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("strength");
        QTest::addColumn<bool>("alarm");
        QTest::newRow("divided, alarm reached") << 3 << 3 << 10 << 3 << true;
        QTest::newRow("divided, alarm not reached") << 3 << 4 << 10 << 3 << false;
        QTest::newRow("divisor 0 counts as 1") << 0 << 10 << 10 << 10 << true;
        QTest::newRow("negative divisor counts as 1") << -4 << 11 << 10 << 10 << false;
        QTest::newRow("truncates toward zero") << 4 << 1 << -7 << -1 << false;
    }
    void strengthAndAlarm() {
        QFETCH(int, divisor);
        QFETCH(int, alarmLevel);
        QFETCH(int, raw);
        testing::EditSettings(*window, [&](ChartSettings& s) { s.strengthDivisor = divisor; });
        testing::EditSettings(*window, [&](ChartSettings& s) { s.alarmLevel = alarmLevel; });
        window->AddSignal(0, raw);
        const BoardEntry& record = window->m_signals.back();
        QTEST(record.strength, "strength");
        // The bar grows upward from row H - 41: strength 3 at height 160 gives a top of 116, and
        // strength -1 gives 120.
        QCOMPARE(record.barTop, kBoardHeight - record.strength - 41);
        QTEST(sounds.contains(kAlarm), "alarm");
    }

    void barStandsOnTheTimeText() {
        testing::EditSettings(*window, [&](ChartSettings& s) { s.strengthDivisor = 3; });
        window->AddSignal(0, 10);  // strength 3: top at H - 44
        window->AddSignal(1, 10);
        const QImage board = PaintBoard(*window, 400, kBoardHeight);
        const int H = kBoardHeight;
        // With the top at H - 44, row H - 43 lies just inside the bar, while the rows from H - 48
        // checked next lie above it and must be free. The bars are looked for at different offsets
        // in their 40-pixel columns, 16 for buy and 13 for sell.
        QVERIFY(HasColour(board, QRect(50 + 16, H - 43, 3, 1), board_colors::kBuy));
        QVERIFY(!HasColour(board, QRect(50 + 10, H - 48, 12, 2), board_colors::kBuy));
        QVERIFY(HasColour(board, QRect(90 + 13, H - 43, 3, 1), board_colors::kSell));
        QVERIFY(!HasColour(board, QRect(90 + 13, H - 43, 3, 1), board_colors::kBuy));
        QVERIFY(HasColour(board, QRect(50, H - 19, 40, 14), board_colors::kBuy, kTextTolerance));
    }

    // The corrector is added to the hour alone, with no wrap and no change of date: 1 - 3 gives
    // -2, and 23 + 2 gives 25 while the date stays 31:12:10. Numbers are not padded, except for
    // the two-digit year.
    void timeAndDateTexts_data() {
        QTest::addColumn<int>("corrector");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::newRow("negative corrector")
            << -3 << qint64(LocalSeconds(2009, 3, 5, 1, 5, 9)) << "-2:5:9"
            << "5:3:09";
        QTest::newRow("hour not wrapped")
            << 2 << qint64(LocalSeconds(2010, 12, 31, 23, 15, 4)) << "25:15:4"
            << "31:12:10";
        QTest::newRow("midnight") << 0 << qint64(LocalSeconds(2024, 1, 9, 0, 0, 0)) << "0:0:0"
                                  << "9:1:24";
    }
    void timeAndDateTexts() {
        QFETCH(int, corrector);
        QFETCH(qint64, at);
        testing::EditSettings(*window, [&](ChartSettings& s) { s.timeCorrector = corrector; });
        now = at;
        window->AddSignal(1, 1);
        QTEST(QString::fromStdString(window->m_signals.back().timeText), "time");
        QTEST(QString::fromStdString(window->m_signals.back().dateText), "date");
        // The stored time stays uncorrected; the corrector alters the text alone.
        QCOMPARE(window->m_signals.back().createdAt, at);
    }

    // Records as (direction, strength, minutes ago); differences of the
    // 15, 30, 60 and 120 minute frames, a negative one where selling leads.
    void frameTallies_data() {
        using Records = QList<QList<int>>;
        using Differences = QList<int>;
        QTest::addColumn<Records>("records");
        QTest::addColumn<Differences>("expected");
        QTest::newRow("buy 50 then sell 10")
            << Records{{0, 50, 10}, {1, 10, 20}} << Differences{50, 40, 40, 40};
        // The sell of 30, 40 minutes old, falls into the 60 and 120 minute frames; the buy of 5,
        // 100 minutes old, into the 120 minute one alone. That gives 0, 0, -30 and 5 - 30 = -25.
        QTest::newRow("sell leads")
            << Records{{1, 30, 40}, {0, 5, 100}} << Differences{0, 0, -30, -25};
        QTest::newRow("121 minutes counts in none")
            << Records{{0, 7, 121}} << Differences{0, 0, 0, 0};
        // An age equal to the frame's length still counts; one minute more, as in the row before,
        // does not.
        QTest::newRow("120 minutes counts in the longest")
            << Records{{0, 7, 120}} << Differences{0, 0, 0, 7};
        QTest::newRow("from the future counts in all")
            << Records{{1, 9, -30}} << Differences{-9, -9, -9, -9};
        QTest::newRow("equal sums") << Records{{0, 8, 1}, {1, 8, 2}} << Differences{0, 0, 0, 0};
        // The clock set back: the last record is too old for every frame, yet
        // the one before it still counts.
        QTest::newRow("after an older one")
            << Records{{0, 5, 10}, {1, 7, 200}} << Differences{5, 5, 5, 5};
        // Old records stand before and after the one that counts, so a recount may not stop at the
        // first record that is too old.
        QTest::newRow("older ones on both sides")
            << Records{{1, 3, 300}, {0, 5, 10}, {1, 7, 200}, {1, 4, 130}}
            << Differences{5, 5, 5, 5};
    }
    void frameTallies() {
        QFETCH(QList<QList<int>>, records);
        QFETCH(QList<int>, expected);
        for (const QList<int>& r : records) AddAged(r[0], r[1], r[2]);
        for (int f = 0; f < 4; ++f) {
            const FrameTally& frame = window->m_frames[f];
            // A tally holds the size of the lead and, apart from it, which side leads; joining
            // them gives the signed numbers of the table.
            const int signedDifference = frame.buyLeads ? frame.difference : -frame.difference;
            QCOMPARE(signedDifference, expected[f]);
        }
    }

    void frameCountersColouredByTheLeader() {
        AddAged(0, 50, 10);
        AddAged(1, 10, 20);
        // The 120 minute frame now holds 50 bought against 100 sold, while the shorter ones still
        // have buy ahead by 50, 40 and 40.
        AddAged(1, 90, 100);  // sell leads only in the 120-minute frame
        const int W = 1000;
        const QImage board = PaintBoard(*window, W, kBoardHeight);
        // The frames' centres are 100 apart, so bands of this width touch but do not overlap, and
        // a colour found belongs to one counter.
        auto band = [](int centre) { return QRect(centre - 50, 10, 100, 20); };
        QVERIFY(HasColour(board, band(W - 95), board_colors::kBuy, kTextTolerance));
        QVERIFY(!HasColour(board, band(W - 95), board_colors::kSell, kTextTolerance));
        QVERIFY(HasColour(board, band(W - 395), board_colors::kSell, kTextTolerance));

        // Cleared directly and without a recount, which would fill the tallies again from the
        // records still there.
        window->m_frames = {};
        const QImage empty = PaintBoard(*window, W, kBoardHeight);
        for (int centre : {W - 95, W - 195, W - 295, W - 395}) {
            QVERIFY(HasColour(empty, band(centre), board_colors::kNeutral, kTextTolerance));
            QVERIFY(!HasColour(empty, band(centre), board_colors::kBuy, kTextTolerance));
        }
        QVERIFY(HasColour(empty, QRect(0, 10, 250, 20), board_colors::kNeutral, kTextTolerance));
    }

    void priceTextAboveEveryBar_data() {
        QTest::addColumn<bool>("showPrice");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void priceTextAboveEveryBar() {
        QFETCH(bool, showPrice);
        testing::EditSettings(*window, [&](ChartSettings& s) { s.showPrice = showPrice ? 1 : 0; });
        window->m_priceText = "1.2345";
        window->AddSignal(1, 60);  // a sell, price drawn in the buy colour
        // The bar's top is row 160 - 60 - 41 = 59, and the price is looked for in the rows 44 to
        // 56 above it. Buy colour on a sell record can there be told from the bar's own colour.
        const int top = kBoardHeight - 60 - 41;
        const QImage board = PaintBoard(*window, 400, kBoardHeight);
        QCOMPARE(HasColour(board, QRect(50, top - 15, 40, 13), board_colors::kBuy, kTextTolerance),
                 showPrice);
    }

    // The board moves left once a record reaches W - 40, unless it is held.
    void automaticScroll_data() {
        // With 24 records the last stands at 50 + 23 * 40 = 970. Widths 1000 and 1010 put the
        // limit at 960 and 970, so the board moves one column and the first record goes from 50 to
        // 10; width 1011 puts it at 971 and nothing moves.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dragging");
        QTest::addColumn<int>("firstX");
        QTest::newRow("last beyond W - 40") << 1000 << false << 10;
        QTest::newRow("last at W - 40") << 1010 << false << 10;
        QTest::newRow("last left of W - 40") << 1011 << false << 50;
        QTest::newRow("held by the mouse") << 1000 << true << 50;
    }
    void automaticScroll() {
        QFETCH(int, width);
        QFETCH(bool, dragging);
        for (int i = 0; i < 24; ++i) window->AddSignal(i % 2, 10);
        QCOMPARE(window->m_signals.back().x, 970);
        window->m_dragging = dragging;
        PaintBoard(*window, width, kBoardHeight);
        QTEST(window->m_signals.front().x, "firstX");
        // After the move the last record is at 930, left of the limit, so painting again must not
        // scroll further.
        PaintBoard(*window, width, kBoardHeight);  // the next paint leaves it there
        QTEST(window->m_signals.front().x, "firstX");
    }
    // A long board, moved left until its newest column shows, with columns
    // cut by its left edge, painted pixel for pixel as its picture in
    // fixed_board.png. QUILLMARK_WRITE_FIXED_BOARD=<path> writes the painting.
    void longBoardPaintsAsItsPicture() {
        testing::EditSettings(*window, [&](ChartSettings& s) { s.showPrice = 1; });
        window->SetSignalCount(4321);
        // Gives a varied but repeatable board: strengths from 5 to 74, a sell for each third
        // record, ages falling from 130 to 11 minutes and prices rising from 1.3800 to 1.4633.
        for (int i = 0; i < 120; ++i) {
            window->m_priceText = QStringLiteral("1.%1").arg(3800 + i * 7).toStdString();
            AddAged(i % 3 == 0 ? 1 : 0, 5 + i * 13 % 70, 130 - i);
        }
        QImage painted;
        for (int paint = 0; paint < 3; ++paint) painted = PaintBoard(*window, 1000, kBoardHeight);
        // The newest record started at 50 + 119 * 40 = 4810, so three paints had to make up 97
        // columns. It stops at 930, the first column left of 960, and 24 columns before it one
        // stands at -30, cut by the left edge.
        QCOMPARE(window->m_signals.back().x, 930);
        // Written before the comparison, so the painting can be had even when it does not match
        // the stored picture.
        if (const QByteArray out = qgetenv("QUILLMARK_WRITE_FIXED_BOARD"); !out.isEmpty())
            QVERIFY(painted.save(QString::fromLocal8Bit(out), "png"));
        const QImage picture =
            QImage(QStringLiteral(QUILLMARK_FIXED_BOARD)).convertToFormat(QImage::Format_RGB32);
        // A picture that cannot be loaded is a null image of size 0 x 0 and fails here, before any
        // pixel is read.
        QCOMPARE(picture.size(), painted.size());
        // Halves that differ, side by side and top to bottom, show that the picture has content; a
        // blank one would match a blank painting and prove nothing.
        QVERIFY(picture.copy(0, 0, 500, kBoardHeight) != picture.copy(500, 0, 500, kBoardHeight));
        QVERIFY(picture.copy(0, 0, 1000, 80) != picture.copy(0, 80, 1000, 80));
        // Counting all differing pixels makes a failure report how far the painting is off.
        int differing = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                differing += painted.pixel(x, y) != picture.pixel(x, y);
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(SignalBoardTest)
#include "signal_board_test.moc"
