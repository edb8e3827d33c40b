// The events of live sessions: their files validate against the schema,
// their seq runs on across restarts, their signals are the replay's, and
// the feed's quiet spells and the events folder's failures are told.
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "base/file_io.h"
#include "bundled_prices.h"
#include "fake_board.h"
#include "session/chart_session.h"
#include "storage/event_line.h"
#include "storage/event_log.h"
#include "support/current_folder.h"
#include "tools/replay/replay_command.h"

using namespace quillmark;
using namespace std::chrono_literals;

namespace {

using quillmark::testing::kBundledSeries;

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Field(const std::string& line, const std::string& name) {
    const std::regex field("\"" + name + "\":(\"[^\"]*\"|[^,}]*)");
    std::smatch match;
    return std::regex_search(line, match, field) ? match[1].str() : std::string();
}

// The signal events of a file's lines, each without its time.
std::vector<std::string> SignalsWithoutTime(const std::vector<std::string>& lines) {
    std::vector<std::string> signals;
    const std::regex time(R"("time":"[^"]*",)");
    for (const std::string& line : lines) {
        if (Field(line, "kind") == "\"signal\"")
            signals.push_back(std::regex_replace(line, time, ""));
    }
    return signals;
}

// The seqs of the lines run 1, 2, 3 ... without a gap.
bool SeqsRunOn(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (EventSeq(lines[i]) != i + 1) {
            qWarning("line %zu: %s", i + 1, lines[i].c_str());
            return false;
        }
    }
    return true;
}

// The feed's fake clock, and a price file whose every rewrite is a second
// after the one before, as quotes a second apart would be.
struct FeedClock {
    std::chrono::steady_clock::time_point now{};
    std::int64_t second = 1'700'000'000;
};

struct Watch {
    Watch(StoreRegistry& registry, std::string name, int sensitivity, int profitLevel,
          FeedClock& feedClock)
        : symbol(std::move(name)), clock(feedClock), session(registry) {
        board.sensitivity = sensitivity;
        board.profitLevel = profitLevel;
        session.SetBoard(&board);
        session.SetFeedClock([this] { return clock.now; });
        session.Engine().LayOutChart(1000, 700);  // the replay's page
        priceFile = QDir::current().filePath(QString::fromStdString(symbol + ".dat")).toStdString();
    }
    void Write(const std::string& price) {
        std::ofstream(priceFile, std::ios::trunc) << price << '\n';
        const timespec times[2] = {{++clock.second, 0}, {clock.second, 0}};
        QVERIFY(::utimensat(AT_FDCWD, priceFile.c_str(), times, 0) == 0);
    }
    void Start(const std::string& price) {
        Write(price);
        session.OpenPriceFile(priceFile);
    }
    void Feed(const std::string& price) {
        Write(price);
        session.Tick();
    }
    std::string EventFile() const {
        return EventLogPath("events",
                            EventStreamName(symbol, board.sensitivity, board.profitLevel));
    }

    std::string symbol;
    FeedClock& clock;
    std::string priceFile;
    testing::FakeBoard board;
    ChartSession session;
};

}  // namespace

class SessionEventsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_folder = std::make_unique<quillmark::testing::TemporaryCurrentFolder>(); }
    void cleanup() { m_folder.reset(); }

    void twoInstrumentsWriteValidEventsThatTheReplayWritesToo();
    void seqRunsOnAcrossRestartsAndCutLines();
    void staleFeedIsToldOnceAndItsReturnOnce();
    void unwritableEventsFolderIsSaidRetriedAndLosesNothing();

private:
    // The schema's own check of the files, by python3's jsonschema.
    static void Validate(const QStringList& files) {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(
            QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(QUILLMARK_SOURCE_DIR "/tests/session/validate_events.py"),
                        QStringLiteral(QUILLMARK_SOURCE_DIR "/docs/events.schema.json")} +
                files);
        QVERIFY(check.waitForFinished(60'000));
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                 check.readAll().constData());
    }

    // The lines quillmark-replay --events-json writes for the prices.
    std::vector<std::string> Replayed(const std::string& symbol,
                                      const std::vector<std::string>& prices, int sensitivity,
                                      int profitLevel) {
        const std::string dir =
            m_folder->filePath(QString::fromStdString("replay-" + symbol)).toStdString();
        std::filesystem::create_directories(dir);
        std::string csv = "price\n";
        for (const std::string& price : prices) csv += price + "\n";
        const std::string series = dir + "/" + symbol + ".csv";
        const std::string events = dir + "/events.jsonl";
        if (!WriteFileAtomically(series, csv)) return {};
        std::ostringstream out, err;
        const int status =
            ReplayCommand({"--column", "price", "--symbol", symbol, "--sensitivity",
                           std::to_string(sensitivity), "--profit", std::to_string(profitLevel),
                           "--start-dir", dir, "--events-json", events, series},
                          out, err);
        if (status != 0) qWarning("%s", err.str().c_str());
        Validate({QString::fromStdString(events)});
        return Lines(events);
    }

    std::unique_ptr<quillmark::testing::TemporaryCurrentFolder> m_folder;
};

// Two instruments, fed live: each writes its own stream, every line valid,
// numbered without a gap, and their signals are those of the replay on the
// same quotes, field for field but the time.
void SessionEventsTest::twoInstrumentsWriteValidEventsThatTheReplayWritesToo() {
    const auto usdchf = quillmark::testing::BundledPrices(0, 3000);
    const auto eurusd = quillmark::testing::BundledPrices(20000, 3000);
    FeedClock clock;
    std::vector<QByteArray> heard;
    std::string usdchfFile, eurusdFile;
    {
        StoreRegistry registry;
        Watch a(registry, "USDCHF", 3, 20, clock);
        Watch b(registry, "EURUSD", 5, 50, clock);
        a.Start(usdchf[0]);
        b.Start(eurusd[0]);
        QVERIFY(a.session.Events() && b.session.Events());
        QCOMPARE(a.session.Events()->Name(), std::string("USDCHF_s3p20"));
        connect(&a.session, &ChartSession::eventLine, this,
                [&heard](const QString& stream, quint64 seq, const QByteArray& line) {
                    QCOMPARE(stream, QStringLiteral("USDCHF_s3p20"));
                    QCOMPARE(EventSeq(line.trimmed().toStdString()),
                             std::optional<std::uint64_t>(seq));
                    heard.push_back(line);
                });
        for (std::size_t i = 1; i < usdchf.size(); ++i) {
            clock.now += 1s;
            a.Feed(usdchf[i]);
            b.Feed(eurusd[i]);
        }
        QVERIFY(a.board.signals > 10 && b.board.signals > 10);
        usdchfFile = a.EventFile();
        eurusdFile = b.EventFile();
    }  // the sessions end, their streams are written out
    Validate({QString::fromStdString(usdchfFile), QString::fromStdString(eurusdFile)});
    const auto liveA = Lines(usdchfFile);
    const auto liveB = Lines(eurusdFile);
    QVERIFY(SeqsRunOn(liveA));
    QVERIFY(SeqsRunOn(liveB));
    QCOMPARE(Field(liveA.front(), "state"), std::string("\"started\""));
    QCOMPARE(Field(liveA.back(), "by"), std::string("\"program_end\""));
    // What listeners heard is what the file holds, from the first signal on.
    QCOMPARE(heard.size() + 1, liveA.size());
    for (std::size_t i = 0; i < heard.size(); ++i)
        QCOMPARE(heard[i].toStdString(), liveA[i + 1] + "\n");

    const auto replayA = Replayed("USDCHF", usdchf, 3, 20);
    const auto replayB = Replayed("EURUSD", eurusd, 5, 50);
    QVERIFY(SignalsWithoutTime(liveA) == SignalsWithoutTime(replayA));
    QVERIFY(SignalsWithoutTime(liveB) == SignalsWithoutTime(replayB));
    QCOMPARE(SignalsWithoutTime(replayA).size(), liveA.size() - 2);
}

// A restart numbers on after the last event; a line that a crash cut is
// dropped and the file goes on cleanly.
void SessionEventsTest::seqRunsOnAcrossRestartsAndCutLines() {
    const auto prices = quillmark::testing::BundledPrices(0, 3000);
    FeedClock clock;
    std::string file;
    std::size_t next = 0;
    for (int run = 0; run < 3; ++run) {
        {
            StoreRegistry registry;
            Watch a(registry, "USDCHF", 3, 20, clock);
            a.Start(prices[next++]);
            for (const std::size_t end = next + 999; next < end; ++next) a.Feed(prices[next]);
            file = a.EventFile();
            if (run == 0) a.session.End(SessionEvent::Stop::User);
        }
        if (run == 1) {
            // The program died amid its next line.
            const std::string cut =
                EncodeEvent({999, {}, "USDCHF", 3, 20}, SaveEvent{}).substr(0, 25);
            std::ofstream(file, std::ios::binary | std::ios::app) << cut;
        }
    }
    Validate({QString::fromStdString(file)});
    const auto lines = Lines(file);
    QVERIFY(SeqsRunOn(lines));
    int started = 0;
    for (const std::string& line : lines) started += Field(line, "state") == "\"started\"";
    QCOMPARE(started, 3);
    QVERIFY(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return Field(line, "by") == "\"user\"";
            }) == 1);
}

// No new quote for the stale time gives one feed event, quotes again one
// more; an unreadable price file the same.
void SessionEventsTest::staleFeedIsToldOnceAndItsReturnOnce() {
    FeedClock clock;
    StoreRegistry registry;
    Watch a(registry, "USDCHF", 1, 20, clock);
    a.session.SetStaleAfter(60s);
    a.Start("1.1930");
    QSignalSpy heard(&a.session, &ChartSession::eventLine);
    const auto feedStates = [&heard] {
        std::vector<std::string> states;
        for (const QList<QVariant>& event : heard) {
            const std::string line = event.at(2).toByteArray().toStdString();
            if (Field(line, "kind") == "\"feed\"") states.push_back(Field(line, "state"));
        }
        return states;
    };
    using States = std::vector<std::string>;
    for (int i = 0; i < 119; ++i) {  // quiet for 59.5 s
        clock.now += 500ms;
        a.session.Tick();
    }
    QCOMPARE(feedStates(), States{});
    clock.now += 500ms;
    a.session.Tick();
    QCOMPARE(feedStates(), States{"\"stale\""});
    QCOMPARE(Field(heard.back().at(2).toByteArray().toStdString(), "seconds"), std::string("60"));
    for (int i = 0; i < 200; ++i) {
        clock.now += 500ms;
        a.session.Tick();
    }
    QCOMPARE(feedStates(), States{"\"stale\""});
    clock.now += 500ms;
    a.Feed("1.1931");  // the same price would do: a rewrite is a quote
    a.Feed("1.1931");
    QCOMPARE(feedStates(), (States{"\"stale\"", "\"back\""}));

    std::filesystem::remove(a.priceFile);
    for (int i = 0; i < 5; ++i) a.session.Tick();
    a.Feed("1.1932");
    QCOMPARE(feedStates(), (States{"\"stale\"", "\"back\"", "\"unreadable\"", "\"back\""}));
    a.session.End();
    Validate({QString::fromStdString(a.EventFile())});
}

// An events folder that cannot be written is said in the caption, once,
// and tried again; the ticks go on, and no event is lost.
void SessionEventsTest::unwritableEventsFolderIsSaidRetriedAndLosesNothing() {
    std::ofstream("events") << "a file where the folder goes";
    const auto prices = quillmark::testing::BundledPrices(0, 1500);
    FeedClock clock;
    StoreRegistry registry;
    Watch a(registry, "USDCHF", 3, 20, clock);
    a.Start(prices[0]);
    const std::string notice = "cannot write events: cannot create " +
                               QDir::current().filePath("events").toStdString() +
                               ": Not a directory";
    QTRY_VERIFY2(a.board.caption.starts_with(notice), a.board.caption.c_str());
    for (std::size_t i = 1; i < prices.size(); ++i) a.Feed(prices[i]);
    QCoreApplication::processEvents();
    QVERIFY(a.board.signals > 0);
    QVERIFY2(a.board.caption.starts_with(notice), a.board.caption.c_str());
    QCOMPARE(a.board.caption.find(notice, 1), std::string::npos);  // said once
    QVERIFY(a.board.caption.find("| working...") != std::string::npos);

    std::filesystem::remove("events");
    a.session.Events()->SetRetryInterval(10ms);
    QTRY_VERIFY2(a.board.caption.starts_with("working..."), a.board.caption.c_str());
    a.session.End();
    a.session.Events()->Drain();
    const auto lines = Lines(a.EventFile());
    QVERIFY(SeqsRunOn(lines));
    QCOMPARE(lines.size(), std::size_t(a.board.signals) + 2);
}

QTEST_GUILESS_MAIN(SessionEventsTest)
#include "session_events_test.moc"
