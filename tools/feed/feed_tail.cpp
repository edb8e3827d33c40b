/*
 * Follows a growing file by polling its path. Open comes first and skips the present content; each
 * Poll then compares the path with the open descriptor, decides whether to go on, restart or
 * reopen, and reads to the end. Bytes pass through splitter_, which calls the line or header
 * handler. position_ and lastRead_ move together: lastRead_ holds the bytes just before position_,
 * and a mismatch there shows that the file was rewritten.
 */
#include "feed_tail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillmark {

namespace {
// Enough to tell a rewritten line from the one that stood there.
constexpr std::size_t kCheckedBytes = 64;
}  // namespace

TailFollower::TailFollower(std::string path, bool wantsHeader, Handlers handlers)
    : path_(std::move(path)),
      wantsHeader_(wantsHeader),
      handlers_(std::move(handlers)),
      splitter_(
          [this](std::string_view line) {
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

// With fromStart the whole file is news; without it only what is added later. The members change
// only after the checks pass, so after a failure fd_ stays -1 and the next Poll tries again.
bool TailFollower::OpenAt(bool fromStart) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) errno = EISDIR;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    splitter_.Reset();
    headerNext_ = false;
    lastRead_.clear();
    if (fromStart) {
        position_ = 0;
        headerNext_ = wantsHeader_;
    } else {
        position_ = status.st_size;
        if (wantsHeader_) ReadHeader();
        // What the file holds now is history, but its end is where the
        // next lines go: remember it to tell a rewrite.
        const off_t from = std::max<off_t>(0, position_ - static_cast<off_t>(kCheckedBytes));
        // For a file of 100 bytes, from is 36 and 64 bytes are kept; for one of 10 bytes, from is
        // 0 and 10 are kept.
        lastRead_.resize(static_cast<std::size_t>(position_ - from));
        const ssize_t got = ::pread(fd_, lastRead_.data(), lastRead_.size(), from);
        lastRead_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        // A short read pulls position_ back to the end of what was read: 60 bytes from 36 give 96,
        // and ReadToEnd takes up the rest.
        position_ = from + static_cast<off_t>(lastRead_.size());
    }
    return true;
}

bool TailFollower::Rewritten() {
    // With nothing read yet there is nothing to compare.
    if (lastRead_.empty()) return false;
    std::string now(lastRead_.size(), '\0');
    const off_t from = position_ - static_cast<off_t>(lastRead_.size());
    const ssize_t got = ::pread(fd_, now.data(), now.size(), from);
    return got != static_cast<ssize_t>(now.size()) || now != lastRead_;
}

void TailFollower::RestartFromTheStart() {
    position_ = 0;
    lastRead_.clear();
    splitter_.Reset();  // a partial old line never joins a new one
    headerNext_ = wantsHeader_;
}

void TailFollower::ReadHeader() {
    // Room for the longest line and its "\r\n".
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
        const ssize_t got = ::pread(fd_, buffer, sizeof buffer, position_);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        position_ += got;
        const std::string_view read(buffer, static_cast<std::size_t>(got));
        lastRead_.append(read);
        // Only the tail is kept: 64 bytes held and 10 read make 74, so the first 10 go.
        if (lastRead_.size() > kCheckedBytes) lastRead_.erase(0, lastRead_.size() - kCheckedBytes);
        splitter_.Add(read);
    }
}

void TailFollower::Poll() {
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) {
        if (fd_ >= 0) {
            // The open descriptor still reaches a file whose name was removed.
            ReadToEnd();  // what was written before the file went
            Close();
        }
        if (!gone_) {
            handlers_.say(path_ + " is gone (" + std::strerror(errno) +
                          "); waiting for it to come back");
            // Set so that the message comes once, not at every poll while the file is missing.
            gone_ = true;
        }
        return;
    }
    // A rename over the path leaves fd_ on the old file; a different device or inode gives that
    // away. The old file is read to its end first, so that its last lines are not lost.
    if (fd_ >= 0 && (status.st_dev != device_ || status.st_ino != inode_)) {
        ReadToEnd();
        Close();
        handlers_.say(path_ + " was replaced; following the new file from its start");
    }
    if (fd_ < 0) {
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
    // A size below position_ can only mean a cut. A file cut and refilled past position_ between
    // two polls passes this test and is left to Rewritten.
    if (::fstat(fd_, &open) == 0 && open.st_size < position_) {
        handlers_.say(path_ + " was truncated; following it from its start");
        RestartFromTheStart();
    } else if (Rewritten()) {
        handlers_.say(path_ + " was rewritten; following it from its start");
        RestartFromTheStart();
    }
    // Runs after a restart or reopening too, so the new content is delivered in the same poll.
    ReadToEnd();
}

}  // namespace quillmark
