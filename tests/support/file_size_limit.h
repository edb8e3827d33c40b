// Makes every write beyond a number of bytes fail, as a full disk would.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quillmark::testing {

// Holds the limit for its lifetime; the signal a process gets for a write
// beyond the limit is ignored meanwhile, so the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*handler_)(int);
    bool active_ = false;
};

}  // namespace quillmark::testing
