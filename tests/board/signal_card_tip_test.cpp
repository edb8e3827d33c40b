// A bar's card names the journal's row of its signal and the figures of the
// signals like it; without the journal or the row it says so.
#include "board/signal_card_tip.h"

#include <QTest>

#include "journal/journal.h"
#include "support/journal_row.h"
#include "support/temp_dir.h"

using namespace quillmark;

class SignalCardTipTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cardOfABar() {
        testing::TempDir dir;
        const std::string path = dir / kJournalFileName;
        {
            Journal journal(path);
            JournalRow row = testing::SignalRow();
            row.level = 20;
            row.repeat = 4;
            row.strength = 12;
            journal.Add(row);  // a buy that hits
            row.side = Side::Sell;
            journal.Add(row);  // a sell that misses
            journal.Quote(row.stream, 1.2000, "1.2000", row.time, 0.0020);
            journal.Quote(row.stream, 1.2020, "1.2020", row.time, 0.0020);
            row.side = Side::Buy;
            row.price = "1.2020";
            row.strength = 7;
            journal.Add(row);  // open, same band as the first
            journal.Flush();
        }
        ChartSettings settings{};
        settings.sensitivity = 3;
        settings.profitLevel = 20;
        settings.strengthDivisor = 1;
        BoardEntry bar;
        bar.x = 90;
        bar.direction = 0;
        bar.strength = 7;
        bar.priceText = "1.2020";
        QCOMPARE(SignalCardText(path, "USDCHF", settings, bar, 0),
                 QStringLiteral("buy 7 at 1.2020, level 20, repeat 4: open\n"
                                "buys of strength 5-19 (1 decided, 1 open): hit 1.000 [0.207, "
                                "1.000] of 1 base 1.000\n"
                                "result 20 steps after costs of 0 a trade"));
        // The one decided buy won 20 steps; a trade's cost comes off it.
        QVERIFY(SignalCardText(path, "USDCHF", settings, bar, 2.5)
                    .endsWith(QStringLiteral("result 17.5 steps after costs of 2.5 a trade")));
        bar.strength = 8;
        QCOMPARE(SignalCardText(path, "USDCHF", settings, bar, 0),
                 QStringLiteral("buy 8 at 1.2020: not in the journal (yet)"));
        QVERIFY(SignalCardText(dir / "none.sqlite", "USDCHF", settings, bar, 0)
                    .contains(QStringLiteral("cannot be used")));

        const std::vector<BoardEntry> bars = {bar, BoardEntry{130, 0, 5, 1, {}, {}, 0, "1.2"}};
        QCOMPARE(BarAt(bars, 89), nullptr);
        QCOMPARE(BarAt(bars, 90), &bars[0]);
        QCOMPARE(BarAt(bars, 129), &bars[0]);
        QCOMPARE(BarAt(bars, 169), &bars[1]);
        QCOMPARE(BarAt(bars, 170), nullptr);
    }
};

QTEST_MAIN(SignalCardTipTest)
#include "signal_card_tip_test.moc"
