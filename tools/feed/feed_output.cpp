/*
 * Handles a price in two steps: Take records it and runs it through the jump guard, and Flush
 * makes the newest one that passed the content of the output file. Several calls of Take may share
 * one Flush, with the count of pending prices carried between them. OpenRecord must come before
 * the first Take for a record to be kept. Failed writes are reported through the callback once per
 * run of failures, and the feed goes on.
 */
#include "feed_output.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "base/file_io.h"

namespace quillmark {

std::string FormatUtcMillis(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count();
    // Division truncates toward zero, so times before 1970 need a step down: -1 ms gives second -1
    // and fraction 999, that is 23:59:59.999 of the day before.
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000 - (millis % 1000 < 0));
    const long long fraction = ((millis % 1000) + 1000) % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lldZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  fraction);
    return text;
}

FeedOutput::FeedOutput(std::string outputPath, std::string recordPath, PriceRules rules, Say say,
                       double maxJump)
    : outputPath_(std::move(outputPath)),
      recordPath_(std::move(recordPath)),
      rules_(rules),
      say_(std::move(say)),
      jumps_(maxJump) {
    // Once here, not at every write: a folder of many files would cost a scan
    // per price.
    RemoveStaleTemporaryFiles(outputPath_);
}

std::string FeedOutput::OpenRecord() {
    if (recordPath_.empty()) return {};
    record_.reset(std::fopen(recordPath_.c_str(), "a"));
    if (!record_) return "cannot open the record " + recordPath_ + ": " + std::strerror(errno);
    // A new record starts with the header row that the replay's --column finds.
    std::fseek(record_.get(), 0, SEEK_END);
    // The seek above makes the position equal the file's size, so a record continued from an
    // earlier run gets no second header.
    if (std::ftell(record_.get()) == 0) {
        std::fputs("time,price\n", record_.get());
        std::fflush(record_.get());
    }
    return {};
}

void FeedOutput::Take(const std::string& price) {
    // Recording comes before the jump guard, so the record also holds prices the guard keeps back.
    if (record_) {
        const std::string line =
            FormatUtcMillis(std::chrono::system_clock::now()) + "," + price + "\n";
        // Flushing each line brings out a write error now, which buffering would otherwise hide
        // until later.
        const bool recorded =
            std::fputs(line.c_str(), record_.get()) >= 0 && std::fflush(record_.get()) == 0;
        if (!recorded && !recordFailed_) {
            say_("cannot write the record " + recordPath_ + ": " + std::strerror(errno));
        } else if (recorded && recordFailed_) {
            say_("the record " + recordPath_ + " is written again");
        }
        recordFailed_ = !recorded;
    }
    if (!advised_) {
        const std::string advice = PriceTextAdvice(price, rules_);
        if (!advice.empty()) {
            say_("warning: " + advice);
            advised_ = true;
        }
    }
    JumpGuard::Verdict verdict = jumps_.Offer(price);
    if (!verdict.message.empty()) say_(verdict.message);
    // When the guard passes several prices at once, the last one stays pending and all are
    // counted.
    for (std::string& passed : verdict.passed) {
        pending_ = std::move(passed);
        ++pendingCount_;
    }
}

void FeedOutput::Flush() {
    if (pendingCount_ == 0) return;
    // The count is cleared before the write, so a failed write drops these prices instead of
    // counting them again next time.
    const std::size_t taken = std::exchange(pendingCount_, 0);
    std::string reason;
    if (!WriteFileAtomicallyOften(outputPath_, pending_ + "\n", &reason)) {
        if (failedWrites_ == 0) {
            say_("cannot write " + outputPath_ + " (" + reason +
                 "): prices are skipped until it can be written");
        }
        failedWrites_ += taken;
        return;
    }
    if (failedWrites_ > 0) {
        say_(outputPath_ + " is written again, after " + std::to_string(failedWrites_) +
             " skipped prices");
        failedWrites_ = 0;
    }
    written_ += taken;
}

}  // namespace quillmark
