// A live chart session fed with a series, its events going to the alerts and
// on to receivers of the test's own: each receiver gets the signals its
// rules let through, and the feed's stale alarm when the price file stops
// changing and again when it moves.
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <fstream>

#include "alerts/alert_dispatcher.h"
#include "alerts/make_sender.h"
#include "receivers.h"
#include "session/chart_session.h"
#include "session/fake_board.h"
#include "support/current_folder.h"

using namespace quillmark;
using namespace std::chrono_literals;

namespace {

// Gives fewer than count prices if the file ends early. The price is what follows the first comma:
// "a,1.25" gives "1.25".
std::vector<std::string> Prices(std::size_t count) {
    std::ifstream in(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv");
    std::vector<std::string> prices;
    std::string line;
    std::getline(in, line);  // the header
    while (prices.size() < count && std::getline(in, line))
        prices.push_back(line.substr(line.find(',') + 1));
    return prices;
}

ChannelConfig Hook(const QString& name, const QString& url) {
    ChannelConfig channel;
    channel.name = name;
    channel.kind = ChannelKind::Webhook;
    channel.url = url;
    channel.retryPauseMs = 10;
    // The loop below feeds prices much faster than in life, so events can pile up. The limit is
    // far above their number, because one dropped event would break the exact comparison at the
    // end.
    channel.queueLimit = 100000;
    return channel;
}

}  // namespace

class SessionAlertsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The price file and the delivery log are written to this folder, so it is made before the
    // test function runs.
    void init() { m_folder = std::make_unique<quillmark::testing::TemporaryCurrentFolder>(); }
    void cleanup() { m_folder.reset(); }
    void eachReceiverGetsWhatItsRulesLetThrough();

private:
    std::unique_ptr<quillmark::testing::TemporaryCurrentFolder> m_folder;
};

void SessionAlertsTest::eachReceiverGetsWhatItsRulesLetThrough() {
    // Declared before the dispatcher, so the receivers are still there when the dispatcher is
    // destroyed.
    testing::Receivers receivers;
    QVERIFY(receivers.Up());
    AlertConfig config;
    config.channels.push_back(Hook(QStringLiteral("all"), receivers.Http("/all")));
    ChannelConfig strongSells = Hook(QStringLiteral("sells"), receivers.Http("/sells"));
    // Lets through sells with a strength of 13 or more and nothing else: all three alarms are off.
    strongSells.rules.buy = false;
    strongSells.rules.lowestStrength = 13;
    strongSells.rules.alarms = {false, false, false};
    config.channels.push_back(strongSells);
    ChannelConfig other = Hook(QStringLiteral("other"), receivers.Http("/other"));
    // The series is USDCHF, which "EUR*" does not match, so this channel must stay silent.
    other.rules.instruments = {QStringLiteral("EUR*")};
    config.channels.push_back(other);
    AlertDispatcher alerts(
        config, [](const ChannelConfig& c) { return MakeSender(c); },
        m_folder->filePath(QStringLiteral("delivery.jsonl")));

    std::chrono::steady_clock::time_point now{};
    std::int64_t second = 1'700'000'000;
    StoreRegistry registry;
    testing::FakeBoard board;
    ChartSession session(registry);
    session.SetBoard(&board);
    // The session reads the time from now, which moves just when the test moves it. A minute
    // without prices therefore takes no minute to test.
    session.SetFeedClock([&now] { return now; });
    session.SetStaleAfter(60s);
    session.Engine().LayOutChart(1000, 700);
    const std::string priceFile =
        QDir::current().filePath(QStringLiteral("USDCHF.dat")).toStdString();
    const auto write = [&](const std::string& price) {
        std::ofstream(priceFile, std::ios::trunc) << price << '\n';
        // Each write sets a file time one second after the last, so two writes never share one,
        // however fast the loop runs. The list is evaluated from left to right, so both entries
        // hold the raised value, 1'700'000'001 on the first write.
        const timespec times[2] = {{++second, 0}, {second, 0}};
        ::utimensat(AT_FDCWD, priceFile.c_str(), times, 0);
    };
    std::vector<QJsonObject> events;
    // The same lines go to the dispatcher and into events. What the receivers should get is worked
    // out from events, so no signal has to be known beforehand.
    connect(&session, &ChartSession::eventLine, &alerts, &AlertDispatcher::onEventLine);
    connect(&session, &ChartSession::eventLine, this,
            [&](const QString&, quint64, const QByteArray& line) {
                events.push_back(QJsonDocument::fromJson(line).object());
            });

    const auto prices = Prices(6000);
    write(prices[0]);
    session.OpenPriceFile(priceFile);
    // Every tick finds a new price and is 500 ms after the last, far below the 60 s limit, so the
    // feed does not go stale here.
    for (std::size_t i = 1; i < prices.size(); ++i) {
        write(prices[i]);
        now += 500ms;
        session.Tick();
    }
    // 121 ticks of 500 ms make 60.5 s, just past the limit of 60 s.
    for (int i = 0; i < 121; ++i) {  // the file stops changing for a minute
        now += 500ms;
        session.Tick();
    }
    // The price is the same as before and just the file time is new. That must be enough for the
    // feed to count as moving again.
    write(prices.back());
    session.Tick();
    session.End(SessionEvent::Stop::User);

    // What each receiver should get, from the session's own lines.
    std::map<QString, std::vector<QString>> expected;
    int signals = 0;
    // The rules of the channels are applied again by hand. Events of other kinds are left out, so
    // a post for one of them, such as the user's stop, would make the test fail.
    for (const QJsonObject& event : events) {
        const QString kind = event.value("kind").toString();
        const QString seq = QString::number(event.value("seq").toInteger());
        if (kind == u"signal") {
            ++signals;
            expected["/all"].push_back(seq);
            if (event.value("side").toString() == u"sell" && event.value("strength").toInt() >= 13)
                expected["/sells"].push_back(seq);
        } else if (kind == u"feed") {
            expected["/all"].push_back(seq);
        }
    }
    // A run with hardly any signals would make the comparison below say little, so it is refused
    // here. The next two checks make sure that the rules of "sells" both let something through and
    // hold something back.
    QVERIFY2(signals > 10,
             qPrintable(QStringLiteral("%1 signals, %2 events").arg(signals).arg(events.size())));
    QVERIFY(!expected["/sells"].empty());
    QVERIFY(expected["/sells"].size() < expected["/all"].size());
    std::map<QString, std::vector<QString>> got;
    std::vector<QString> feedStates;
    // The channels' posts may arrive mixed in any order, so they are sorted by path first. Within
    // one path the order is kept and compared.
    for (std::size_t n = 0; n < expected["/all"].size() + expected["/sells"].size(); ++n) {
        const auto record = receivers.Next();
        QVERIFY(record);
        const QJsonObject body =
            QJsonDocument::fromJson(testing::Receivers::Body(*record)).object();
        got[record->value("http").toString()].push_back(
            QString::number(body.value("seq").toInteger()));
        if (record->value("http").toString() == u"/all" && body.value("kind").toString() == u"feed")
            feedStates.push_back(body.value("state").toString());
    }
    QVERIFY(!receivers.Next(300));  // nothing more, and nothing for "other"
    // A path without posts has no key in either map, so a single post to "/other" would already
    // make them differ.
    QCOMPARE(got, expected);
    QCOMPARE(feedStates, (std::vector<QString>{"stale", "back"}));
}

QTEST_GUILESS_MAIN(SessionAlertsTest)
#include "session_alerts_test.moc"
