/*
 * Turns a connecting client's request into values in two steps: ParseRequestHead reads the raw
 * head, and ParseEventTarget reads the address for the stream and starting point. Neither answers
 * the client: a head that does not parse gives nothing, and an address that cannot be served gives
 * an EventRequest with only its error set.
 */
#include "event_request.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace quillmark {

namespace {

EventRequest Refused(const QString& error) {
    EventRequest request;
    request.error = error;
    return request;
}

// A close reason holds at most 123 bytes, even when each character takes four.
QString Quoted(const QString& text) {
    return QLatin1Char('"') + (text.size() > 16 ? text.left(16) + QStringLiteral("...") : text) +
           QLatin1Char('"');
}

}  // namespace

std::optional<RequestHead> ParseRequestHead(QByteArrayView head) {
    if (!head.endsWith("\r\n\r\n")) return std::nullopt;
    // Splitting at the line feed leaves a carriage return on the lines, which the trimmed() calls
    // remove.
    const QList<QByteArray> lines = head.chopped(4).toByteArray().split('\n');
    const QList<QByteArray> words = lines.first().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "GET" || !words[1].startsWith('/') ||
        !words[2].startsWith("HTTP/1."))
        return std::nullopt;
    RequestHead parsed;
    parsed.target = words[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        // A line without a colon, or with nothing before it, makes the whole head invalid.
        if (colon <= 0) return std::nullopt;
        const QByteArray name = line.left(colon).trimmed();
        if (name.compare("upgrade", Qt::CaseInsensitive) == 0)
            parsed.upgrade = line.mid(colon + 1).trimmed().toLower() == "websocket";
        if (name.compare("authorization", Qt::CaseInsensitive) != 0) continue;
        // Anything but a bearer token counts as a wrong token, not as none.
        const QByteArray value = line.mid(colon + 1).trimmed();
        const qsizetype space = value.indexOf(' ');
        // "Bearer abc" yields abc, while "Basic abc" stays whole and so still counts as a token
        // shown.
        const bool bearer =
            space > 0 && value.left(space).compare("bearer", Qt::CaseInsensitive) == 0;
        parsed.tokens.append(bearer ? value.mid(space + 1).trimmed() : value);
    }
    const QUrlQuery query(QUrl::fromEncoded(parsed.target));
    for (const QString& token :
         query.allQueryItemValues(QStringLiteral("token"), QUrl::FullyDecoded))
        parsed.tokens.append(token.toUtf8());
    return parsed;
}

EventRequest ParseEventTarget(const QUrl& target) {
    static const QRegularExpression streamKey(QStringLiteral("^[^/\\\\]+_s[0-9]+p[0-9]+$"));
    const QString path = target.path(QUrl::FullyDecoded);
    EventRequest request;
    if (path != QStringLiteral("/")) {
        request.streamKey = path.mid(1);
        // The pattern's $ also matches before a final newline, so a name ending in one would pass
        // it; this check for control characters refuses it.
        const bool control =
            std::any_of(request.streamKey.begin(), request.streamKey.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
        if (!path.startsWith(QLatin1Char('/')) || control ||
            !streamKey.match(request.streamKey).hasMatch())
            return Refused(QStringLiteral("no stream %1: use / for every stream or /SYMBOL_sSpP")
                               .arg(Quoted(path)));
    }
    const QStringList since =
        QUrlQuery(target).allQueryItemValues(QStringLiteral("since"), QUrl::FullyDecoded);
    if (since.size() > 1) return Refused(QStringLiteral("since is given more than once"));
    if (since.size() == 1) {
        // Eighteen digits reach at most 999999999999999999, below the qint64 limit of about
        // 9.2e18, so toLongLong cannot overflow.
        static const QRegularExpression number(QStringLiteral("^[0-9]{1,18}$"));
        if (!number.match(since.first()).hasMatch())
            return Refused(QStringLiteral("since must be a seq, a whole number: not %1")
                               .arg(Quoted(since.first())));
        // A seq marks a place in one stream only, so it says nothing about where to resume in all
        // of them.
        if (request.streamKey.isEmpty())
            return Refused(QStringLiteral("since goes with one stream: /SYMBOL_sSpP?since=SEQ"));
        request.since = since.first().toLongLong();
    }
    return request;
}

}  // namespace quillmark
