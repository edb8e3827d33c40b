// Follows a file that another program appends to, as `tail -F` does: new
// complete lines as they come, a truncated, replaced or rewritten file from
// its start. A file rewritten in place (as long as before, or longer) is
// known by the bytes last read, which it no longer holds where they were.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "tools/feed/feed_lines.h"

namespace quillmark {

class TailFollower {
public:
    struct Handlers {
        std::function<void(std::string_view line)> line;
        std::function<void(std::string_view header)> header;  // the file's first line
        std::function<void(const std::string& message)> say;
    };

    // wantsHeader: the first line of each file is its header row, not a price.
    TailFollower(std::string path, bool wantsHeader, Handlers handlers);
    ~TailFollower();
    TailFollower(const TailFollower&) = delete;
    TailFollower& operator=(const TailFollower&) = delete;

    // Opens the file and skips what it holds; an error message when it cannot.
    std::string Open();
    // Reads what was added since the last poll.
    void Poll();

private:
    bool OpenAt(bool fromStart);
    void ReadToEnd();
    void Close();
    void ReadHeader();
    // The file no longer holds, before position_, the bytes last read there.
    bool Rewritten();
    void RestartFromTheStart();

    std::string path_;
    bool wantsHeader_;
    Handlers handlers_;
    LineSplitter splitter_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    off_t position_ = 0;
    std::string lastRead_;     // the last bytes before position_, at most kCheckedBytes
    bool headerNext_ = false;  // the next line is the header row
    bool gone_ = false;        // the file was missing at the last poll
};

}  // namespace quillmark
