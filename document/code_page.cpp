/*
 * Converts narrow text between UTF-8 and the code page a caller names, with iconv doing the table
 * work. Both directions take shortcuts that need no converter (ASCII, or UTF-8 that is already
 * valid); otherwise they open one and run it through a shared loop. They differ in how they treat
 * a byte that loop cannot convert: decoding puts its Latin-1 reading in place and goes on, while
 * encoding gives the whole text up.
 */
#include "code_page.h"

#include <iconv.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace quillmark {

namespace {

bool IsAnsiCodePage(std::uint16_t codePage) {
    return codePage >= 1250 && codePage <= 1258;
}

std::string IconvName(std::uint16_t codePage) {
    return "CP" + std::to_string(codePage);
}

struct IconvClose {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using Converter = std::unique_ptr<void, IconvClose>;

Converter Open(const std::string& to, const std::string& from) {
    const iconv_t handle = iconv_open(to.c_str(), from.c_str());
    // iconv_open reports failure as -1, not null; without this test the deleter would later hand
    // -1 to iconv_close.
    if (handle == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return Converter(handle);
}

void AppendLatin1(std::string& out, unsigned char byte) {
    if (byte < 0x80) {
        out += static_cast<char>(byte);
    } else {
        // Latin-1 bytes equal their code points, so two UTF-8 bytes are enough: 0xE9 gives 0xC0 |
        // 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | byte >> 6);
        out += static_cast<char>(0x80 | (byte & 0x3F));
    }
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) AppendLatin1(out, static_cast<unsigned char>(c));
    return out;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        std::uint32_t value = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            value = lead & 0x07;
        } else {
            return false;
        }
        // The lead at i needs `more` bytes after it, so a sequence cut off by the end fails before
        // text[i + k] is read.
        if (text.size() - i <= more) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC starts at 2, becomes 0x82 and ends as
            // 0x20AC.
            value = value << 6 | (next & 0x3F);
        }
        // No overlong forms, surrogates or values beyond Unicode.
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (value < least[more] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return false;
        i += more + 1;
    }
    return true;
}

// Converts all of `in`; on a byte the source does not define, `unknown`
// decides: it may take the byte itself and go on, or give up.
template <typename OnUnknown>
bool Convert(const Converter& converter, std::string_view in, std::string& out,
             OnUnknown&& unknown) {
    auto* handle = static_cast<iconv_t>(converter.get());
    char* from = const_cast<char*>(in.data());
    std::size_t left = in.size();
    std::vector<char> buffer(4 * in.size() + 16);
    while (left > 0) {
        char* to = buffer.data();
        std::size_t room = buffer.size();
        const std::size_t result = iconv(handle, &from, &left, &to, &room);
        out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
        if (result != static_cast<std::size_t>(-1)) continue;
        // E2BIG only means the buffer is full; what it held is already in `out`, and the next
        // round continues from the advanced `from` with an empty buffer.
        if (errno == E2BIG) continue;
        // EILSEQ, or EINVAL for a sequence cut off at the end.
        if (!unknown(static_cast<unsigned char>(*from), out)) return false;
        ++from;
        --left;
        // Puts the converter back into its initial state, so that the failed sequence does not
        // affect the bytes that follow.
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

}  // namespace

bool IsKnownCodePage(std::uint16_t codePage) {
    return codePage == kUtf8CodePage || IsAnsiCodePage(codePage);
}

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string DecodeFromCodePage(std::string_view bytes, std::uint16_t codePage) {
    if (IsAscii(bytes)) return std::string(bytes);
    if (codePage == kUtf8CodePage && IsUtf8(bytes)) return std::string(bytes);
    // Also reached for text declared as UTF-8 that is not valid: all of it is then read as
    // Latin-1, not just the bad bytes.
    if (!IsAnsiCodePage(codePage)) return Latin1ToUtf8(bytes);
    const Converter converter = Open("UTF-8", IconvName(codePage));
    if (!converter) return Latin1ToUtf8(bytes);
    std::string out;
    Convert(converter, bytes, out, [](unsigned char byte, std::string& text) {
        AppendLatin1(text, byte);
        return true;
    });
    return out;
}

std::optional<std::string> EncodeToCodePage(std::string_view utf8, std::uint16_t codePage) {
    if (!IsKnownCodePage(codePage)) return std::nullopt;
    if (!IsUtf8(utf8)) return std::nullopt;
    if (codePage == kUtf8CodePage || IsAscii(utf8)) return std::string(utf8);
    const Converter converter = Open(IconvName(codePage), "UTF-8");
    if (!converter) return std::nullopt;
    std::string out;
    // The first failure ends the conversion and the part already in `out` is dropped, so callers
    // get no half-converted text.
    if (!Convert(converter, utf8, out, [](unsigned char, std::string&) { return false; }))
        return std::nullopt;
    return out;
}

}  // namespace quillmark
