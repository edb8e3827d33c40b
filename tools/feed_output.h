// Where the feed's prices go: OUT.dat, replaced whole with each one, and the
// optional record of every price with the time it came.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "tools/feed_price.h"

namespace quillmark {

// "2026-12-16T20:35:56.123Z"
std::string FormatUtcMillis(std::chrono::system_clock::time_point time);

class FeedOutput {
public:
    using Say = std::function<void(const std::string& message)>;

    FeedOutput(std::string outputPath, std::string recordPath, PriceRules rules, Say say);

    // Opens the record file for appending; an error message when it cannot.
    std::string OpenRecord();
    // Records the price and makes it the content of OUT.dat; a write that
    // fails is said and the price skipped, the next one tries again.
    void Write(const std::string& price);

    std::size_t written() const { return written_; }
    const std::string& outputPath() const { return outputPath_; }

private:
    std::string outputPath_;
    std::string recordPath_;
    PriceRules rules_;
    Say say_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> record_{nullptr, &std::fclose};
    std::size_t written_ = 0;
    std::size_t failedWrites_ = 0;  // in a row
    bool recordFailed_ = false;
    bool advised_ = false;
};

}  // namespace quillmark
