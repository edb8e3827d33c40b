#include "event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "event_line.h"

namespace quillmark {

namespace {

// How far back from its end a file is read for its last event and line end.
constexpr std::uint64_t kTailBytes = 8u << 20;
constexpr std::uint64_t kNearEndBytes = 64u << 10;

void SetReason(std::string* reason, const std::string& text) {
    if (reason) *reason = text;
}

std::string SystemReason() {
    return std::strerror(errno);
}

// The last `maxBytes` bytes of an open file of `size` bytes; empty on a read error.
std::string ReadTail(int fd, std::uint64_t size, std::uint64_t maxBytes) {
    const std::uint64_t count = std::min(size, maxBytes);
    std::string tail(count, '\0');
    std::uint64_t got = 0;
    while (got < count) {
        const ssize_t n =
            ::pread(fd, tail.data() + got, count - got, static_cast<off_t>(size - count + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        got += static_cast<std::uint64_t>(n);
    }
    return tail;
}

// The seq of the last event among the whole lines of `text` (up to its last line end).
std::uint64_t LastSeqOf(std::string_view text) {
    std::size_t end = text.rfind('\n');
    while (end != std::string_view::npos && end > 0) {
        const std::size_t start = text.rfind('\n', end - 1);
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        if (const auto seq = EventSeq(text.substr(from, end - from))) return *seq;
        if (start == std::string_view::npos) break;
        end = start;
    }
    return 0;
}

std::uint64_t LastSeqOfFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return 0;
    struct stat info {};
    std::uint64_t seq = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The last line is near the end; the whole tail only when foreign
        // lines stand behind the last event.
        const auto size = static_cast<std::uint64_t>(info.st_size);
        seq = LastSeqOf(ReadTail(fd, size, kNearEndBytes));
        if (seq == 0 && size > kNearEndBytes) seq = LastSeqOf(ReadTail(fd, size, kTailBytes));
    }
    ::close(fd);
    return seq;
}

}  // namespace

std::string EventsFolderOf(std::string_view signalFolder) {
    const std::filesystem::path root = std::filesystem::path(signalFolder).parent_path();
    return (root.parent_path() / "events").string();
}

std::string EventLogPath(std::string_view folder, std::string_view stream, int rotated) {
    std::string name = std::string(stream) + ".jsonl";
    // Appended piece by piece: GCC 12's -O3 takes "." + to_string for an overlap.
    if (rotated > 0) name.append(".").append(std::to_string(rotated));
    return JoinPath(folder, name);
}

std::uint64_t ReadLastEventSeq(std::string_view folder, std::string_view stream, int keptFiles) {
    for (int n = 0; n <= keptFiles; ++n) {
        if (const std::uint64_t seq = LastSeqOfFile(EventLogPath(folder, stream, n))) return seq;
    }
    return 0;
}

std::vector<std::string> ReadEventsAfter(std::string_view folder, std::string_view stream,
                                         std::uint64_t since, int keptFiles) {
    std::vector<std::string> events;
    for (int n = keptFiles; n >= 0; --n) {
        const auto bytes = ReadFileBytes(EventLogPath(folder, stream, n));
        if (!bytes) continue;
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string_view::npos;
             from = end + 1) {
            const std::string_view line = text.substr(from, end - from);
            if (const auto seq = EventSeq(line); seq && *seq > since) events.emplace_back(line);
        }
    }
    return events;
}

EventLog::EventLog(std::string folder, std::string stream, EventLogLimits limits)
    : m_folder(std::move(folder)),
      m_stream(std::move(stream)),
      m_path(EventLogPath(m_folder, m_stream)),
      m_limits(limits) {}

EventLog::~EventLog() {
    Close();
}

void EventLog::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool EventLog::Open(std::string* reason) {
    Close();
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        SetReason(reason, "cannot create " + m_folder + ": " + ec.message());
        return false;
    }
    const int fd = ::open(m_path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        SetReason(reason, m_path + ": " + SystemReason());
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        SetReason(reason, m_path + ": not a regular file");
        ::close(fd);
        return false;
    }
    auto size = static_cast<std::uint64_t>(info.st_size);
    // The reader needs the file open for reading as well.
    const int reader = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    const std::string tail = reader >= 0 ? ReadTail(reader, size, kTailBytes) : std::string();
    if (reader >= 0) ::close(reader);
    if (!tail.empty() && tail.back() != '\n') {
        // A line cut by a crash was never an event: it goes, and the next
        // event starts on a line of its own. A cut line longer than what is
        // read gets a line end instead, so that nothing before it is lost.
        const std::size_t lastEnd = tail.rfind('\n');
        const bool within = lastEnd != std::string::npos || tail.size() == size;
        const std::uint64_t keep =
            lastEnd == std::string::npos ? 0 : size - tail.size() + lastEnd + 1;
        if (within ? ::ftruncate(fd, static_cast<off_t>(keep)) != 0 : ::write(fd, "\n", 1) != 1) {
            SetReason(reason, m_path + ": " + SystemReason());
            ::close(fd);
            return false;
        }
        size = within ? keep : size + 1;
    }
    m_fd = fd;
    m_size = size;
    m_lastSeq = LastSeqOf(tail);
    if (m_lastSeq == 0) m_lastSeq = ReadLastEventSeq(m_folder, m_stream, m_limits.keptFiles);
    return true;
}

bool EventLog::Rotate(std::string* reason) {
    Close();
    std::error_code ec;
    if (m_limits.keptFiles <= 0) {
        std::filesystem::remove(m_path, ec);
    } else {
        std::filesystem::remove(EventLogPath(m_folder, m_stream, m_limits.keptFiles), ec);
        for (int n = m_limits.keptFiles - 1; n >= 1; --n) {
            const std::string from = EventLogPath(m_folder, m_stream, n);
            if (std::filesystem::exists(from, ec))
                std::filesystem::rename(from, EventLogPath(m_folder, m_stream, n + 1), ec);
        }
        std::filesystem::rename(m_path, EventLogPath(m_folder, m_stream, 1), ec);
    }
    // A file that cannot be moved aside grows on: an event is worth more
    // than the size.
    const std::uint64_t lastSeq = m_lastSeq;
    const bool opened = Open(reason);
    if (opened && m_lastSeq < lastSeq) m_lastSeq = lastSeq;
    return opened;
}

bool EventLog::Append(std::string_view line, std::string* reason) {
    // A file removed or replaced meanwhile (a user emptying the folder) is
    // opened again, so that events do not go into a file nobody sees.
    struct stat onDisk {};
    struct stat open {};
    if (m_fd >= 0 && (::stat(m_path.c_str(), &onDisk) != 0 || ::fstat(m_fd, &open) != 0 ||
                      onDisk.st_ino != open.st_ino || onDisk.st_dev != open.st_dev))
        Close();
    if (m_fd < 0 && !Open(reason)) return false;
    if (m_size > 0 && m_size + line.size() > m_limits.fileBytes && !Rotate(reason)) return false;
    ssize_t written = -1;
    do {
        written = ::write(m_fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written != static_cast<ssize_t>(line.size())) {
        // A part of a line (a full disk) is taken back, so that the file
        // holds whole lines only.
        SetReason(reason, m_path + ": " + (written < 0 ? SystemReason() : "the disk is full"));
        if (written > 0) {
            if (::ftruncate(m_fd, static_cast<off_t>(m_size)) != 0) Close();
        }
        return false;
    }
    m_size += line.size();
    if (const auto seq = EventSeq(line.substr(0, line.find('\n')))) m_lastSeq = *seq;
    return true;
}

}  // namespace quillmark
