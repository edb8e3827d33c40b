// What a client of the event stream asks for when it connects: the request
// head it sends (checked before the connection becomes a WebSocket) and the
// stream and starting point its address names.
//
//   ws://127.0.0.1:PORT/                        every stream, new events only
//   ws://127.0.0.1:PORT/USDCHF_s25p20           one stream, new events only
//   ws://127.0.0.1:PORT/USDCHF_s25p20?since=41  one stream: the stored events
//                                               after seq 41, then the new ones
//
// The token comes as "Authorization: Bearer TOKEN" or as ?token=TOKEN.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace quillmark {

struct RequestHead {
    QByteArray target;         // as sent: "/USDCHF_s25p20?since=41"
    QList<QByteArray> tokens;  // every token shown, by header or in the address
    bool upgrade = false;      // asks for a WebSocket
};

// The head of an HTTP GET request, up to and with its empty line; nothing
// when it is not one.
std::optional<RequestHead> ParseRequestHead(QByteArrayView head);

struct EventRequest {
    QString streamKey;            // "USDCHF_s25p20"; empty for every stream
    std::optional<qint64> since;  // the last seq the client has
    QString error;  // why the address cannot be served; short enough for a close frame
};

// The stream and starting point of a request's address (path and query).
EventRequest ParseEventTarget(const QUrl& target);

}  // namespace quillmark
