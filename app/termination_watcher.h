// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the event loop, so the
// program ends the way its Exit does and saves what it learned. The handler
// only writes a byte into a pipe; everything else runs on the main thread.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace quillmark {

class TerminationWatcher : public QObject {
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject* parent = nullptr);

Q_SIGNALS:
    void terminationRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace quillmark
