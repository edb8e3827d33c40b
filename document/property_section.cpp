/*
 * Keeps the properties of one section in a plain list, with typed access by id, and moves the
 * whole section between that list and its stored form. Stored, a section is its size, a property
 * count, a table of ids and offsets, and then the values, with offsets counted from the section's
 * start. Read checks the table before it follows any offset. Write leaves room for size and table
 * and fills them in as the values go out. The dictionary has an entry in the list like the others,
 * but its content lives in m_sectionName and m_nameToId.
 */
#include "property_section.h"

#include <algorithm>

#include "document_error.h"
#include "property_dictionary.h"
#include "property_stream.h"

namespace quillmark {

namespace {

// The size and the property count before the property table.
constexpr std::size_t kSectionHeaderBytes = 8;
// An id and an offset per property.
constexpr std::size_t kTableEntryBytes = 8;

}  // namespace

// The first match counts: Read keeps repeated ids, and later ones are not found here though Write
// still stores them. The pointer lasts only until m_properties grows.
Property* PropertySection::Find(std::uint32_t id) {
    const auto found = std::find_if(m_properties.begin(), m_properties.end(),
                                    [id](const Property& p) { return p.m_propertyId == id; });
    return found == m_properties.end() ? nullptr : &*found;
}

const Property* PropertySection::Get(std::uint32_t id) const {
    return const_cast<PropertySection*>(this)->Find(id);
}

bool PropertySection::Set(std::uint32_t id, std::uint32_t type, std::vector<std::uint8_t> stored) {
    if (Property* property = Find(id)) return property->Set(type, std::move(stored));
    Property property(id);
    // The new property is filled in before it joins the list, so a refused value leaves no empty
    // entry behind.
    if (!property.Set(type, std::move(stored))) return false;
    m_properties.push_back(std::move(property));
    return true;
}

bool PropertySection::SetText(std::uint32_t id, std::string_view text, std::uint32_t type) {
    // The length written below is one more than the text's, for the zero, and must still fit 32
    // bits.
    if (!vt::IsStringType(type) || text.size() >= 0xFFFFFFFFu) return false;
    std::vector<std::uint8_t> stored;
    stored.reserve(4 + text.size() + 1);
    const auto length = static_cast<std::uint32_t>(text.size() + 1);
    // Low byte first: "Hi" is stored as 03 00 00 00 48 69 00.
    for (int shift = 0; shift < 32; shift += 8)
        stored.push_back(static_cast<std::uint8_t>(length >> shift));
    stored.insert(stored.end(), text.begin(), text.end());
    stored.push_back(0);
    return Set(id, type, std::move(stored));
}

std::optional<std::string> PropertySection::GetText(std::uint32_t id) const {
    const Property* property = Get(id);
    if (!property || !vt::IsStringType(property->m_valueType)) return std::nullopt;
    // The stored form was checked when it was set or read: a length, then
    // that many bytes.
    const auto& data = property->m_valueData;
    const auto end = std::find(data.begin() + 4, data.end(), std::uint8_t{0});
    return std::string(data.begin() + 4, end);
}

std::optional<std::uint64_t> PropertySection::GetInteger(std::uint32_t id,
                                                         std::uint32_t type) const {
    const Property* property = Get(id);
    const auto layout = vt::LayoutOf(type);
    if (!property || property->m_valueType != type || !layout ||
        layout->storage != vt::Storage::Fixed || layout->size > 8)
        return std::nullopt;
    std::uint64_t value = 0;
    // Builds the value low byte first, without extending a sign: two bytes FF FF give 65535, and a
    // caller wanting a signed number must convert it.
    for (std::size_t i = 0; i < layout->size; ++i)
        value |= std::uint64_t{property->m_valueData[i]} << (8 * i);
    return value;
}

PropertySection PropertySection::Read(const PropertyStreamReader& set, std::size_t offset,
                                      const FormatId& formatId) {
    PropertySection result(formatId);
    result.m_sectionSize = set.U32(offset, "the size of a section");
    const PropertyStreamReader section =
        set.Part(offset, result.m_sectionSize, "the section at byte " + std::to_string(offset));
    result.m_propertyCount = section.U32(4, "the property count of a section");
    const std::uint64_t tableBytes = std::uint64_t{result.m_propertyCount} * kTableEntryBytes;
    // Called only for its bounds check, which must come before the reserve, or a damaged count
    // could ask for a huge amount of memory.
    section.Bytes(kSectionHeaderBytes, tableBytes, "the property table");
    section.Claim(kSectionHeaderBytes + tableBytes, 0);
    result.m_properties.reserve(result.m_propertyCount);
    for (std::uint32_t i = 0; i < result.m_propertyCount; ++i) {
        const std::size_t entry = kSectionHeaderBytes + i * kTableEntryBytes;
        const std::uint32_t id = section.U32(entry, "a property id");
        const std::uint32_t at = section.U32(entry + 4, "a property offset");
        if (id == kDictionaryPropertyId) {
            // A dictionary has no type field, so it cannot go through Property::Read. This claims
            // its 4-byte count; ReadDictionary claims the entries.
            section.Claim(4, at);
            ReadDictionary(section, at, result);
            // An entry with no value, which keeps the dictionary's place in the order for Write.
            result.m_properties.emplace_back(id);
        } else {
            result.m_properties.push_back(Property::Read(section, at, id));
        }
    }
    return result;
}

void PropertySection::Write(PropertyStreamWriter& out) {
    // Stays in the list after writing, so the section itself gains a property the first time.
    if (!Get(kDictionaryPropertyId)) m_properties.emplace_back(kDictionaryPropertyId);
    const std::size_t start = out.Size();
    m_propertyCount = PropertyStreamWriter::Field32(m_properties.size());
    out.U32(0);  // the size, once it is known
    out.U32(m_propertyCount);
    const std::size_t table = out.Size();
    out.Zeros(m_properties.size() * kTableEntryBytes);
    for (std::size_t i = 0; i < m_properties.size(); ++i) {
        const Property& property = m_properties[i];
        const std::size_t entry = table + i * kTableEntryBytes;
        out.PatchU32(entry, property.m_propertyId);
        // Taken just before the value is written, while the output still ends where the value will
        // start. With three properties the first offset is 8 + 3 * 8 = 32.
        out.PatchU32(entry + 4, PropertyStreamWriter::Field32(out.Size() - start));
        if (property.m_propertyId == kDictionaryPropertyId) {
            WriteDictionary(*this, out);
        } else {
            property.Write(out);
        }
    }
    // The size covers the whole section, its own 4 bytes included, as Read expects when it cuts
    // the section out of the set.
    m_sectionSize = PropertyStreamWriter::Field32(out.Size() - start);
    out.PatchU32(start, m_sectionSize);
}

}  // namespace quillmark
