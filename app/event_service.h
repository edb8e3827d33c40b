// The program's local WebSocket server of the events, when a port is given
// (--events-port, or "Port" in the "Events" section of the program's
// settings): every set's stream is published to it, and a client's ?since=
// is answered from the stream's files.
#pragma once

#include <QMutex>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "session/event_server.h"

namespace quillmark {

class StoreRegistry;

class EventService {
public:
    // Listens on 127.0.0.1:`port` and publishes the streams of every set that
    // `registry` makes from now on; `startDir` holds the events folder of the
    // streams not open in this run. Nothing, with the reason in `error`, when
    // the token or the port cannot be had.
    static std::unique_ptr<EventService> Start(quint16 port, StoreRegistry& registry,
                                               const std::string& startDir, QString* error);
    ~EventService();

    quint16 Port() const { return m_server->Port(); }

private:
    explicit EventService(const std::string& startDir) : m_startDir(startDir) {}
    std::vector<QByteArray> StoredAfter(const QString& stream, qint64 since);

    StoreRegistry* m_registry = nullptr;
    std::string m_startDir;
    QMutex m_mutex;                                // the folders are read on the server's workers
    std::map<std::string, std::string> m_folders;  // stream -> its events folder
    std::unique_ptr<EventServer> m_server;
};

// The port the program's settings give the event server; 0 when none.
int SettingsEventsPort();

}  // namespace quillmark
