// One blocking transfer through libcurl, for the channels' workers: an HTTP(S)
// POST, or a mail over SMTP with STARTTLS or TLS. Certificates are always
// checked; only http, https, smtp and smtps are spoken, and redirects are
// not followed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "sender.h"

namespace quillmark {

struct HttpPost {
    QString url;
    QList<QByteArray> headers;  // "Name: value"
    QByteArray body;
    int timeoutMs = 10000;
    QString caFile;
    QString secret;  // scrubbed from any reason
};

DeliveryResult Post(const HttpPost& request);

struct MailTransfer {
    QString host;
    int port = 587;
    bool implicitTls = false;
    QString user;
    QString password;
    QString from;
    QStringList to;
    QByteArray message;  // headers and body, lines ended by CRLF
    int timeoutMs = 10000;
    QString caFile;
};

DeliveryResult SendMail(const MailTransfer& mail);

}  // namespace quillmark
