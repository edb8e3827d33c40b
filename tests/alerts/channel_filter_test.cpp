// A channel's rules over a fed series of events: the filters, quiet hours
// in the channel's time zone, and the folding of repeats in the cool-down.
#include <gtest/gtest.h>

#include "alerts/channel_filter.h"

namespace quillmark {
namespace {

// Feeds made-up events to a ChannelFilter and checks what Admit lets out at once and what Due
// hands out later. Time is an argument of these calls, so the tests move it by adding seconds to
// kStart and never wait. Signal, History and Alarm build the events, with only the fields the
// rules look at. The last test covers the step before the filter, where ReadAlertEvent turns a
// line of the stream into such an event or into nothing.
const QDateTime kStart = QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC);

// The id has the form that ReadAlertEvent builds from a stream's name and a number, so the fold
// test can tell by seq which event a message carries.
AlertEvent Signal(const char* instrument, bool buy, int strength, int seq = 1) {
    AlertEvent event;
    event.kind = AlertEvent::Kind::Signal;
    event.instrument = QString::fromLatin1(instrument);
    event.buy = buy;
    event.strength = strength;
    event.id = QStringLiteral("%1_s3p20:%2").arg(event.instrument).arg(seq);
    return event;
}

// A signal of a history opened at start, which no quote caused.
AlertEvent History(const char* instrument, bool buy, int strength) {
    AlertEvent event = Signal(instrument, buy, strength);
    event.live = false;
    return event;
}

// fault separates the two ways of stopping: the table below expects a Stopped alarm to be sent
// with it and held back without it.
AlertEvent Alarm(AlertEvent::Kind kind, bool fault = false) {
    AlertEvent event;
    event.kind = kind;
    event.instrument = QStringLiteral("EURUSD");
    event.fault = fault;
    return event;
}

TEST(ChannelFilter, FiltersByInstrumentSideStrengthAndAlarm) {
    ChannelRules rules;
    // One plain name, one with a star and one with a set of letters. A pattern has to cover the
    // whole symbol: EURUSDX fails against EURUSD, and USXJPY fails because X is neither D nor T.
    rules.instruments = {QStringLiteral("EURUSD"), QStringLiteral("GBP*"),
                         QStringLiteral("US[DT]JPY")};
    rules.sell = false;
    // The limit itself still passes: 40 is sent, 39 is not.
    rules.lowestStrength = 40;
    rules.alarms.saveFailed = false;
    const struct {
        AlertEvent event;
        bool sent;
    } table[] = {
        {Signal("EURUSD", true, 40), true},
        {Signal("eurusd", true, 40), true},  // symbols are matched without case
        {Signal("EURUSD", true, 39), false},
        {Signal("EURUSD", false, 90), false},
        {Signal("GBPCHF", true, 50), true},
        {Signal("USDJPY", true, 50), true},
        {Signal("USTJPY", true, 50), true},
        {Signal("USXJPY", true, 50), false},
        {Signal("EURUSDX", true, 50), false},
        {Signal("AUDUSD", true, 90), false},
        {Alarm(AlertEvent::Kind::FeedStale), true},
        {Alarm(AlertEvent::Kind::FeedBack), true},
        {Alarm(AlertEvent::Kind::SaveFailed), false},
        {Alarm(AlertEvent::Kind::Stopped, true), true},
        {Alarm(AlertEvent::Kind::Stopped, false), false},  // closed by the user
        {Alarm(AlertEvent::Kind::Started), false},
        {History("EURUSD", true, 90), false},
    };
    for (const auto& row : table) {
        // A new filter for each row, so that nothing remembered from an earlier row, such as a
        // cool-down, can decide a later one.
        ChannelFilter filter(rules);
        EXPECT_EQ(filter.Admit(row.event, kStart).has_value(), row.sent)
            << row.event.instrument.toStdString() << " " << int(row.event.kind) << " "
            << row.event.strength;
    }
}

TEST(ChannelFilter, QuietHoursInTheChannelsTimeZone) {
    ChannelRules rules;
    // The start is later than the end, so the quiet time runs over midnight: from 22:00 on, or
    // before 07:00.
    rules.quietFrom = QTime(22, 0);
    rules.quietUntil = QTime(7, 0);
    rules.timeZone = QTimeZone("Asia/Tokyo");  // UTC+9, no summer time
    const struct {
        QTime utc;
        bool quiet;
    } table[] = {{QTime(12, 59), false}, {QTime(13, 0), true},   // 22:00 in Tokyo
                 {QTime(17, 0), true},   {QTime(21, 59), true},  // 06:59
                 {QTime(22, 0), false},  {QTime(3, 0), false}};
    ChannelFilter filter(rules);
    for (const auto& row : table) {
        // The start belongs to the quiet time and the end does not: 13:00 UTC is 22:00 in Tokyo
        // and quiet, while 22:00 UTC is 07:00 there and no longer quiet.
        const QDateTime at(QDate(2027, 1, 4), row.utc, Qt::UTC);
        EXPECT_EQ(filter.Quiet(at), row.quiet) << row.utc.toString().toStdString();
        EXPECT_EQ(filter.Admit(Signal("EURUSD", true, 10), at).has_value(), !row.quiet);
    }
}

// Five buys within the cool-down: the first goes at once, the four after it
// wait and go as one message that says four when the cool-down ends; the
// sells of the same instrument keep a cool-down of their own.
TEST(ChannelFilter, FoldsRepeatsInTheCooldownIntoOneMessage) {
    ChannelRules rules;
    rules.cooldownSeconds = 300;
    ChannelFilter filter(rules);
    ASSERT_TRUE(filter.Admit(Signal("EURUSD", true, 10, 1), kStart));
    // Numbers 2 to 5 come at 60, 90, 120 and 150 seconds with strengths 20 to 50, all within the
    // 300 seconds that began with the first.
    for (int i = 2; i <= 5; ++i)
        EXPECT_FALSE(filter.Admit(Signal("EURUSD", true, 10 * i, i), kStart.addSecs(30 * i)));
    EXPECT_TRUE(filter.Admit(Signal("EURUSD", false, 10, 6), kStart.addSecs(60)));
    // Another instrument has its own cool-down too, so this buy goes at once in spite of the
    // EURUSD buys that are waiting.
    EXPECT_TRUE(filter.Admit(Signal("GBPUSD", true, 10, 7), kStart.addSecs(60)));
    // The cool-down is counted from the message that was sent, not from the last repeat: nothing
    // at 299 seconds, the fold at 300.
    EXPECT_TRUE(filter.Due(kStart.addSecs(299)).empty());
    const auto due = filter.Due(kStart.addSecs(300));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].count, 4);
    EXPECT_EQ(due[0].event.strength, 50);  // the newest
    EXPECT_EQ(due[0].event.id, QStringLiteral("EURUSD_s3p20:5"));
    EXPECT_TRUE(due[0].Text().contains(QStringLiteral("4 signals")));
    // Handing out a fold empties it, so asking again much later gives no second copy.
    EXPECT_TRUE(filter.Due(kStart.addSecs(900)).empty());
    // The fold started a new cool-down.
    EXPECT_FALSE(filter.Admit(Signal("EURUSD", true, 10, 8), kStart.addSecs(400)));
    // The fold went out at 300, so the new cool-down ends at 600: the buy at 400 falls into it and
    // this one at 601 is past it.
    EXPECT_TRUE(filter.Admit(Signal("EURUSD", true, 10, 9), kStart.addSecs(601)));
}

TEST(ChannelFilter, SnoozeHoldsBackEverything) {
    ChannelFilter filter{ChannelRules{}};
    // The snooze ends at the given moment: 60 seconds in, signals and alarms alike are held back,
    // and at exactly 900 seconds a signal passes again.
    filter.SnoozeUntil(kStart.addSecs(15 * 60));
    EXPECT_FALSE(filter.Admit(Signal("EURUSD", true, 10), kStart.addSecs(60)));
    EXPECT_FALSE(filter.Admit(Alarm(AlertEvent::Kind::FeedStale), kStart.addSecs(60)));
    EXPECT_TRUE(filter.Admit(Signal("EURUSD", true, 10), kStart.addSecs(15 * 60)));
}

TEST(ChannelFilter, UrgencyByStrength) {
    ChannelRules rules;
    // 80 itself is urgent and 79 is not. Alarms go by their kind instead: a stale feed is urgent,
    // its return is not.
    rules.urgentStrength = 80;
    ChannelFilter filter(rules);
    EXPECT_FALSE(filter.Admit(Signal("EURUSD", true, 79), kStart)->urgent);
    EXPECT_TRUE(filter.Admit(Signal("EURUSD", false, 80), kStart)->urgent);
    EXPECT_TRUE(filter.Admit(Alarm(AlertEvent::Kind::FeedStale), kStart)->urgent);
    EXPECT_FALSE(filter.Admit(Alarm(AlertEvent::Kind::FeedBack), kStart)->urgent);
}

TEST(AlertEvent, ReadsTheLinesOfTheStream) {
    // The stream's name and the number are passed beside the line, and the id is built from these
    // two.
    const auto signal = ReadAlertEvent(
        QStringLiteral("EURUSD_s3p20"), 17,
        R"({"v":1,"seq":17,"time":"2027-01-03T16:40:12.345Z","instrument":"EURUSD","sensitivity":3,"profit":20,"kind":"signal","side":"sell","strength":42,"level":25,"repeat":2,"price":"1.093400","tick":12,"point":40})"
        "\n");
    ASSERT_TRUE(signal);
    EXPECT_EQ(signal->id, QStringLiteral("EURUSD_s3p20:17"));
    EXPECT_FALSE(signal->buy);
    EXPECT_EQ(signal->strength, 42);
    EXPECT_EQ(signal->time, QDateTime(QDate(2027, 1, 3), QTime(16, 40, 12, 345), Qt::UTC));
    // The line is kept as json without its newline.
    EXPECT_FALSE(signal->json.endsWith('\n'));
    EXPECT_TRUE(signal->live);
    const auto history = ReadAlertEvent(
        "s", 1, R"({"v":1,"kind":"signal","side":"buy","strength":4,"tick":-1,"point":9})");
    ASSERT_TRUE(history);
    // A tick of -1 marks a signal that no quote caused. The line also lacks time, instrument and
    // price, and is still accepted.
    EXPECT_FALSE(history->live);
    const auto stale = ReadAlertEvent(
        "s", 2, R"({"v":1,"kind":"feed","state":"unreadable","file":"/x/EURUSD.dat"})");
    ASSERT_TRUE(stale);
    // The feed's state is folded into the event's kind: "unreadable" counts as a stale feed.
    EXPECT_EQ(stale->kind, AlertEvent::Kind::FeedStale);
    // An unknown kind, a line cut off in the middle and JSON that is no object all give no event
    // instead of a half-filled one.
    EXPECT_FALSE(ReadAlertEvent("s", 3, R"({"v":1,"kind":"weather"})"));
    EXPECT_FALSE(ReadAlertEvent("s", 4, "{\"v\":1,\"kind\":\"sig"));
    EXPECT_FALSE(ReadAlertEvent("s", 5, "[]"));
}

}  // namespace
}  // namespace quillmark
