/*
 * Feeds the event streams of the program's sets to a WebSocket server and answers requests for
 * older events from disk. Start hooks into the registry; from then on each new set has its folder
 * noted and its lines forwarded. The folder map is shared with the server's workers, so both sides
 * take the mutex.
 */
#include "event_service.h"

#include <QMutexLocker>

#include "session/event_stream.h"
#include "session/event_token.h"
#include "session/store_registry.h"
#include "storage/event_log.h"
#include "widgets/program_settings.h"

namespace quillmark {

std::unique_ptr<EventService> EventService::Start(quint16 port, StoreRegistry& registry,
                                                  const std::string& startDir, QString* error) {
    const std::optional<QByteArray> token = LoadEventToken(EventTokenPath(), error);
    if (!token) return nullptr;
    std::unique_ptr<EventService> service(new EventService(startDir));
    // The service lives on the heap, so this pointer stays good when the unique_ptr moves to the
    // caller.
    EventService* self = service.get();
    service->m_server = std::make_unique<EventServer>(
        port, *token,
        [self](const QString& stream, qint64 since) { return self->StoredAfter(stream, since); });
    if (!service->m_server->Listen()) {
        if (error) *error = service->m_server->ErrorText();
        return nullptr;
    }
    EventServer* server = service->m_server.get();
    // Set only once the server listens: a service dropped on an earlier failure then leaves the
    // registry's callback alone.
    service->m_registry = &registry;
    registry.OnNewSet([self, server](StoreSet& set) {
        EventStream& events = set.Events();
        {
            QMutexLocker lock(&self->m_mutex);
            self->m_folders[events.Name()] = events.Folder();
        }
        QObject::connect(&events, &EventStream::eventLine, server,
                         [server](const QString& stream, quint64, const QByteArray& line) {
                             // One trailing newline is cut off before publishing.
                             server->Publish(stream, line.endsWith('\n') ? line.chopped(1) : line);
                         });
    });
    return service;
}

// The sets it listens to may outlive it: their connections go with the server.
EventService::~EventService() {
    if (m_registry) m_registry->OnNewSet({});
}

std::vector<QByteArray> EventService::StoredAfter(const QString& stream, qint64 since) {
    const std::string name = stream.toStdString();
    std::string folder;
    {
        // The lock covers just the lookup; the folder is copied out so that reading files does not
        // hold up new sets.
        QMutexLocker lock(&m_mutex);
        const auto known = m_folders.find(name);
        folder = known != m_folders.end() ? known->second : m_startDir + "/events";
    }
    std::vector<QByteArray> lines;
    // A negative position means from the start; cast unclamped, -1 would become the largest 64-bit
    // number.
    for (const std::string& line :
         ReadEventsAfter(folder, name, since < 0 ? 0 : static_cast<std::uint64_t>(since)))
        lines.emplace_back(QByteArray::fromStdString(line));
    return lines;
}

int SettingsEventsPort() {
    bool number = false;
    const int port = ProgramSettings()->value(QStringLiteral("Events/Port")).toInt(&number);
    // A missing entry, "abc" and 70000 all give 0.
    return number && port > 0 && port <= 65535 ? port : 0;
}

}  // namespace quillmark
