/*
 * Turns a stored dictionary into a section's m_sectionName and m_nameToId, and those two back into
 * bytes. Entries follow one another without padding, so the reader finds each from the length of
 * the one before. The writer puts the section's name first and then the mapped names in the map's
 * order, which need not be the order they were read in.
 */
#include "property_dictionary.h"

#include <algorithm>
#include <string_view>

#include "property_section.h"
#include "property_stream.h"

namespace quillmark {

namespace {

// Each entry takes at least its id and its length.
constexpr std::size_t kMinEntryBytes = 8;

void WriteEntry(std::uint32_t id, std::string_view name, PropertyStreamWriter& out) {
    out.U32(id);
    // The stored length counts the terminating zero when there is one: "abc" gets length 4 and a
    // name of 254 bytes gets 255. From 255 bytes on, the first 255 go out with no zero;
    // ReadDictionary copes, since it takes the whole length when it finds none.
    if (name.size() >= kMaxWrittenNameBytes) {
        out.U32(kMaxWrittenNameBytes);
        out.Bytes({reinterpret_cast<const std::uint8_t*>(name.data()), kMaxWrittenNameBytes});
        return;
    }
    out.U32(static_cast<std::uint32_t>(name.size() + 1));
    out.Bytes({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
    out.Zeros(1);
}

}  // namespace

void ReadDictionary(const PropertyStreamReader& section, std::size_t offset,
                    PropertySection& into) {
    const std::uint32_t count = section.U32(offset, "the entry count of the dictionary");
    const std::size_t room = section.Size() - offset - 4;
    if (count > room / kMinEntryBytes)
        section.Fail(offset, "a dictionary of " + std::to_string(count) +
                                 " entries needs at least " +
                                 std::to_string(std::uint64_t{count} * kMinEntryBytes) +
                                 " bytes, but only " + std::to_string(room) + " remain");
    std::size_t at = offset + 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t id = section.U32(at, "the id of a dictionary entry");
        const std::uint32_t length = section.U32(at + 4, "the length of a dictionary name");
        if (length > kMaxReadNameBytes)
            section.Fail(at + 4, "a dictionary name of " + std::to_string(length) +
                                     " bytes; names have at most " +
                                     std::to_string(kMaxReadNameBytes));
        const auto bytes = section.Bytes(at + 8, length, "a dictionary name");
        section.Claim(kMinEntryBytes + length, at);
        const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
        std::string name(bytes.begin(), end);
        // An entry with id 0 further on is kept as an ordinary name. A name that occurs twice
        // keeps its last id.
        if (i == 0 && id == kDictionaryPropertyId) {
            into.m_sectionName = std::move(name);
        } else {
            into.m_nameToId.insert_or_assign(std::move(name), id);
        }
        at += kMinEntryBytes + length;
    }
}

void WriteDictionary(const PropertySection& section, PropertyStreamWriter& out) {
    // One more than the map holds, for the section's name, which is written even when empty, as
    // length 1 and a zero byte.
    out.U32(PropertyStreamWriter::Field32(section.m_nameToId.size() + 1));
    WriteEntry(kDictionaryPropertyId, section.m_sectionName, out);
    for (const auto& [name, id] : section.m_nameToId) WriteEntry(id, name, out);
}

}  // namespace quillmark
