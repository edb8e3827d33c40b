/*
 * Builds one request or mail for each call and returns the result of its transfer. The three HTTP
 * channels start from a shared request with address, timeout, CA file and secret, then add their
 * own body and headers; email fills a mail transfer and composes the text itself. Only the
 * channel's settings are kept between calls, so a repeated attempt builds everything anew.
 */
#include "network_senders.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include "curl_transfer.h"

namespace quillmark {

namespace {

// A header value from our own texts and the user's: never a line end.
QByteArray HeaderText(const QString& text) {
    // Each CR and LF becomes a space, so "a\r\nb" gives "a", two spaces and "b". A line end left
    // in would close the header and let the rest pass as another one.
    QString flat = text;
    flat.replace(u'\r', u' ').replace(u'\n', u' ');
    return flat.toUtf8();
}

HttpPost Request(const ChannelConfig& config, QString url) {
    HttpPost request;
    request.url = std::move(url);
    request.timeoutMs = config.timeoutMs;
    request.caFile = config.caFile;
    request.secret = config.secret;
    return request;
}

}  // namespace

QByteArray WebhookSender::Signature(const QByteArray& body, const QString& secret) {
    // The receiver has to hash the raw body bytes, before any JSON parsing, to get the same value:
    // "sha256=" and 64 lower-case hex digits.
    return "sha256=" +
           QMessageAuthenticationCode::hash(body, secret.toUtf8(), QCryptographicHash::Sha256)
               .toHex();
}

DeliveryResult WebhookSender::Deliver(const AlertMessage& message) {
    HttpPost request = Request(m_config, m_config.url);
    request.body = message.event.json;
    request.headers << "Content-Type: application/json"
                    << "X-Quillmark-Event: " + HeaderText(message.event.id);
    // A count of 3 sends "X-Quillmark-Folded: 3"; a count of 1 sends no such header.
    if (message.count > 1)
        request.headers << "X-Quillmark-Folded: " + QByteArray::number(message.count);
    // Signs request.body itself, so the body must be set before this and not change afterwards.
    if (!m_config.secret.isEmpty())
        request.headers << "X-Quillmark-Signature: " + Signature(request.body, m_config.secret);
    return Post(request);
}

DeliveryResult PushSender::Deliver(const AlertMessage& message) {
    HttpPost request = Request(m_config, m_config.url);
    const int priority = message.urgent ? 5 : m_config.priority;
    if (m_config.gotify) {
        request.body = QJsonDocument(QJsonObject{{QStringLiteral("title"), message.Title()},
                                                 {QStringLiteral("message"), message.Text()},
                                                 {QStringLiteral("priority"), priority}})
                           .toJson(QJsonDocument::Compact);
        request.headers << "Content-Type: application/json";
        if (!m_config.secret.isEmpty())
            request.headers << "X-Gotify-Key: " + HeaderText(m_config.secret);
    } else {
        request.body = message.Text().toUtf8();
        request.headers << "Content-Type: text/plain; charset=utf-8"
                        << "Title: " + HeaderText(message.Title())
                        << "Priority: " + QByteArray::number(priority);
        if (!m_config.secret.isEmpty())
            request.headers << "Authorization: Bearer " + HeaderText(m_config.secret);
    }
    return Post(request);
}

DeliveryResult TelegramSender::Deliver(const AlertMessage& message) {
    // The token is part of the address, so without one there is nothing to call and no request is
    // made.
    if (m_config.secret.isEmpty())
        return {false, QStringLiteral("no token for this channel in alerts-secrets.ini")};
    // All trailing slashes go, so that a base ending in "//" still gives a single slash before
    // "bot".
    QString base = m_config.url;
    while (base.endsWith(u'/')) base.chop(1);
    HttpPost request = Request(
        m_config, base + QStringLiteral("/bot") + m_config.secret + QStringLiteral("/sendMessage"));
    request.body = QJsonDocument(QJsonObject{{QStringLiteral("chat_id"), m_config.chatId},
                                             {QStringLiteral("text"), message.Text()}})
                       .toJson(QJsonDocument::Compact);
    request.headers << "Content-Type: application/json";
    return Post(request);
}

QByteArray EmailSender::Compose(const ChannelConfig& config, const AlertMessage& message) {
    QByteArray mail;
    const auto header = [&](const char* name, const QByteArray& value) {
        mail += name + QByteArray(": ") + value + "\r\n";
    };
    header("Date", QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
    header("From", HeaderText(config.from));
    header("To", HeaderText(config.to.join(QStringLiteral(", "))));
    // An encoded word keeps a title with non-ASCII letters in a plain ASCII header: "Hi" becomes
    // "=?UTF-8?B?SGk=?=".
    header("Subject", "=?UTF-8?B?" + HeaderText(message.Title()).toBase64() + "?=");
    QString id = message.event.id;
    // "a b/c" becomes "a_b_c", so no space or angle bracket can break the Message-ID. It is
    // derived from the event's id alone, so a repeated mail of the same event carries the same
    // one.
    id.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.:-]")), QStringLiteral("_"));
    header("Message-ID", "<" + id.toUtf8() + "@quillmark>");
    header("MIME-Version", "1.0");
    header("Content-Type", "text/plain; charset=UTF-8");
    header("Content-Transfer-Encoding", "8bit");
    mail += "\r\n";
    QByteArray body = message.Text().toUtf8() + "\n\n" + message.event.json + "\n";
    // A line of a single dot would end the mail early on some servers.
    body.replace("\n.", "\n..");
    // Done on the body alone: the headers already end in CRLF and would get a second CR.
    body.replace("\n", "\r\n");
    return mail + body;
}

DeliveryResult EmailSender::Deliver(const AlertMessage& message) {
    MailTransfer mail;
    mail.host = m_config.host;
    mail.port = m_config.port;
    mail.implicitTls = m_config.implicitTls;
    mail.user = m_config.user;
    mail.password = m_config.secret;
    mail.from = m_config.from;
    mail.to = m_config.to;
    mail.timeoutMs = m_config.timeoutMs;
    mail.caFile = m_config.caFile;
    mail.message = Compose(m_config, message);
    return SendMail(mail);
}

}  // namespace quillmark
