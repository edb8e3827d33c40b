// The system version a property set's header records: the running
// system's major and minor version in the low word (major in the low
// byte), 2 in the high word.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillmark {

// From a kernel release such as "6.1.0-13-amd64"; 0 for the parts it lacks.
std::uint32_t OsVersionOf(std::string_view release);
// The running kernel's.
std::uint32_t RunningOsVersion();

}  // namespace quillmark
