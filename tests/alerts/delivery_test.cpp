// The channels' queues and workers: retries with a growing pause up to the
// limit, the delivery log, overflow, and a stalled channel that holds up
// neither the program's thread nor another channel.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include "alerts/alert_dispatcher.h"
#include "fake_sender.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using namespace std::chrono_literals;

// Runs ChannelWorker and AlertDispatcher with a FakeSender whose SenderState belongs to the test,
// which can make it fail a number of times or hold it until released. What was sent is read from
// that state, and what was tried is read from the delivery log, which has one JSON object per
// line. The state and the log are declared before the worker or dispatcher, so they outlive the
// threads that use them. The worker tests read them after the worker's scope has ended.
std::vector<QJsonObject> LogLines(const QString& path) {
    QFile file(path);
    std::vector<QJsonObject> lines;
    // A log that was not written gives an empty list, so the size check in the test fails and
    // nothing is indexed.
    if (!file.open(QIODevice::ReadOnly)) return lines;
    while (!file.atEnd()) lines.push_back(QJsonDocument::fromJson(file.readLine()).object());
    return lines;
}

AlertMessage Message(int seq) {
    AlertMessage message;
    message.event.id = QStringLiteral("EURUSD_s3p20:%1").arg(seq);
    message.event.instrument = QStringLiteral("EURUSD");
    return message;
}

// Only the path is made here, with a log folder in it that the test does not create.
QString LogPath(const testing::TempDir& dir) {
    return QString::fromStdString(dir / "log/alerts-delivery.jsonl");
}

TEST(ChannelWorker, RetriesWithGrowingPausesThenDelivers) {
    testing::TempDir dir;
    DeliveryLog log(LogPath(dir));
    testing::SenderState state;
    state.failuresLeft = 2;
    {
        // The three numbers are the most attempts per message, the first pause and the length of
        // the queue. With five attempts allowed, two failures still leave room for the delivery.
        ChannelWorker worker(QStringLiteral("hook"), std::make_unique<testing::FakeSender>(state),
                             {5, 20ms, 10}, log);
        // Taken before the message is posted, so both pauses lie within the measured time; a
        // steady clock is not moved by changes of the system time.
        const auto start = std::chrono::steady_clock::now();
        worker.Post(Message(1));
        ASSERT_TRUE(worker.WaitIdle(10s));
        // Two pauses, 20 ms and then 40 ms: never less than their sum.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);
    }
    EXPECT_EQ(state.Delivered(), 1u);
    const auto lines = LogLines(LogPath(dir));
    // Each attempt has a line of its own, counted from 1, so one message that succeeds at the
    // third try leaves three lines.
    ASSERT_EQ(lines.size(), 3u);
    const char* outcomes[] = {"failed", "failed", "delivered"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].value("event").toString(), QStringLiteral("EURUSD_s3p20:1"));
        EXPECT_EQ(lines[i].value("channel").toString(), QStringLiteral("hook"));
        EXPECT_EQ(lines[i].value("attempt").toInt(), i + 1);
        EXPECT_EQ(lines[i].value("outcome").toString(), QString::fromLatin1(outcomes[i]));
    }
    EXPECT_EQ(lines[0].value("reason").toString(), QStringLiteral("receiver answered 500"));
}

TEST(ChannelWorker, DropsAfterTheLastAttemptAndGoesOn) {
    testing::TempDir dir;
    DeliveryLog log(LogPath(dir));
    testing::SenderState state;
    // As many failures as attempts allowed: message 1 uses up all three and message 2 succeeds at
    // its first try.
    state.failuresLeft = 3;
    {
        ChannelWorker worker(QStringLiteral("hook"), std::make_unique<testing::FakeSender>(state),
                             {3, 1ms, 10}, log);
        worker.Post(Message(1));
        worker.Post(Message(2));
        ASSERT_TRUE(worker.WaitIdle(10s));
    }
    ASSERT_EQ(state.Delivered(), 1u);
    EXPECT_EQ(state.delivered[0].event.id, QStringLiteral("EURUSD_s3p20:2"));
    const auto lines = LogLines(LogPath(dir));
    ASSERT_EQ(lines.size(), 4u);
    // The four lines are failed, failed, dropped, delivered: the last attempt is logged as dropped
    // itself, with no extra line after a third failure.
    EXPECT_EQ(lines[2].value("outcome").toString(), QStringLiteral("dropped"));
    EXPECT_EQ(lines[2].value("attempt").toInt(), 3);
}

// While the receiver is stalled, posting returns at once; the queue keeps its
// newest messages and the log says how many of the oldest it dropped.
TEST(ChannelWorker, AFullQueueDropsItsOldest) {
    testing::TempDir dir;
    DeliveryLog log(LogPath(dir));
    testing::SenderState state;
    state.Hold();
    {
        ChannelWorker worker(QStringLiteral("push"), std::make_unique<testing::FakeSender>(state),
                             {1, 1ms, 4}, log);
        // Message 1 has to be with the sender before the others are posted, hence the loop below;
        // still in the queue, it would be the oldest and the first to be dropped.
        worker.Post(Message(1));
        while (state.attempts == 0) std::this_thread::yield();  // 1 is under way
        // Nine messages for a queue of four: 7 to 10 stay and the five from 2 to 6 go.
        for (int seq = 2; seq <= 10; ++seq) worker.Post(Message(seq));
        // A wait of no length only asks: false shows that the posts returned while the receiver
        // was still stalled.
        EXPECT_FALSE(worker.WaitIdle(0ms));
        // Has to come before the long wait, since the held sender would otherwise keep the worker
        // busy until the time ran out.
        state.Release();
        ASSERT_TRUE(worker.WaitIdle(10s));
    }
    std::vector<QString> ids;
    // Keeps the part after the colon, so "EURUSD_s3p20:7" becomes "7".
    for (const auto& message : state.delivered) ids.push_back(message.event.id.section(u':', 1));
    EXPECT_EQ(ids, (std::vector<QString>{"1", "7", "8", "9", "10"}));
    // The count is summed over the overflow lines, so it does not matter whether the drops were
    // logged singly or together.
    int dropped = 0;
    for (const auto& line : LogLines(LogPath(dir)))
        if (line.value("outcome").toString() == u"overflow")
            dropped += line.value("dropped").toInt();
    EXPECT_EQ(dropped, 5);
}

// The stalled channel comes first in the list, ahead of the quick one. The pause of 1 ms keeps
// retries from slowing the tests.
AlertConfig TwoChannels() {
    AlertConfig config;
    for (const char* name : {"stalled", "quick"}) {
        ChannelConfig channel;
        channel.name = QString::fromLatin1(name);
        channel.kind = ChannelKind::Webhook;
        channel.retryPauseMs = 1;
        config.channels.push_back(channel);
    }
    return config;
}

// The seq in this line is fixed at 5, but the ids follow the number passed to onEventLine, so one
// line serves for many events.
const QByteArray kSignalLine =
    R"({"v":1,"seq":5,"time":"2027-01-03T16:40:12.345Z","instrument":"EURUSD","sensitivity":3,"profit":20,"kind":"signal","side":"buy","strength":42,"level":25,"repeat":2,"price":"1.093400","tick":12,"point":40})"
    "\n";

TEST(AlertDispatcher, AStalledChannelDelaysNoOther) {
    testing::TempDir dir;
    testing::SenderState stalled, quick;
    stalled.Hold();
    AlertDispatcher alerts(
        TwoChannels(),
        [&](const ChannelConfig& channel) {
            return std::make_unique<testing::FakeSender>(channel.name == u"stalled" ? stalled
                                                                                    : quick);
        },
        LogPath(dir));
    QSignalSpy attempted(&alerts, &AlertDispatcher::attempted);
    // If sending took place on this thread, the first call would hang on the held sender and the
    // loop would not end.
    for (quint64 seq = 1; seq <= 20; ++seq)
        alerts.onEventLine(QStringLiteral("EURUSD_s3p20"), seq, kSignalLine);
    ASSERT_TRUE(attempted.wait(5000));
    // The wait runs the event loop, which brings in the workers' queued reports; it gives up after
    // five seconds without one.
    while (quick.Delivered() < 20 && attempted.wait(5000)) {
    }
    EXPECT_EQ(quick.Delivered(), 20u);
    EXPECT_EQ(stalled.Delivered(), 0u);
    stalled.Release();
    ASSERT_TRUE(alerts.WaitIdle(10s));
    // The stalled channel lost nothing, so its queue holds at least the 19 messages that waited
    // behind the first, and they went out in order.
    EXPECT_EQ(stalled.Delivered(), 20u);
    EXPECT_EQ(stalled.delivered[0].event.id, QStringLiteral("EURUSD_s3p20:1"));
}

TEST(AlertDispatcher, TheCaptionNoticeComesOnceAndGoes) {
    testing::TempDir dir;
    AlertConfig config = TwoChannels();
    config.channels.pop_back();
    testing::SenderState state;
    // Two failures and then a delivery make three attempts, the number the loop below waits for.
    state.failuresLeft = 2;
    AlertDispatcher alerts(
        config, [&](const ChannelConfig&) { return std::make_unique<testing::FakeSender>(state); },
        LogPath(dir));
    QSignalSpy notices(&alerts, &AlertDispatcher::noticeChanged);
    QSignalSpy attempted(&alerts, &AlertDispatcher::attempted);
    alerts.onEventLine(QStringLiteral("EURUSD_s3p20"), 1, kSignalLine);
    while (attempted.size() < 3 && attempted.wait(5000)) {
    }
    // The first failure sets the notice, the second changes nothing and so reports nothing, and
    // the delivery clears it with an empty text.
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0][0].toString(),
              QStringLiteral("alerts failing: stalled: receiver answered 500"));
    EXPECT_TRUE(notices[1][0].toString().isEmpty());
}

TEST(AlertDispatcher, ARefusedConfigurationSendsNothing) {
    testing::TempDir dir;
    AlertConfig config = TwoChannels();
    config.refused = true;
    testing::SenderState state;
    AlertDispatcher alerts(
        config, [&](const ChannelConfig&) { return std::make_unique<testing::FakeSender>(state); },
        LogPath(dir));
    // The channels are there and enabled to send, so the zero comes from the refusal alone; a live
    // event must not reach the sender either.
    EXPECT_EQ(alerts.SendTest(), 0);
    alerts.onEventLine(QStringLiteral("EURUSD_s3p20"), 1, kSignalLine);
    EXPECT_TRUE(alerts.WaitIdle(1s));
    EXPECT_EQ(state.attempts, 0);
}

}  // namespace
}  // namespace quillmark
