// Where the feed's prices go: OUT.dat, replaced whole with each one, and the
// optional record of every price with the time it came.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "tools/feed/feed_jump.h"
#include "tools/feed/feed_price.h"

namespace quillmark {

// "2026-12-16T20:35:56.123Z"
std::string FormatUtcMillis(std::chrono::system_clock::time_point time);

class FeedOutput {
public:
    using Say = std::function<void(const std::string& message)>;

    // maxJump: see JumpGuard; 0 passes every price.
    FeedOutput(std::string outputPath, std::string recordPath, PriceRules rules, Say say,
               double maxJump = 0);

    // Opens the record file for appending; an error message when it cannot.
    std::string OpenRecord();
    // Records the price and holds it for OUT.dat, unless it jumps too far from
    // the last (JumpGuard).
    void Take(const std::string& price);
    // Makes the newest price taken the content of OUT.dat: the file holds one
    // price, so those taken before it since the last flush are superseded
    // unwritten (the record keeps them). A write that fails is said and the
    // prices skipped; the next flush tries again.
    void Flush();
    void Write(const std::string& price) {
        Take(price);
        Flush();
    }

    std::size_t written() const { return written_; }
    const std::string& outputPath() const { return outputPath_; }

private:
    std::string outputPath_;
    std::string recordPath_;
    PriceRules rules_;
    Say say_;
    JumpGuard jumps_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> record_{nullptr, &std::fclose};
    std::string pending_;           // the newest price taken since the last flush
    std::size_t pendingCount_ = 0;  // prices taken since the last flush
    std::size_t written_ = 0;       // prices taken and flushed, written or superseded
    std::size_t failedWrites_ = 0;  // prices skipped since the last write that worked
    bool recordFailed_ = false;
    bool advised_ = false;
};

}  // namespace quillmark
