// The JSON Lines file of one event stream, "events/USDCHF_s3p20.jsonl": each
// line is appended whole by one write, so a reader never sees a part of one.
// When the file would grow past its size it becomes "...jsonl.1", the older
// ones move up, and the oldest beyond the kept count is removed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

struct EventLogLimits {
    std::uint64_t fileBytes = 4u << 20;  // a file is rotated before it grows past this
    int keptFiles = 3;                   // rotated files kept beside the current one
};

// The events folder beside the signals of a signal folder ("signals/USDCHF").
std::string EventsFolderOf(std::string_view signalFolder);

// The current file of a stream, and its n-th rotated one (n >= 1).
std::string EventLogPath(std::string_view folder, std::string_view stream, int rotated = 0);

// The seq of the last whole event of a stream, from its current file or the
// newest rotated one that holds one; 0 when none does. Reads only.
std::uint64_t ReadLastEventSeq(std::string_view folder, std::string_view stream,
                               int keptFiles = EventLogLimits{}.keptFiles);

// The whole events of a stream with a seq above `since`, oldest first, each
// line without its line end: from the oldest kept rotated file to the current
// one. A line cut short by a crash, or not an event, is left out.
std::vector<std::string> ReadEventsAfter(std::string_view folder, std::string_view stream,
                                         std::uint64_t since,
                                         int keptFiles = EventLogLimits{}.keptFiles);

class EventLog {
public:
    EventLog(std::string folder, std::string stream, EventLogLimits limits = {});
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Makes the folder and opens the current file, removing what a crash left
    // of a last line; the seq of the last whole event comes from there (or
    // from the newest rotated file), 0 when there is none. False, with the
    // system's reason, when the file cannot be opened; nothing is lost, and
    // the next call tries again.
    bool Open(std::string* reason = nullptr);
    bool IsOpen() const { return m_fd >= 0; }
    std::uint64_t LastSeq() const { return m_lastSeq; }

    // Appends one line (with its line end), rotating first when it would
    // not fit; opens the file when it is not open. False, with the reason,
    // when the line was not written.
    bool Append(std::string_view line, std::string* reason = nullptr);

    const std::string& Path() const { return m_path; }

private:
    bool Rotate(std::string* reason);
    void Close();

    std::string m_folder;
    std::string m_stream;
    std::string m_path;
    EventLogLimits m_limits;
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::uint64_t m_lastSeq = 0;
};

}  // namespace quillmark
