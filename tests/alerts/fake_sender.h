// A sender that fails a number of times, may be held back until released,
// and counts what it was given.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "alerts/sender.h"

namespace quillmark::testing {

// The state stands apart from the sender, so a test can still read it when something else owns the
// sender. The mutex guards every field but attempts, which is atomic and can be read without it.
struct SenderState {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    int failuresLeft = 0;
    std::vector<AlertMessage> delivered;
    std::atomic<int> attempts{0};

    void Hold() {
        const std::lock_guard lock(mutex);
        held = true;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex);
            held = false;
        }
        released.notify_all();
    }
    std::size_t Delivered() {
        const std::lock_guard lock(mutex);
        return delivered.size();
    }
};

class FakeSender : public Sender {
public:
    explicit FakeSender(SenderState& state) : m_state(state) {}
    DeliveryResult Deliver(const AlertMessage& message) override {
        std::unique_lock lock(m_state.mutex);
        ++m_state.attempts;
        // The attempt is counted before this wait, so a held delivery already shows in attempts.
        // Waiting gives up the mutex, so Release() and Delivered() can still get it.
        m_state.released.wait(lock, [this] { return !m_state.held; });
        // With failuresLeft at 2, two deliveries fail and the third is stored.
        if (m_state.failuresLeft > 0) {
            --m_state.failuresLeft;
            return {false, QStringLiteral("receiver answered 500")};
        }
        m_state.delivered.push_back(message);
        return {true, {}};
    }

private:
    SenderState& m_state;
};

}  // namespace quillmark::testing
