// The journal of live sessions: its rows are the replay's evaluation of the
// same quotes, row for row; a journal that cannot be used is said in the
// caption and left as it is; a full disk delays the journal, not the ticks.
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/file_io.h"
#include "bundled_prices.h"
#include "fake_board.h"
#include "journal/journal.h"
#include "session/chart_session.h"
#include "session/journal_queue.h"
#include "support/current_folder.h"
#include "support/file_size_limit.h"
#include "tools/replay/replay_command.h"

using namespace quillmark;
using namespace std::chrono_literals;

namespace {

using quillmark::testing::kBundledSeries;

std::vector<std::string> Prices(std::size_t count) {
    return quillmark::testing::BundledPrices(0, count);
}

// A file that cannot be opened gives an empty string, so comparing it with expected content fails
// instead of throwing.
std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A live session driven by hand: a price file in the current folder, a fake board with the given
// settings, and ticks made by the test. Its path is taken from the current folder on construction,
// so the temporary folder must be in place first.
struct Watch {
    Watch(StoreRegistry& registry, int sensitivity, int profitLevel) : session(registry) {
        board.sensitivity = sensitivity;
        board.profitLevel = profitLevel;
        session.SetBoard(&board);
        session.Engine().LayOutChart(1000, 700);  // the replay's page
        priceFile = QDir::current().filePath("USDCHF.dat").toStdString();
    }
    // The unnamed stream closes at the end of its statement, so the price is on disk before the
    // file's time is set; a later flush would overwrite that time. Access and modification time
    // get the same second, the first write 1'700'000'001, the next one more.
    void Write(const std::string& price) {
        std::ofstream(priceFile, std::ios::trunc) << price << '\n';
        const timespec times[2] = {{++second, 0}, {second, 0}};
        QVERIFY(::utimensat(AT_FDCWD, priceFile.c_str(), times, 0) == 0);
    }
    // The file must exist before the session opens it, so the first price is written ahead of the
    // opening.
    void Start(const std::string& price) {
        Write(price);
        session.OpenPriceFile(priceFile);
    }
    // Calls the tick directly, so each price gets exactly one and no timer has to run between two
    // prices.
    void Feed(const std::string& price) {
        Write(price);
        session.Tick();
    }

    // Stepped before each write, so two writes within one clock second, or of the same price,
    // still leave different modification times.
    std::int64_t second = 1'700'000'000;
    std::string priceFile;
    // Declared before the session, which is given its address: members are destroyed in reverse
    // order, so the board outlives the session.
    testing::FakeBoard board;
    ChartSession session;
};

// Worked out anew at each call, so it follows the temporary folder of the running test.
std::string JournalPath() {
    return QDir::current().filePath("signals/journal.sqlite").toStdString();
}

}  // namespace

class SessionJournalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and cleanup after it, so no test finds the
    // signals or replay folder of another.
    void init() { m_folder = std::make_unique<quillmark::testing::TemporaryCurrentFolder>(); }
    void cleanup() { m_folder.reset(); }

    void rowsAreTheReplaysEvaluationRowForRow();
    void damagedJournalIsSaidAndKeptWhileTheAnalysisGoesOn();
    void fullDiskDelaysTheJournalNotTheTicks();

private:
    // quillmark-replay --check-journal on the same quotes finds the same
    // signals, and a journal changed afterwards differs at the changed row.
    static void CheckAgainstReplay(std::size_t count);

    std::unique_ptr<quillmark::testing::TemporaryCurrentFolder> m_folder;
};

// Runs the quotes through a live session, then through the replay, and compares the two lists of
// signals. The live session sits in a scope of its own, because its journal is read only after the
// session is gone.
void SessionJournalTest::rowsAreTheReplaysEvaluationRowForRow() {
    const auto prices = Prices(3000);
    {
        StoreRegistry registry;
        Watch live(registry, 3, 20);
        live.Start(prices[0]);
        // Starts at 1, since Start has already used the first price.
        for (std::size_t i = 1; i < prices.size(); ++i) live.Feed(prices[i]);
        QVERIFY(live.board.signals > 10);
        QVERIFY(live.session.Journal());
        QCOMPARE(live.session.Journal()->Path(), JournalPath());
        // The board hears of the journal between ticks only: once the
        // settings are confirmed, and as the journal changes.
        QVERIFY(live.board.journals.empty());
        // The loop above never returns to the event loop, so no news of the journal can have
        // reached the board. Drain comes first, then QTRY_VERIFY runs the event loop until the
        // news is delivered.
        live.session.Journal()->Drain();
        QTRY_VERIFY(live.board.journals.size() >= 2);
        QCOMPARE(live.board.journals.front(), JournalPath());
    }  // the program ends: the journal is written out

    std::filesystem::create_directories("replay");
    std::string csv = "price\n";
    for (const std::string& price : prices) csv += price + "\n";
    QVERIFY(WriteFileAtomically("replay/USDCHF.csv", csv));
    std::ostringstream out, err;
    QCOMPARE(ReplayCommand({"--column", "price", "--symbol", "USDCHF", "--sensitivity", "3",
                            "--profit", "20", "--start-dir", "replay", "--evaluate",
                            "replay/evaluation.csv", "replay/USDCHF.csv"},
                           out, err),
             0);
    std::vector<std::string> expected;
    std::ifstream evaluation("replay/evaluation.csv");
    // Each line counts as a signal, none is skipped as a heading. "57,sell,58,1.193,win,14" first
    // loses its last field and then becomes "57,sell,58,1.193,hit".
    for (std::string line; std::getline(evaluation, line);) {
        // tick,side,strength,price,outcome,quotes: all but the quotes.
        line = line.substr(0, line.rfind(','));
        // The replay and the journal use different words for a decided signal; an outcome that is
        // neither win nor loss stays as it is.
        for (const auto& [from, to] : {std::pair{",win", ",hit"}, {",loss", ",miss"}}) {
            if (line.ends_with(from)) line = line.substr(0, line.rfind(',')) + to;
        }
        expected.push_back(line);
    }

    std::vector<std::string> journaled;
    int decided = 0;
    for (const JournalRow& row : Journal(JournalPath()).Rows()) {
        QCOMPARE(row.stream, (JournalStream{"USDCHF", 3, 20}));
        const auto outcome = std::string(OutcomeText(row.outcome));
        journaled.push_back(std::to_string(row.tick) +
                            (row.side == Side::Buy ? ",buy," : ",sell,") +
                            std::to_string(row.strength) + "," + row.price + "," + outcome);
        // Adds one for each row that is no longer open; the check below makes sure that decided
        // outcomes are compared too, not just open ones.
        decided += row.outcome != JournalOutcome::Open;
    }
    QVERIFY(decided > 5);
    QCOMPARE(journaled.size(), expected.size());
    // This changes a row of the journal on disk. The loop below is not affected, since the rows
    // were copied into journaled beforehand.
    CheckAgainstReplay(journaled.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The price text is the quote's, the evaluation's is the engine's number.
        const auto withoutPrice = [](const std::string& line) {
            const auto last = line.rfind(',');
            return line.substr(0, line.rfind(',', last - 1)) + line.substr(last);
        };
        QVERIFY2(withoutPrice(journaled[i]) == withoutPrice(expected[i]),
                 qPrintable(QString::fromStdString(journaled[i] + " != " + expected[i])));
    }
}

// Needs the journal and the replay's price file in place, and a count of at least 1, as the row at
// count / 2 is picked for the change.
void SessionJournalTest::CheckAgainstReplay(std::size_t count) {
    const auto check = [] {
        std::ostringstream out, err;
        const int status = ReplayCommand(
            {"--column", "price", "--symbol", "USDCHF", "--sensitivity", "3", "--profit", "20",
             "--start-dir", "replay", "--check-journal", JournalPath(), "replay/USDCHF.csv"},
            out, err);
        const std::string text = out.str();
        // Drops the first line of the output and keeps the verdict. Without a line end, npos + 1
        // wraps to 0 and the whole text is kept.
        return std::pair{status, text.substr(text.find('\n') + 1)};
    };
    std::filesystem::remove_all("replay/signals");  // as they were when the live run started
    QCOMPARE(check(), std::pair(0, "the same " + std::to_string(count) + " signals\n"));
    const auto rows = Journal(JournalPath()).Rows();
    const JournalRow& changed = rows[count / 2];
    // The row read before keeps its old strength, which is why the expected text adds 1 for the
    // journal's side and not for the replay's.
    SqliteDatabase(JournalPath())
        .Execute("UPDATE signals SET strength = strength + 1 WHERE id = " +
                 std::to_string(changed.id));
    const auto [status, text] = check();
    QCOMPARE(status, 1);
    const std::string side = changed.side == Side::Buy ? "buy" : "sell";
    // The message counts signals from one: with 20 signals the row at index 10 is changed and
    // reported as signal 11.
    const std::string expected =
        "signal " + std::to_string(count / 2 + 1) + " differs: the journal has tick " +
        std::to_string(changed.tick) + ", " + side + ", strength " +
        std::to_string(changed.strength + 1) + ", the replay tick " + std::to_string(changed.tick) +
        ", " + side + ", strength " + std::to_string(changed.strength) + "\n";
    QCOMPARE(text, expected);
}

void SessionJournalTest::damagedJournalIsSaidAndKeptWhileTheAnalysisGoesOn() {
    // 3000 equal letters lack the header of an SQLite file, so SQLite itself refuses it as not a
    // database.
    const std::string garbage(3000, 'q');
    std::filesystem::create_directories("signals");
    QVERIFY(WriteFileAtomically(JournalPath(), garbage));
    const auto prices = Prices(200);
    StoreRegistry registry;
    Watch live(registry, 3, 20);
    live.Start(prices[0]);
    for (std::size_t i = 1; i < prices.size(); ++i) live.Feed(prices[i]);
    // Only the start is compared: the caption must name the fault first and still go on to the
    // working state.
    QVERIFY2(live.board.caption.starts_with("no journal: the journal " + JournalPath() +
                                            " cannot be used: file is not a database | working"),
             live.board.caption.c_str());
    QVERIFY(live.session.AnalysisTimerActive());
    QCOMPARE(Bytes(JournalPath()), garbage);
}

void SessionJournalTest::fullDiskDelaysTheJournalNotTheTicks() {
    const std::string path = JournalPath();
    JournalQueue queue(path, 20ms);
    // Drained before the limit is set, so that the journal file exists and its size can be taken
    // below.
    queue.Drain();
    JournalRow signal;
    signal.stream = {"USDCHF", 3, 20};
    signal.price = "1.2000";
    signal.time = "2027-01-04T10:00:00.000Z";
    signal.tick = -1;
    signal.distance = 0.0020;
    QSignalSpy notices(&queue, &JournalQueue::noticeChanged);
    {
        // The limit is the journal's present size, so the file cannot grow until this scope ends.
        testing::FileSizeLimit full(std::filesystem::file_size(path));
        QVERIFY(full.active());
        for (int i = 0; i < 500; ++i) queue.Signal(signal);
        // The quote is 0.0030 above the signals' price, past their distance of 0.0020, so it
        // decides them all as hits. It comes after them in the queue, and that order must survive
        // the failed writes.
        queue.Quote(signal.stream, 1.2030, "1.2030", "2027-01-04T10:00:01.000Z", 0.0020);
        QTRY_VERIFY(queue.Notice().English().starts_with("cannot write the journal: "));
    }
    QTRY_VERIFY_WITH_TIMEOUT(queue.Notice().empty(), 10'000);
    queue.Drain();
    const auto rows = Journal(path).Rows();
    // The 500 signals are equal in every field, so this also shows that none was merged with
    // another or written twice on a retry.
    QCOMPARE(rows.size(), std::size_t{500});
    for (const JournalRow& row : rows) QCOMPARE(row.outcome, JournalOutcome::Hit);
    // One change when the failure is announced, and one when it is cleared.
    QVERIFY(notices.size() >= 2);
}

QTEST_GUILESS_MAIN(SessionJournalTest)
#include "session_journal_test.moc"
