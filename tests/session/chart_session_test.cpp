#include "session/chart_session.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/file_io.h"
#include "bundled_prices.h"
#include "engine/record_codec.h"
#include "fake_board.h"
#include "journal/journal.h"
#include "session/set_lock.h"
#include "support/file_size_limit.h"
#include "tools/replay/replay_command.h"
#include "tools/replay/replay_outputs.h"

using namespace quillmark;

namespace {

using quillmark::testing::kBundledSeries;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// As a feed rewrites its price file, without the cost of making it durable.
void WritePrice(const std::string& path, const std::string& price) {
    std::ofstream(path, std::ios::trunc) << price << '\n';
}

// The signal files of a folder, by name.
std::map<std::string, std::string> SigFilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".sig")
            files[entry.path().filename().string()] = Read(entry.path().string());
    }
    return files;
}

// One instrument watched by a session of the program.
struct Watch {
    Watch(StoreRegistry& registry, std::string name, int sensitivity, int profitLevel)
        : symbol(std::move(name)), session(registry) {
        board.sensitivity = sensitivity;
        board.profitLevel = profitLevel;
        session.SetBoard(&board);
        session.Engine().LayOutChart(1000, 700);  // the replay's page
        priceFile = QDir::current().filePath(QString::fromStdString(symbol + ".dat")).toStdString();
    }
    void Start(const std::string& price) {
        WritePrice(priceFile, price);
        session.OpenPriceFile(priceFile);
    }
    void Feed(const std::string& price) {
        WritePrice(priceFile, price);
        session.Tick();
    }
    std::string Folder() const {
        return QDir::current().filePath("signals/").toStdString() + symbol;
    }

    std::string symbol;
    std::string priceFile;
    testing::FakeBoard board;
    ChartSession session;
};

}  // namespace

class ChartSessionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // Every signal rewrites the export file durably; in memory that costs nothing.
        const QString memory = QStringLiteral("/dev/shm");
        m_folder = QFileInfo(memory).isWritable()
                       ? std::make_unique<QTemporaryDir>(memory + "/chart_session_test-XXXXXX")
                       : std::make_unique<QTemporaryDir>();
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_folder->path());
    }
    void cleanup() {
        QDir::setCurrent(m_previous);
        m_folder.reset();
    }

    void instrumentsLearnAndSaveAsIfAlone();
    void sessionsOfOneSetShareTheirStores();
    void failedSaveIsShownRetriedAndLands();
    void faultStopsOnlyItsSession();
    void setInUseByAnotherProgramIsNeitherLoadedNorSaved();
    void missingPriceFileIsSaidAndTriedAgain();
    void historyAtStartGoesOnAsTheReplayDoes();

private:
    // The signal files the replay writes for the prices alone.
    std::map<std::string, std::string> ReplayedAlone(const std::string& symbol,
                                                     const std::vector<std::string>& prices,
                                                     int sensitivity, int profitLevel) {
        const std::string dir =
            m_folder->filePath(QString::fromStdString("alone-" + symbol)).toStdString();
        std::filesystem::create_directories(dir);
        std::string csv = "price\n";
        for (const std::string& price : prices) csv += price + "\n";
        const std::string series = dir + "/" + symbol + ".csv";
        if (!WriteFileAtomically(series, csv)) return {};
        std::ostringstream out, err;
        const int status =
            ReplayCommand({"--column", "price", "--symbol", symbol, "--sensitivity",
                           std::to_string(sensitivity), "--profit", std::to_string(profitLevel),
                           "--signals", dir + "/signals", "--start-dir", dir, series},
                          out, err);
        if (status != 0) qWarning("%s", err.str().c_str());
        return SigFilesIn(dir + "/signals/" + symbol);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previous;
};

// Two instruments in one program learn, match and save as two programs would.
void ChartSessionTest::instrumentsLearnAndSaveAsIfAlone() {
    const auto usdchf = quillmark::testing::BundledPrices(0, 3000);
    const auto eurusd = quillmark::testing::BundledPrices(20000, 3000);
    {
        StoreRegistry registry;
        Watch a(registry, "USDCHF", 3, 20);
        Watch b(registry, "EURUSD", 5, 50);
        a.Start(usdchf[0]);
        b.Start(eurusd[0]);
        QVERIFY(a.session.Set() && b.session.Set() && a.session.Set() != b.session.Set());
        for (std::size_t i = 1; i < usdchf.size(); ++i) {
            a.Feed(usdchf[i]);
            b.Feed(eurusd[i]);
        }
        QVERIFY(!a.session.Stores().m_buyStore25.empty());
        QVERIFY(!b.session.Stores().m_sellStore25.empty());
    }  // the sessions end and save
    const auto aloneA = ReplayedAlone("USDCHF", usdchf, 3, 20);
    const auto aloneB = ReplayedAlone("EURUSD", eurusd, 5, 50);
    QCOMPARE(aloneA.size(), std::size_t{8});
    QCOMPARE(aloneB.size(), std::size_t{8});
    QVERIFY(SigFilesIn(m_folder->filePath("signals/USDCHF").toStdString()) == aloneA);
    QVERIFY(SigFilesIn(m_folder->filePath("signals/EURUSD").toStdString()) == aloneB);
}

// Two views of one instrument and settings learn into one set: what one
// learns the other matches, and the files are read once.
void ChartSessionTest::sessionsOfOneSetShareTheirStores() {
    PatternRecord<25> stored{};
    stored.pattern[0] = Up;
    const auto storeOne = [&stored] {
        std::filesystem::create_directories("signals/USDCHF");
        QVERIFY(WriteFileAtomically("signals/USDCHF/Signal_By_25_s5p20.sig",
                                    EncodeRecords<PatternRecord<25>>(std::vector{stored})));
    };
    const auto prices = quillmark::testing::BundledPrices(0, 2000);
    int alone = 0;
    {
        // The same start in a program of its own, in a folder of its own.
        QDir::setCurrent(m_folder->path());
        QDir().mkpath("solo");
        QDir::setCurrent(m_folder->filePath("solo"));
        storeOne();
        StoreRegistry registry;
        Watch solo(registry, "USDCHF", 5, 20);
        solo.Start(prices[0]);
        for (std::size_t i = 1; i < prices.size(); ++i) solo.Feed(prices[i]);
        alone = solo.board.signals;
    }
    QDir::setCurrent(m_folder->path());
    storeOne();

    StoreRegistry registry;
    Watch a(registry, "USDCHF", 5, 20);
    Watch b(registry, "USDCHF", 5, 20);
    b.priceFile = a.priceFile;
    a.Start(prices[0]);
    b.Start(prices[0]);
    QVERIFY(a.session.Set() == b.session.Set());
    QCOMPARE(&a.session.Stores(), &b.session.Stores());
    QCOMPARE(a.session.Stores().m_buyStore25.size(), std::size_t{1});
    QCOMPARE(a.session.Stores().m_buyStore25[0].repeatCount, 0);  // read once, not twice

    for (std::size_t i = 1; i < prices.size(); ++i) a.Feed(prices[i]);
    QVERIFY(a.session.Stores().m_buyStore25.size() > 1);
    for (std::size_t i = 1; i < prices.size(); ++i) b.Feed(prices[i]);
    // b met a's lessons from its first box on, where a solo run knew nothing yet.
    QVERIFY2(b.board.signals > alone,
             qPrintable(QStringLiteral("%1 <= %2").arg(b.board.signals).arg(alone)));
}

// A save that fails (a full disk here) is said in the caption and tried
// again at each check until it lands.
void ChartSessionTest::failedSaveIsShownRetriedAndLands() {
    StoreRegistry registry;
    Watch a(registry, "USDCHF", 1, 20);
    a.Start("1.1930");
    StoreSet* set = a.session.Set();
    QVERIFY(set);
    a.session.Stores().m_buyStore25.push_back(PatternRecord<25>{});
    const std::string file = a.Folder() + "/Signal_By_25_s1p20.sig";
    {
        testing::FileSizeLimit full(16);
        QVERIFY(full.active());
        set->SetCheckInterval(std::chrono::milliseconds(10));
        const std::string expected = "cannot save signals: " + file + ": File too large";
        QTRY_VERIFY2(a.board.caption.starts_with(expected), a.board.caption.c_str());
        a.Feed("1.1931");  // the next cycle's caption keeps saying it
        QVERIFY2(a.board.caption.starts_with(expected), a.board.caption.c_str());
        QVERIFY(!std::filesystem::exists(file));
        set->StopChecks();
        set->Drain();
    }
    set->SetCheckInterval(std::chrono::milliseconds(10));
    set->SaveIfChanged();
    QTRY_VERIFY2(a.board.caption.starts_with("working..."), a.board.caption.c_str());
    QCOMPARE(std::filesystem::file_size(file), std::uintmax_t{112});
}

// A fault inside one session's cycle stops that session only, after saving
// what it learned; the other goes on.
void ChartSessionTest::faultStopsOnlyItsSession() {
    const auto usdchf = quillmark::testing::BundledPrices(0, 4000);
    const auto eurusd = quillmark::testing::BundledPrices(20000, 4000);
    StoreRegistry registry;
    Watch a(registry, "USDCHF", 5, 20);
    Watch b(registry, "EURUSD", 3, 20);
    a.Start(usdchf[0]);
    b.Start(eurusd[0]);
    std::size_t i = 1;
    for (; i < usdchf.size() && a.session.Stores().m_buyStore25.empty(); ++i) {
        a.Feed(usdchf[i]);
        b.Feed(eurusd[i]);
    }
    a.board.throwOnSignal = true;
    for (; i < usdchf.size() && a.session.Fault().empty(); ++i) {
        a.Feed(usdchf[i]);
        b.Feed(eurusd[i]);
    }
    QCOMPARE(a.session.Fault().English(), std::string("analysis stopped: injected fault"));
    QVERIFY(a.board.caption.starts_with("analysis stopped: injected fault"));
    QVERIFY(!a.session.AnalysisTimerActive());
    // Saved at the fault, every record of the set.
    QCOMPARE(
        Read(a.Folder() + "/Signal_By_25_s5p20.sig"),
        std::string(reinterpret_cast<const char*>(
                        EncodeRecords<PatternRecord<25>>(a.session.Stores().m_buyStore25).data()),
                    a.session.Stores().m_buyStore25.size() * 112));

    const std::size_t stopped = a.session.Engine().State().m_points.size();
    const std::size_t before = b.session.Engine().State().m_points.size();
    for (std::size_t j = i; j < i + 500; ++j) {
        a.Feed(usdchf[j]);
        b.Feed(eurusd[j]);
    }
    QCOMPARE(a.session.Engine().State().m_points.size(), stopped);
    QVERIFY(b.session.Engine().State().m_points.size() > before);
    QVERIFY(b.board.caption.starts_with("working..."));
}

// Another program holds the set: this one shows it and keeps off its files.
void ChartSessionTest::setInUseByAnotherProgramIsNeitherLoadedNorSaved() {
    std::filesystem::create_directories("signals/USDCHF");
    const std::vector<std::uint8_t> stored =
        EncodeRecords<PatternRecord<25>>(std::vector{PatternRecord<25>{}});
    QVERIFY(WriteFileAtomically("signals/USDCHF/Signal_By_25_s1p20.sig", stored));
    SetLock other(SetLockPath("signals/USDCHF", "_s1p20"));
    QCOMPARE(other.Result(), SetLock::State::Held);
    {
        StoreRegistry registry;
        Watch a(registry, "USDCHF", 1, 20);
        a.Start("1.1930");
        QVERIFY(a.session.Set()->InUseElsewhere());
        QVERIFY(a.session.Stores().m_buyStore25.empty());
        QVERIFY2(a.board.caption.starts_with(
                     "signals _s1p20 of USDCHF are in use by another program | working..."),
                 a.board.caption.c_str());
        a.session.Stores().m_buyStore25.push_back(PatternRecord<25>{});
        a.session.Stores().m_buyStore25.push_back(PatternRecord<25>{});
    }
    QCOMPARE(*ReadFileBytes("signals/USDCHF/Signal_By_25_s1p20.sig"), stored);
}

// A price file that is not there yet is said, and read as soon as it is.
void ChartSessionTest::missingPriceFileIsSaidAndTriedAgain() {
    StoreRegistry registry;
    Watch a(registry, "USDCHF", 1, 20);
    a.board.dialogMs = 1200;  // cycles come and go while the user decides
    a.session.OpenPriceFile(a.priceFile);
    QCOMPARE(a.board.caption, std::string(kDataErrorCaption));
    QVERIFY(a.session.AnalysisTimerActive());
    QCOMPARE(a.board.dialogs, 0);
    WritePrice(a.priceFile, "1.1930");
    QTRY_COMPARE(a.board.dialogs, 1);
    QCOMPARE(a.board.captionsDuringDialog, 0);  // no cycle analysed unconfirmed settings
    QVERIFY(a.session.Set());
    QVERIFY(a.board.caption.starts_with("working..."));
}

QTEST_GUILESS_MAIN(ChartSessionTest)
#include "chart_session_test.moc"

namespace {

// The lines of a replay's events that a history's open raised (tick -1), and
// the others.
std::pair<std::vector<std::string>, std::vector<std::string>> SplitEvents(const std::string& text) {
    std::pair<std::vector<std::string>, std::vector<std::string>> split;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        (line.starts_with("-1,") ? split.first : split.second).push_back(line);
    return split;
}

}  // namespace

// The replay learns and saves its chart; a session that opens that history at
// start and then takes the next quotes has the chart and the signals of the
// replay that opens it over the same quotes. The open's own signals are held
// back but for the newest five, and the board learns how many it missed.
void ChartSessionTest::historyAtStartGoesOnAsTheReplayDoes() {
    const auto learned = quillmark::testing::BundledPrices(0, 3000);
    const auto later = quillmark::testing::BundledPrices(3000, 300);
    const auto series = [this](const char* name, const std::vector<std::string>& prices) {
        std::string csv = "price\n";
        for (const std::string& price : prices) csv += price + "\n";
        const std::string path = m_folder->filePath(name).toStdString();
        return WriteFileAtomically(path, csv) ? path : std::string();
    };
    const std::string here = QDir::currentPath().toStdString();
    const std::vector<std::string> setting{"--column",      "price", "--symbol", "USDCHF",
                                           "--sensitivity", "5",     "--profit", "50",
                                           "--start-dir",   here};
    const auto replay = [&setting](std::vector<std::string> more) {
        more.insert(more.begin(), setting.begin(), setting.end());
        std::ostringstream out, err;
        const int status = ReplayCommand(more, out, err);
        QVERIFY2(status == 0, err.str().c_str());
    };
    replay({"--signals", "replayed", "--save-history", "usdchf.his", series("a.csv", learned)});
    // The session learns on from its own copy: the replay below saves into its own.
    std::filesystem::copy("replayed", "signals", std::filesystem::copy_options::recursive);
    replay({"--signals", "replayed", "--open-history", "usdchf.his", "--events", "events.csv",
            "--points", "points.csv", series("b.csv", later)});
    const auto [opening, live] = SplitEvents(Read("events.csv"));
    QVERIFY(opening.size() > 2 * ChartSession::kStartHistorySignalsShown);
    QVERIFY(!live.empty());

    StoreRegistry registry;
    Watch watch(registry, "USDCHF", 5, 50);
    watch.session.OpenHistoryAtStart("usdchf.his");
    watch.Start(later[0]);
    const std::size_t shown = ChartSession::kStartHistorySignalsShown;
    QCOMPARE(watch.board.shown.size(), shown);
    QCOMPARE(watch.board.leftOut, int(opening.size() - shown));
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& [side, strength] = watch.board.shown[i];
        const std::string& line = opening[opening.size() - shown + i];
        QCOMPARE(line.substr(line.find(',', 3) + 1),
                 std::string(side == Side::Buy ? "buy," : "sell,") + std::to_string(strength));
    }
    QVERIFY(QFileInfo::exists("tse.dat"));  // the open's last strengths, written once
    for (std::size_t i = 1; i < later.size(); ++i) watch.Feed(later[i]);

    QCOMPARE(watch.board.signals, int(shown + live.size()));
    // The journal holds the live signals, not those of opening the history.
    watch.session.Journal()->Drain();
    const auto rows = Journal(watch.session.Journal()->Path(), true).Rows();
    QCOMPARE(rows.size(), live.size());
    for (const JournalRow& row : rows) QVERIFY(row.tick >= 0);
    std::ostringstream points;
    WritePoints(points, watch.session.Engine());
    QCOMPARE(points.str(), Read("points.csv"));
}
