/*
 * Converts between the system clock, Unix milliseconds and file times by shifting the epoch and
 * scaling the unit.
 */
#include "file_time.h"

#include <chrono>
#include <limits>

namespace quillmark {

namespace {
// 1601-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochMilliseconds = 11'644'473'600'000;
constexpr std::int64_t kUnitsPerMillisecond = 10'000;
}  // namespace

FileTime FileTimeNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto units =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            since);
    return static_cast<FileTime>(units.count() + kUnixEpochMilliseconds * kUnitsPerMillisecond);
}

// The shift is made in milliseconds, before scaling: 0 gives 116'444'736'000'000'000.
FileTime FileTimeFromUnixMilliseconds(std::int64_t milliseconds) {
    return static_cast<FileTime>((milliseconds + kUnixEpochMilliseconds) * kUnitsPerMillisecond);
}

std::optional<std::int64_t> UnixMillisecondsOf(FileTime time) {
    // Keeps the cast below from turning negative.
    if (time > static_cast<FileTime>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    // The division drops fractions of a millisecond; times before 1970 come out negative.
    return static_cast<std::int64_t>(time) / kUnitsPerMillisecond - kUnixEpochMilliseconds;
}

}  // namespace quillmark
