// The webhook, push, Telegram and email channels against the test's own
// receivers on 127.0.0.1: what each receiver got, and each failure's reason.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>

#include "alerts/alert_dispatcher.h"
#include "alerts/make_sender.h"
#include "alerts/network_senders.h"
#include "receivers.h"

namespace quillmark {
namespace {

using testing::Receivers;

// The arguments set the fields, while json is a fixed text. The text channels are checked against
// the fields, and the webhook is checked against json.
AlertMessage Signal(bool buy, int strength, bool urgent = false) {
    AlertMessage message;
    message.event.id = QStringLiteral("EURUSD_s3p20:7");
    message.event.instrument = QStringLiteral("EURUSD");
    message.event.buy = buy;
    message.event.strength = strength;
    message.event.price = QStringLiteral("1.093400");
    message.event.json =
        R"({"v":1,"seq":7,"instrument":"EURUSD","kind":"signal","side":"buy","strength":42})";
    message.urgent = urgent;
    return message;
}

ChannelConfig Channel(ChannelKind kind, const QString& url) {
    ChannelConfig config;
    config.name = QStringLiteral("channel");
    config.kind = kind;
    config.url = url;
    config.timeoutMs = 2000;
    return config;
}

class NetworkChannels : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test's body from running, so no test posts to port 0.
    void SetUp() override { ASSERT_TRUE(receivers.Up()) << "the receivers did not start"; }
    Receivers receivers;
};

// The receiver was started with the same secret and reports its own check of the signature as
// signature_ok. The body must match byte for byte, since a signature holds only for the exact
// bytes.
TEST_F(NetworkChannels, WebhookPostsTheEventSignedWithItsId) {
    ChannelConfig config = Channel(ChannelKind::Webhook, receivers.Http("/hook"));
    config.secret = Receivers::kWebhookSecret;
    const AlertMessage message = Signal(true, 42);
    ASSERT_TRUE(MakeSender(config)->Deliver(message).delivered);
    const auto got = receivers.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(Receivers::Body(*got), message.event.json);
    EXPECT_TRUE(got->value("signature_ok").toBool());
    EXPECT_EQ(Receivers::Header(*got, "X-Quillmark-Event"), QStringLiteral("EURUSD_s3p20:7"));
    EXPECT_EQ(Receivers::Header(*got, "Content-Type"), QStringLiteral("application/json"));

    // MakeSender() is called again after each change to config, so the new sender is made from the
    // changed values.
    config.secret.clear();  // no secret: no signature
    ASSERT_TRUE(MakeSender(config)->Deliver(message).delivered);
    // Header() gives an empty string for a header that did not come, so empty here stands for "not
    // sent".
    EXPECT_TRUE(Receivers::Header(*receivers.Next(), "X-Quillmark-Signature").isEmpty());
}

TEST_F(NetworkChannels, FailuresSayWhy) {
    // Each row is an address and a part of the reason it must lead to. The rows cover error
    // answers from the server, silence, a port where no server is expected, and a failed
    // handshake.
    const struct {
        QString url;
        const char* reason;
    } table[] = {
        {receivers.Http("/status/500"), "the server answered HTTP 500"},
        {receivers.Http("/status/404"), "the server answered HTTP 404"},
        {receivers.Http("/hang"), "Operation timed out"},
        {QStringLiteral("http://127.0.0.1:1/hook"), "Failed to connect"},
        // Only the certificate checks of a real TLS server are tried here;
        // a plain HTTP server behind https fails the handshake.
        {receivers.Http("/hook").replace("http:", "https:"), "SSL"},
    };
    for (const auto& row : table) {
        ChannelConfig config = Channel(ChannelKind::Webhook, row.url);
        // This bounds the "/hang" row, which would otherwise wait the 2000 ms set by Channel().
        config.timeoutMs = 500;
        const DeliveryResult result = MakeSender(config)->Deliver(Signal(true, 1));
        EXPECT_FALSE(result.delivered) << row.url.toStdString();
        // Just a part of the reason is compared, and without regard to case, so the words around
        // it may differ.
        EXPECT_TRUE(result.reason.contains(QString::fromLatin1(row.reason), Qt::CaseInsensitive))
            << row.url.toStdString() << ": " << result.reason.toStdString();
    }
}

// The sender is tried in its two forms, first with a plain text body and headers, then with gotify
// set and a JSON body. Both carry the same title form, priority and token, but in different
// places.
TEST_F(NetworkChannels, PushSendsAShortTextWithItsPriority) {
    ChannelConfig config = Channel(ChannelKind::Push, receivers.Http("/quillmark-topic"));
    config.priority = 3;
    config.secret = QStringLiteral("push-token");
    ASSERT_TRUE(MakeSender(config)->Deliver(Signal(false, 42)).delivered);
    auto got = receivers.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->value("http").toString(), QStringLiteral("/quillmark-topic"));
    // The text is put together from the fields of the event: instrument, side, strength and price.
    // The title is the same text without the price.
    EXPECT_EQ(Receivers::Body(*got), QByteArray("EURUSD sell 42 at 1.093400"));
    EXPECT_EQ(Receivers::Header(*got, "Title"), QStringLiteral("EURUSD sell 42"));
    EXPECT_EQ(Receivers::Header(*got, "Priority"), QStringLiteral("3"));
    EXPECT_EQ(Receivers::Header(*got, "Authorization"), QStringLiteral("Bearer push-token"));
    // The message is urgent this time, so the priority sent is 5 although the channel's own is
    // still 3.
    ASSERT_TRUE(MakeSender(config)->Deliver(Signal(false, 142, true)).delivered);
    EXPECT_EQ(Receivers::Header(*receivers.Next(), "Priority"), QStringLiteral("5"));

    // With gotify set, title and priority move into the JSON body, the priority as a number, and
    // the token goes into X-Gotify-Key.
    config.gotify = true;
    ASSERT_TRUE(MakeSender(config)->Deliver(Signal(true, 42)).delivered);
    got = receivers.Next();
    const QJsonObject gotify = QJsonDocument::fromJson(Receivers::Body(*got)).object();
    EXPECT_EQ(gotify.value("title").toString(), QStringLiteral("EURUSD buy 42"));
    EXPECT_EQ(gotify.value("priority").toInt(), 3);
    EXPECT_EQ(Receivers::Header(*got, "X-Gotify-Key"), QStringLiteral("push-token"));
}

TEST_F(NetworkChannels, TelegramCallsTheBotsSendMessage) {
    // The address ends in a slash, and the path expected below begins with a single one, so
    // joining the two must not double it.
    ChannelConfig config = Channel(ChannelKind::Telegram, receivers.Http("/"));
    config.chatId = QStringLiteral("-100123");
    config.secret = QStringLiteral("123456:bot-token");
    ASSERT_TRUE(MakeSender(config)->Deliver(Signal(true, 42)).delivered);
    const auto got = receivers.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->value("http").toString(), QStringLiteral("/bot123456:bot-token/sendMessage"));
    const QJsonObject body = QJsonDocument::fromJson(Receivers::Body(*got)).object();
    EXPECT_EQ(body.value("chat_id").toString(), QStringLiteral("-100123"));
    EXPECT_EQ(body.value("text").toString(), QStringLiteral("EURUSD buy 42 at 1.093400"));

    // The token is part of the address; a failure's reason never shows it.
    config.url = QStringLiteral("http://127.0.0.1:1");
    // Nothing is expected to listen on port 1, so the delivery fails while the token is in the
    // address it tried. That is the case in which a reason could repeat the address.
    const DeliveryResult failed = MakeSender(config)->Deliver(Signal(true, 42));
    EXPECT_FALSE(failed.delivered);
    EXPECT_FALSE(failed.reason.contains(QStringLiteral("bot-token")));
    // An empty token is a failure with a reason of its own, not a request to an address without a
    // token.
    config.secret.clear();
    EXPECT_TRUE(MakeSender(config)->Deliver(Signal(true, 42)).reason.contains("no token"));
}

// A configuration that the SMTP receiver accepts as it stands; the refusal tests each spoil one
// value of it. The address stays empty because mail uses host and port. caFile names the
// certificate made for this run, which no system store knows.
ChannelConfig Mail(const Receivers& receivers) {
    ChannelConfig config = Channel(ChannelKind::Email, {});
    config.host = QStringLiteral("127.0.0.1");
    config.port = receivers.SmtpPort();
    config.user = Receivers::kUser;
    config.secret = Receivers::kPassword;
    config.from = QStringLiteral("quillmark@example.org");
    config.to = {QStringLiteral("trader@example.org")};
    config.caFile = receivers.Certificate();
    return config;
}

// One record holds the whole mail: sender, recipients, whether it came over TLS, and the raw data.
// The raw data is searched for parts, since the other header lines are of no interest here.
TEST_F(NetworkChannels, EmailGoesOverStartTlsWithALogin) {
    ASSERT_TRUE(MakeSender(Mail(receivers))->Deliver(Signal(true, 42)).delivered);
    const auto got = receivers.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->value("smtp").toString(), QStringLiteral("quillmark@example.org"));
    EXPECT_EQ(got->value("to").toArray().at(0).toString(), QStringLiteral("trader@example.org"));
    EXPECT_TRUE(got->value("tls").toBool());
    const QString data = got->value("data").toString();
    // "EURUSD buy 42" in the subject's encoded word.
    EXPECT_TRUE(data.contains(QStringLiteral("Subject: =?UTF-8?B?RVVSVVNEIGJ1eSA0Mg==?=")));
    // The Message-ID is made from the event's id, so the id "EURUSD_s3p20:7" gives
    // <EURUSD_s3p20:7@quillmark>.
    EXPECT_TRUE(data.contains(QStringLiteral("Message-ID: <EURUSD_s3p20:7@quillmark>")));
    EXPECT_TRUE(data.contains(QStringLiteral("EURUSD buy 42 at 1.093400")));
}

TEST_F(NetworkChannels, EmailRefusalsSayWhy) {
    // Each of the three configurations differs from Mail() in one value, so the reason can come
    // from that value alone.
    ChannelConfig wrongPassword = Mail(receivers);
    wrongPassword.secret = QStringLiteral("guess");
    ChannelConfig unknownRecipient = Mail(receivers);
    unknownRecipient.to = {QStringLiteral("nobody@example.org")};
    ChannelConfig untrusted = Mail(receivers);
    untrusted.caFile.clear();  // the self-made certificate is not trusted
    const struct {
        ChannelConfig config;
        const char* reason;
    } table[] = {{wrongPassword, "Login denied"},
                 {unknownRecipient, "RCPT failed: 550"},
                 {untrusted, "certificate"}};
    for (const auto& row : table) {
        const DeliveryResult result = MakeSender(row.config)->Deliver(Signal(true, 42));
        EXPECT_FALSE(result.delivered) << row.reason;
        EXPECT_TRUE(result.reason.contains(QString::fromLatin1(row.reason), Qt::CaseInsensitive))
            << row.reason << ": " << result.reason.toStdString();
        // The password must not turn up in a reason, which is text meant to be shown.
        EXPECT_FALSE(result.reason.contains(QStringLiteral("mail-pw")));
    }
    // The refused mails must leave no record at all. The wait is short, because here the good
    // outcome is that nothing comes.
    EXPECT_FALSE(receivers.Next(200));
}

// The receiver fails twice and then takes the post: the third attempt delivers it.
TEST_F(NetworkChannels, RetriesReachAReceiverThatComesBack) {
    // Declared before the dispatcher and so destroyed after it: the folder with the delivery log
    // outlives its writer.
    testing::TempDir dir;
    AlertConfig config;
    ChannelConfig hook = Channel(ChannelKind::Webhook, receivers.Http("/flaky/2/hook"));
    hook.name = QStringLiteral("hook");
    // A short pause keeps the two retries from slowing the test.
    hook.retryPauseMs = 10;
    config.channels.push_back(hook);
    const QString logPath = QString::fromStdString(dir / "delivery.jsonl");
    AlertDispatcher alerts(
        config, [](const ChannelConfig& c) { return MakeSender(c); }, logPath);
    // The spy is connected before the test alert is sent, so that it sees the first attempt too.
    QSignalSpy attempted(&alerts, &AlertDispatcher::attempted);
    EXPECT_EQ(alerts.SendTest(), 1);
    // The receiver records refused posts as well, so the three attempts appear as three records in
    // order: 500, 500, 200.
    for (int code : {500, 500, 200}) {
        const auto got = receivers.Next();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->value("code").toInt(), code);
    }
    ASSERT_TRUE(alerts.WaitIdle(std::chrono::seconds(10)));
    // The dispatcher may be idle before its signals have reached this thread. Each wait runs the
    // event loop for up to 5 s, and a wait that brings nothing ends the loop, leaving the next
    // line to report the count.
    while (attempted.size() < 3 && attempted.wait(5000)) {
    }
    ASSERT_EQ(attempted.size(), 3);
    // The third argument is false for the second attempt and true for the third, which is the one
    // that got through.
    EXPECT_FALSE(attempted[1][2].toBool());
    EXPECT_TRUE(attempted[2][2].toBool());
    EXPECT_TRUE(attempted[2][3].toBool());
}

}  // namespace
}  // namespace quillmark
