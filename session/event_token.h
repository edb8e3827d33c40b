// The secret a client of the event stream shows: kept in a file of the user's
// own configuration, made with a random value the first time, and refused
// when other users could read or change it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quillmark {

// $XDG_CONFIG_HOME/quillmark/events-token, or ~/.config/quillmark/events-token.
QString EventTokenPath();

// The token in `path`; a file that does not exist yet is made first, with 32
// random bytes in hexadecimal, readable by the user alone. Nothing, with a
// message that names the file and what to do in `error`, when the file cannot
// be made or read, or when it is open to other users.
std::optional<QByteArray> LoadEventToken(const QString& path, QString* error);

// Whether `given` is `token`, in a time that does not tell how much of it matched.
bool SameToken(const QByteArray& given, const QByteArray& token);

}  // namespace quillmark
