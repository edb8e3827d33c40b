/*
 * Turns a property set into stream bytes and back. Write puts down the header, a zeroed section
 * table and the sections, filling in each table entry once its section's offset is known. Read
 * follows the same layout through a bounds-checked reader into a separate set, which replaces this
 * one only after the last section has been read.
 */
#include "property_set.h"

#include <algorithm>

#include "os_version.h"
#include "property_stream.h"

namespace quillmark {

namespace {

// 2 + 2 + 4 + 16 + 4 bytes: byte order, format, system version, class id, section count.
constexpr std::size_t kHeaderBytes = 28;
// A format identifier and an offset per section.
constexpr std::size_t kTableEntryBytes = 20;

FormatId FormatIdAt(const PropertyStreamReader& in, std::size_t offset, std::string_view what) {
    const auto bytes = in.Bytes(offset, 16, what);
    FormatId id;
    std::copy(bytes.begin(), bytes.end(), id.begin());
    return id;
}

}  // namespace

PropertySet::PropertySet() : m_osVersion(RunningOsVersion()) {}

// The first match wins if two sections share an identifier, which Read does not filter out. The
// pointer goes stale when m_sections grows.
PropertySection* PropertySet::GetSection(const FormatId& formatId) {
    const auto found =
        std::find_if(m_sections.begin(), m_sections.end(),
                     [&](const PropertySection& s) { return s.m_formatId == formatId; });
    return found == m_sections.end() ? nullptr : &*found;
}

const PropertySection* PropertySet::GetSection(const FormatId& formatId) const {
    // The other overload only searches, so casting away const changes nothing.
    return const_cast<PropertySet*>(this)->GetSection(formatId);
}

PropertySection& PropertySet::AddSection(const FormatId& formatId) {
    if (PropertySection* section = GetSection(formatId)) return *section;
    return m_sections.emplace_back(formatId);
}

std::vector<std::uint8_t> PropertySet::Write() {
    PropertyStreamWriter out;
    m_sectionCount = PropertyStreamWriter::Field32(m_sections.size());
    out.U16(m_byteOrder);
    out.U16(m_formatVersion);
    out.U32(m_osVersion);
    out.Bytes(m_classId);
    out.U32(m_sectionCount);
    const std::size_t table = out.Size();
    out.Zeros(m_sections.size() * kTableEntryBytes);
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        // Taken before the section is written, so it is the section's start. With two sections the
        // table fills bytes 28 to 67 and the first offset is 68.
        const std::uint32_t offset = PropertyStreamWriter::Field32(out.Size());
        m_sections[i].Write(out);
        const std::size_t entry = table + i * kTableEntryBytes;
        for (std::size_t b = 0; b < 16; ++b) out.PatchByte(entry + b, m_sections[i].m_formatId[b]);
        out.PatchU32(entry + 16, offset);
    }
    return out.Take();
}

void PropertySet::Read(std::span<const std::uint8_t> bytes) {
    const PropertyStreamReader in(bytes);
    PropertySet read;
    read.m_byteOrder = in.U16(0, "the byte order of the property set");
    if (read.m_byteOrder != kPropertySetByteOrder)
        in.Fail(0, "no property set: it begins with " + std::to_string(read.m_byteOrder & 0xFF) +
                       " " + std::to_string(read.m_byteOrder >> 8) + " instead of 254 255");
    read.m_formatVersion = in.U16(2, "the format of the property set");
    read.m_osVersion = in.U32(4, "the system version of the property set");
    read.m_classId = FormatIdAt(in, 8, "the class id of the property set");
    read.m_sectionCount = in.U32(24, "the section count");
    // Multiplied in 64 bits: a damaged count such as 0xFFFFFFFF would wrap in 32 bits and slip
    // past the bounds check below.
    const std::uint64_t tableBytes = std::uint64_t{read.m_sectionCount} * kTableEntryBytes;
    // Called for its check alone; it covers the whole table before the loop trusts the count.
    in.Bytes(kHeaderBytes, tableBytes, "the section table");
    in.Claim(kHeaderBytes + tableBytes, 0);
    for (std::uint32_t i = 0; i < read.m_sectionCount; ++i) {
        const std::size_t entry = kHeaderBytes + i * kTableEntryBytes;
        const FormatId formatId = FormatIdAt(in, entry, "a section's format id");
        const std::uint32_t offset = in.U32(entry + 16, "a section offset");
        read.m_sections.push_back(PropertySection::Read(in, offset, formatId));
    }
    *this = std::move(read);
}

}  // namespace quillmark
