// Times as property sets keep them: 100-nanosecond units since
// 1601-01-01 UTC.
#pragma once

#include <cstdint>
#include <optional>

namespace quillmark {

using FileTime = std::uint64_t;

inline constexpr FileTime kFileTimeUnitsPerMinute = 600'000'000;

FileTime FileTimeNow();
FileTime FileTimeFromUnixMilliseconds(std::int64_t milliseconds);
// Milliseconds since 1970-01-01 UTC; none for a time no calendar date can
// show (from 2^63 units on, as Windows refuses them too).
std::optional<std::int64_t> UnixMillisecondsOf(FileTime time);

}  // namespace quillmark
