// One program per user: a later start hands the drawings and price files it
// was asked to open to the program that runs, over a local socket, and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

namespace quillmark {

// What a start asks of the program: files with absolute paths.
struct OpenRequest {
    QStringList drawings;
    QStringList prices;
    bool savedSettings = false;
};

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // Answers a request: the problems met, one line each; none when all opened.
    using Handler = std::function<QStringList(const OpenRequest&)>;

    explicit InstanceChannel(Handler handler, QObject* parent = nullptr);

    // The socket of this user's program, in the user's runtime folder or,
    // without one, in a folder of the temporary folder that only this user
    // can reach; empty when neither is to be had: never a name other users
    // could take.
    static QString ServerName();
    // Hands the request to the running program and returns its answer; none
    // when no program of this user runs (a socket left by a crashed one, or
    // one of another user, counts as none).
    static std::optional<QStringList> HandOver(const OpenRequest& request);

    // Serves later starts, taking a stale socket over; false when it cannot,
    // or when a program of this user already serves there.
    bool Listen();

private:
    void Serve(class QLocalSocket* socket);

    Handler m_handler;
    QLocalServer m_server;
};

}  // namespace quillmark
