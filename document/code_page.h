// Narrow texts in the Windows code pages a property set declares: the ANSI
// pages 1250 to 1258 and UTF-8 (65001), through the C library's iconv.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmark {

inline constexpr std::uint16_t kUtf8CodePage = 65001;

// Whether texts in the code page can be read and written here.
bool IsKnownCodePage(std::uint16_t codePage);
// The text as UTF-8. An unknown code page, and any byte the code page does
// not define, is read as Latin-1, so every text shows something stable.
std::string DecodeFromCodePage(std::string_view bytes, std::uint16_t codePage);
// The UTF-8 text in the code page; none when the code page is unknown or
// cannot hold every character of the text.
std::optional<std::string> EncodeToCodePage(std::string_view utf8, std::uint16_t codePage);
// Whether every byte is 7-bit ASCII, the same in every code page we meet.
bool IsAscii(std::string_view text);

}  // namespace quillmark
