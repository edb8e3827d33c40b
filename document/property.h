// One property of a property set's section: its identifier, its variant
// type and its value as stored, the bytes that follow the type field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "variant_type.h"

namespace quillmark {

class PropertyStreamReader;
class PropertyStreamWriter;

class Property {
public:
    Property() = default;
    explicit Property(std::uint32_t id) : m_propertyId(id) {}

    std::uint32_t m_propertyId = 0;
    std::uint32_t m_valueType = vt::kEmpty;  // with vt::kVector added for a vector
    std::vector<std::uint8_t> m_valueData;

    // Replaces type and value. False, and nothing changed, for a refused
    // type or bytes that are not exactly one value of that type.
    bool Set(std::uint32_t type, std::vector<std::uint8_t> stored);

    // The type and value at `offset` of a section; throws DocumentError for
    // a refused type or a value beyond the section.
    static Property Read(const PropertyStreamReader& section, std::size_t offset, std::uint32_t id);
    // The type, the value and zero bytes up to a multiple of 4.
    void Write(PropertyStreamWriter& out) const;

    friend bool operator==(const Property&, const Property&) = default;
};

// The size of the stored value of `type` at `offset`, from the type and the
// lengths and counts stored in it; throws DocumentError for a refused type
// or a value that does not fit.
std::size_t StoredValueSize(const PropertyStreamReader& in, std::size_t offset, std::uint32_t type);

}  // namespace quillmark
