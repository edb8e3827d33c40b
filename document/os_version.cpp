/*
 * Packs the leading two numbers of a kernel release into one 32-bit version word.
 */
#include "os_version.h"

#include <sys/utsname.h>

#include <algorithm>

namespace quillmark {

namespace {

constexpr std::uint32_t kPlatformWord = 2u << 16;

// The decimal number at `text`'s start, at most 255 to fit its byte;
// consumes it.
std::uint32_t TakeNumber(std::string_view& text) {
    std::uint32_t value = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        // Capping after each digit keeps long numbers from overflowing: "300" goes 3, 30, 255.
        value = std::min<std::uint32_t>(value * 10 + (text.front() - '0'), 0xFF);
        text.remove_prefix(1);
    }
    return value;
}

}  // namespace

std::uint32_t OsVersionOf(std::string_view release) {
    const std::uint32_t major = TakeNumber(release);
    std::uint32_t minor = 0;
    if (!release.empty() && release.front() == '.') {
        release.remove_prefix(1);
        minor = TakeNumber(release);
    }
    // "6.1.0-13-amd64" gives 0x00020106.
    return kPlatformWord | minor << 8 | major;
}

std::uint32_t RunningOsVersion() {
    utsname name{};
    // Without a release both version bytes stay 0.
    if (::uname(&name) != 0) return kPlatformWord;
    return OsVersionOf(name.release);
}

}  // namespace quillmark
