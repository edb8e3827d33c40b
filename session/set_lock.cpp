#include "set_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/file_io.h"

namespace quillmark {

SetLock::SetLock(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (m_fd < 0) {
        const int error = errno;
        // A lock file this user may only read, or one in a folder made
        // read-only, locks all the same.
        if (error == EACCES || error == EROFS)
            m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (m_fd < 0) {
            m_reason = std::generic_category().message(error);
            return;
        }
    }
    int result;
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    m_reason = std::generic_category().message(errno);
    ::close(m_fd);
    m_fd = -1;
}

SetLock::~SetLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing gives the lock up
}

std::string SetLockPath(const std::string& folder, const std::string& suffix) {
    return JoinPath(folder, "Signal" + suffix + ".lock");
}

}  // namespace quillmark
