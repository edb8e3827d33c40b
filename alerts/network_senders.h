// The channels that reach another machine: a webhook, a phone push topic
// (ntfy or Gotify), a Telegram bot and email.
#pragma once

#include "alert_config.h"
#include "sender.h"

namespace quillmark {

// The event's JSON as it is, its id in "X-Quillmark-Event" for the receiver
// to drop repeats, and with a secret "X-Quillmark-Signature: sha256=HEX", the
// HMAC-SHA256 of the body.
class WebhookSender : public Sender {
public:
    explicit WebhookSender(ChannelConfig config) : m_config(std::move(config)) {}
    DeliveryResult Deliver(const AlertMessage& message) override;
    static QByteArray Signature(const QByteArray& body, const QString& secret);

private:
    ChannelConfig m_config;
};

// ntfy: the text as the body with "Title" and "Priority"; Gotify: a JSON
// object with title, message and priority. Urgent messages go at priority 5.
class PushSender : public Sender {
public:
    explicit PushSender(ChannelConfig config) : m_config(std::move(config)) {}
    DeliveryResult Deliver(const AlertMessage& message) override;

private:
    ChannelConfig m_config;
};

class TelegramSender : public Sender {
public:
    explicit TelegramSender(ChannelConfig config) : m_config(std::move(config)) {}
    DeliveryResult Deliver(const AlertMessage& message) override;

private:
    ChannelConfig m_config;
};

class EmailSender : public Sender {
public:
    explicit EmailSender(ChannelConfig config) : m_config(std::move(config)) {}
    DeliveryResult Deliver(const AlertMessage& message) override;
    // The mail as it goes out, lines ended by CRLF.
    static QByteArray Compose(const ChannelConfig& config, const AlertMessage& message);

private:
    ChannelConfig m_config;
};

}  // namespace quillmark
