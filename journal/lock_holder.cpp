/*
 * Names the process that keeps a file locked by asking the kernel about a lock that is never
 * taken.
 */
#include "lock_holder.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace quillmark {

std::string LockHolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct flock probe = {};
    // A write lock conflicts with read and write locks alike, so the probe finds a holder of
    // either.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;  // the whole file, SQLite's lock bytes past its end too
    const bool asked = ::fcntl(fd, F_GETLK, &probe) == 0;
    ::close(fd);
    // The call overwrites the probe: F_UNLCK means that nothing conflicts, otherwise l_pid names
    // the holder.
    if (!asked || probe.l_type == F_UNLCK || probe.l_pid <= 0) return {};
    std::string name;
    std::ifstream comm("/proc/" + std::to_string(probe.l_pid) + "/comm");
    std::getline(comm, name);
    if (name.empty()) name = "another program";
    return name + " (process " + std::to_string(probe.l_pid) + ")";
}

}  // namespace quillmark
