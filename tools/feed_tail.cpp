/*
 * Follows a file by path through regular polls. Each poll compares the path with the open
 * descriptor to notice a missing, replaced or shortened file, then reads from position_ to the end
 * and feeds the splitter, which passes lines to the handlers. Opening, replacement and truncation
 * must reset position, splitter and header flag together, or text of two files would mix.
 */
#include "feed_tail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillmark {

TailFollower::TailFollower(std::string path, bool wantsHeader, Handlers handlers)
    : path_(std::move(path)),
      wantsHeader_(wantsHeader),
      handlers_(std::move(handlers)),
      splitter_(
          [this](std::string_view line) {
              // Cleared before the call, so that just one line goes to the header handler.
              if (headerNext_) {
                  headerNext_ = false;
                  handlers_.header(line);
              } else {
                  handlers_.line(line);
              }
          },
          [this](std::size_t length) {
              handlers_.say("a line of " + std::to_string(length) + " bytes in " + path_ +
                            " is longer than " + std::to_string(kMaxLineBytes) + " bytes: skipped");
          }) {}

TailFollower::~TailFollower() {
    Close();
}

std::string TailFollower::Open() {
    if (!OpenAt(false)) return "cannot follow " + path_ + ": " + std::strerror(errno);
    return {};
}

bool TailFollower::OpenAt(bool fromStart) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        // fstat succeeded here and set no error, but the callers build their message from errno.
        if (S_ISDIR(status.st_mode)) errno = EISDIR;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    // Device and inode identify the file, so Poll can tell when the path leads to another one.
    device_ = status.st_dev;
    inode_ = status.st_ino;
    splitter_.Reset();
    headerNext_ = false;
    if (fromStart) {
        position_ = 0;
        headerNext_ = wantsHeader_;
    } else {
        // Skips the present content; the header lies in that part and has to be read separately.
        position_ = status.st_size;
        if (wantsHeader_) ReadHeader();
    }
    return true;
}

void TailFollower::ReadHeader() {
    // Room for a line of the greatest length with its "\r\n".
    char buffer[kMaxLineBytes + 2];
    const ssize_t got = ::pread(fd_, buffer, sizeof buffer, 0);
    const std::string_view text(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        // No complete first line yet: the header is the first line to come.
        if (position_ == 0) headerNext_ = true;
        return;
    }
    std::string_view header = text.substr(0, end);
    if (header.ends_with('\r')) header.remove_suffix(1);
    handlers_.header(header);
}

void TailFollower::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TailFollower::ReadToEnd() {
    char buffer[1 << 14];
    for (;;) {
        // Reads at an explicit offset, so ReadHeader and this loop do not disturb each other.
        const ssize_t got = ::pread(fd_, buffer, sizeof buffer, position_);
        if (got < 0 && errno == EINTR) continue;
        // End of file or an error; position_ stands, and the next poll goes on from there.
        if (got <= 0) return;
        position_ += got;
        splitter_.Add(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
}

void TailFollower::Poll() {
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) {
        if (fd_ >= 0) {
            ReadToEnd();  // what was written before the file went
            Close();
        }
        // gone_ lets the loss be said once, not at every poll.
        if (!gone_) {
            handlers_.say(path_ + " is gone (" + std::strerror(errno) +
                          "); waiting for it to come back");
            gone_ = true;
        }
        return;
    }
    // The old file stays readable through its descriptor, so its last lines are taken before the
    // switch.
    if (fd_ >= 0 && (status.st_dev != device_ || status.st_ino != inode_)) {
        ReadToEnd();
        Close();
        handlers_.say(path_ + " was replaced; following the new file from its start");
    }
    if (fd_ < 0) {
        // From the start, since nothing of this file has been read yet.
        if (!OpenAt(true)) {
            if (!gone_) {
                handlers_.say("cannot read " + path_ + " (" + std::strerror(errno) +
                              "); waiting for it");
                gone_ = true;
            }
            return;
        }
        if (gone_) handlers_.say(path_ + " is back; following it from its start");
        gone_ = false;
    }
    struct stat open {};
    // Having read to 5000 and finding a size of 1200 means the content was cut, so reading begins
    // again at 0.
    if (::fstat(fd_, &open) == 0 && open.st_size < position_) {
        handlers_.say(path_ + " was truncated; following it from its start");
        position_ = 0;
        splitter_.Reset();
        headerNext_ = wantsHeader_;
    }
    ReadToEnd();
}

}  // namespace quillmark
