// The receivers of tests/alerts/receivers.py, started for one test: an HTTP
// server and an SMTP server with STARTTLS, both on 127.0.0.1, and a
// certificate for 127.0.0.1 made for the run.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <optional>
#include <vector>

#include "support/temp_dir.h"

namespace quillmark::testing {

// The script talks to the test through its standard output, one JSON object on each line. The
// first line gives the ports, and each later one describes something received. Next() reads them
// in order, so a record left unread is handed to the next caller.
class Receivers {
public:
    // The script gets these three values on its command line, so sender and receiver agree on
    // them.
    static constexpr char kUser[] = "trader";
    static constexpr char kPassword[] = "mail-pw";
    static constexpr char kWebhookSecret[] = "hook-secret";

    Receivers() {
        m_cert = QString::fromStdString(m_dir / "cert.pem");
        const QString key = QString::fromStdString(m_dir / "key.pem");
        QProcess openssl;
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                       "-out", m_cert});
        // The script is handed the paths of both files, so openssl has to finish first.
        openssl.waitForFinished(30000);
        // The script's errors go to the test's own output, while its standard output is kept for
        // the records.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(
            QStringLiteral(QUILLMARK_SYSTEM_PYTHON),
            {QStringLiteral(QUILLMARK_RECEIVERS), m_cert, key, kUser, kPassword, kWebhookSecret});
        // Without a ports line within 10 s both ports stay 0 and Up() is false.
        const auto ports = Next(10000);
        if (ports) {
            m_httpPort = ports->value("http_port").toInt();
            m_smtpPort = ports->value("smtp_port").toInt();
        }
    }
    ~Receivers() {
        // The end of its input tells the script to stop. If it is still running after 5 s it is
        // killed, and the second wait lets it end before the QProcess is destroyed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool Up() const { return m_httpPort > 0 && m_smtpPort > 0; }
    QString Http(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_httpPort).arg(path);
    }
    int SmtpPort() const { return m_smtpPort; }
    const QString& Certificate() const { return m_cert; }

    // The next thing received, waiting up to timeoutMs for it.
    std::optional<QJsonObject> Next(int timeoutMs = 10000) {
        QDeadlineTimer deadline(timeoutMs);
        // Only a whole line counts, so half a record is never parsed. A line already buffered is
        // returned even when the time is up.
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return std::nullopt;
            m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        }
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }
    static QByteArray Body(const QJsonObject& record) {
        // The body travels as base64, which keeps its exact bytes inside JSON.
        return QByteArray::fromBase64(record.value("body").toString().toLatin1());
    }
    static QString Header(const QJsonObject& record, const char* name) {
        return record.value("headers").toObject().value(QString::fromLatin1(name)).toString();
    }

private:
    TempDir m_dir;
    QString m_cert;
    QProcess m_process;
    int m_httpPort = 0;
    int m_smtpPort = 0;
};

}  // namespace quillmark::testing
