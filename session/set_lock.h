// The advisory lock that keeps two programs from using one signal-file set at
// once: held from the set's first use in a program until its last session ends.
#pragma once

#include <string>

namespace quillmark {

class SetLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    // Takes the lock on the file at `path`, creating it when missing; never waits.
    explicit SetLock(const std::string& path);
    ~SetLock();
    SetLock(const SetLock&) = delete;
    SetLock& operator=(const SetLock&) = delete;

    State Result() const { return m_state; }
    // Why the lock is unavailable (the folder cannot be written, ...).
    const std::string& Reason() const { return m_reason; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_reason;
};

// "<folder>/Signal<suffix>.lock", beside the set's eight files.
std::string SetLockPath(const std::string& folder, const std::string& suffix);

}  // namespace quillmark
