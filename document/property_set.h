// A property set as stored in a stream: a header, a table of sections and
// the sections, each found by its offset from the start of the set.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "format_id.h"
#include "property_section.h"

namespace quillmark {

inline constexpr std::uint16_t kPropertySetByteOrder = 0xFFFE;

class PropertySet {
public:
    // An empty set with this system's version in its header.
    PropertySet();

    std::uint16_t m_byteOrder = kPropertySetByteOrder;
    std::uint16_t m_formatVersion = 0;
    std::uint32_t m_osVersion = 0;
    FormatId m_classId{};
    std::uint32_t m_sectionCount = 0;  // as last read or written
    std::vector<PropertySection> m_sections;

    // The section with this format identifier; none when missing.
    PropertySection* GetSection(const FormatId& formatId);
    const PropertySection* GetSection(const FormatId& formatId) const;
    // The section with this identifier, appended when missing.
    PropertySection& AddSection(const FormatId& formatId);

    // The whole set as a stream's bytes; adds an empty dictionary to every
    // section without one and updates the counts and sizes.
    std::vector<std::uint8_t> Write();
    // Replaces this set with the one in `bytes`. Throws DocumentError for a
    // stream that is not one, is damaged or holds a refused type; this set
    // is then left as it was.
    void Read(std::span<const std::uint8_t> bytes);

    friend bool operator==(const PropertySet&, const PropertySet&) = default;
};

}  // namespace quillmark
