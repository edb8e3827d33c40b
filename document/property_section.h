// A section of a property set: the properties of one format identifier,
// in the order they were added or stored, and the dictionary of names that
// property 0 holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format_id.h"
#include "property.h"

namespace quillmark {

inline constexpr std::uint32_t kDictionaryPropertyId = 0;

class PropertySection {
public:
    PropertySection() = default;
    explicit PropertySection(const FormatId& formatId) : m_formatId(formatId) {}

    FormatId m_formatId{};
    std::uint32_t m_sectionSize = 0;    // as last read or written
    std::uint32_t m_propertyCount = 0;  // as last read or written
    std::vector<Property> m_properties;
    std::string m_sectionName;  // the dictionary's entry with id 0
    std::map<std::string, std::uint32_t, std::less<>> m_nameToId;

    // Replaces the type and value of the property with this id, or appends
    // one. False, and nothing changed, when Property::Set refuses them.
    bool Set(std::uint32_t id, std::uint32_t type, std::vector<std::uint8_t> stored);
    // Text as a string type: its length with the terminating zero, its
    // characters and the zero. False for a type that holds no text.
    bool SetText(std::uint32_t id, std::string_view text, std::uint32_t type = vt::kLpstr);

    // None when the section has no property with this id.
    const Property* Get(std::uint32_t id) const;
    // The characters after the length, up to the first zero; none when the
    // property is missing or holds no string.
    std::optional<std::string> GetText(std::uint32_t id) const;
    // The value of a property of `type`, a fixed-size integer type of at
    // most 8 bytes; none when missing or of another type.
    std::optional<std::uint64_t> GetInteger(std::uint32_t id, std::uint32_t type) const;

    // The section at `offset` of the set; throws DocumentError.
    static PropertySection Read(const PropertyStreamReader& set, std::size_t offset,
                                const FormatId& formatId);
    // Adds an empty dictionary when there is none; updates the size and count.
    void Write(PropertyStreamWriter& out);

    friend bool operator==(const PropertySection&, const PropertySection&) = default;

private:
    Property* Find(std::uint32_t id);
};

}  // namespace quillmark
