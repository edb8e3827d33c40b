#include "board_registry.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>

namespace quillmark {

namespace {
constexpr int kLockWaitMs = 2000;
constexpr qint64 kMaxFileBytes = 64 * 1024;  // a few thousand boards; more is not ours

// The start time in /proc/PID/stat (field 22), 0 when it cannot be read.
std::int64_t StartTime(std::int64_t pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray stat = file.read(4096);
    // The command name, in brackets, may hold blanks and brackets itself.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0) return 0;
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    constexpr int kStartTimeAfterName = 19;  // field 22, counted from field 3
    return fields.size() > kStartTimeAfterName ? fields[kStartTimeAfterName].toLongLong() : 0;
}

// The name of a display as a part of a file name.
QString FileNamePart(const QString& text) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return QString(text).replace(unsafe, QStringLiteral("_"));
}
}  // namespace

bool ProcessRuns(std::int64_t pid, std::int64_t started) {
    if (pid <= 0) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    return started == 0 || StartTime(pid) == started;
}

BoardRegistry::BoardRegistry(QString path) : m_path(std::move(path)) {}

QString BoardRegistry::PathForDisplay() {
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = qEnvironmentVariable("DISPLAY");
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (display.isEmpty()) return {};
    // Qt gives the runtime folder only when it is this user's and private.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(
        QStringLiteral("quillmark-boards-%1-%2").arg(platform, FileNamePart(display)));
}

RegisteredBoard BoardRegistry::ThisProcess(int board) {
    static const std::int64_t pid = ::getpid();
    static const std::int64_t started = StartTime(pid);
    return {pid, started, board};
}

QList<RegisteredBoard> BoardRegistry::Read() const {
    QList<RegisteredBoard> entries;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QByteArray& line : file.read(kMaxFileBytes).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != 3) continue;
        bool pidOk = false, startedOk = false, boardOk = false;
        const RegisteredBoard entry{fields[0].toLongLong(&pidOk), fields[1].toLongLong(&startedOk),
                                    fields[2].toInt(&boardOk)};
        if (pidOk && startedOk && boardOk) entries << entry;
    }
    return entries;
}

bool BoardRegistry::Write(const QList<RegisteredBoard>& entries) const {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const RegisteredBoard& entry : entries)
        file.write(QByteArray::number(entry.pid) + ' ' + QByteArray::number(entry.started) + ' ' +
                   QByteArray::number(entry.board) + '\n');
    return file.commit();
}

QList<RegisteredBoard> BoardRegistry::Live() const {
    QList<RegisteredBoard> live;
    for (const RegisteredBoard& entry : Read()) {
        if (ProcessRuns(entry.pid, entry.started)) live << entry;
    }
    return live;
}

// Each change rewrites the file under a lock, without the entries of ended
// programs; a program that cannot take the lock keeps its boards to itself.
void BoardRegistry::Add(int board) {
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) return;
    QList<RegisteredBoard> entries = Live();
    const RegisteredBoard entry = ThisProcess(board);
    entries.removeAll(entry);
    entries << entry;
    Write(entries);
}

void BoardRegistry::Remove(int board) {
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) return;
    QList<RegisteredBoard> entries = Live();
    entries.removeAll(ThisProcess(board));
    Write(entries);
}

}  // namespace quillmark
