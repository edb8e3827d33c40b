/*
 * Measures, checks and copies the typed values of a property set. StoredValueSize takes a value's
 * size from its type and from the lengths and counts stored in it; vectors go to VectorSize, which
 * comes back to ElementSize for strings and variants. Property::Set and Property::Read both
 * measure this way before they store anything, so bytes from either have passed the same check.
 * Property::Write then copies them out without looking at them again.
 */
#include "property.h"

#include "document_error.h"
#include "property_stream.h"

namespace quillmark {

namespace {

std::string TypeText(std::uint32_t type) {
    return "variant type " + std::to_string(type);
}

// One value of a type without the vector flag.
std::uint64_t ElementSize(const PropertyStreamReader& in, std::size_t offset, std::uint32_t type) {
    const auto layout = vt::LayoutOf(type);
    if (!layout) in.Fail(offset, TypeText(type) + " is not supported");
    std::uint64_t size = layout->size;
    if (layout->storage != vt::Storage::Fixed) {
        const std::uint64_t length = in.U32(offset, "the length of a value");
        // The 32-bit length itself takes 4 bytes, and a Wide length counts two-byte units: a
        // length of 5 makes 14 bytes when Wide and 9 otherwise. The sum is kept in 64 bits, so a
        // huge length cannot wrap round and pass the check below.
        size = 4 + (layout->storage == vt::Storage::Wide ? 2 * length : length);
    }
    if (!in.Fits(offset, size)) in.FailBeyondEnd(offset, "a value of " + TypeText(type));
    return size;
}

std::uint64_t VectorSize(const PropertyStreamReader& in, std::size_t offset, std::uint32_t type) {
    const std::uint32_t elementType = type & ~vt::kVector;
    const auto layout = vt::LayoutOf(elementType);
    if (!layout) in.Fail(offset, TypeText(type) + " is not supported");
    const std::uint64_t count = in.U32(offset, "the element count of a vector");
    const std::size_t first = offset + 4;
    if (layout->storage == vt::Storage::Fixed && elementType != vt::kVariant) {
        if (!in.Fits(first, count * layout->size))
            in.FailBeyondEnd(first, "a vector of " + TypeText(elementType));
        return 4 + count * layout->size;
    }
    // Each element takes at least its 32-bit length or type.
    const std::size_t room = in.Size() - first;
    if (count > room / 4)
        in.Fail(offset, "a vector of " + std::to_string(count) + " elements needs at least " +
                            std::to_string(count * 4) + " bytes, but only " + std::to_string(room) +
                            " remain");
    std::size_t at = first;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (elementType != vt::kVariant) {
            at += ElementSize(in, at, elementType);
            continue;
        }
        // A variant element is a typed value padded to 4, which cannot
        // itself be a vector or a variant.
        const std::uint32_t inner = in.U32(at, "the type of a variant");
        if ((inner & vt::kVector) != 0 || inner == vt::kVariant)
            in.Fail(at, "a variant in a vector holds " + TypeText(inner));
        if (!vt::LayoutOf(inner)) in.Fail(at, TypeText(inner) + " is not supported");
        at += 4 + ElementSize(in, at + 4, inner);
        // Padding is counted from the vector's count field. A first variant holding a string of
        // length 6 ends 4 + 4 + 4 + 6 = 18 bytes in, so 2 are added; the outer remainder turns a
        // padding of 4 into 0.
        at += (4 - (at - offset) % 4) % 4;
        if (!in.Fits(first, at - first)) in.FailBeyondEnd(at, "the padding of a variant");
    }
    return at - offset;
}

}  // namespace

std::size_t StoredValueSize(const PropertyStreamReader& in, std::size_t offset,
                            std::uint32_t type) {
    const std::uint64_t size =
        (type & vt::kVector) != 0 ? VectorSize(in, offset, type) : ElementSize(in, offset, type);
    return static_cast<std::size_t>(size);  // within the reader's bytes, checked above
}

bool Property::Set(std::uint32_t type, std::vector<std::uint8_t> stored) {
    try {
        // The value must fill the bytes exactly, so padding is refused too: a string of length 3
        // takes 7 bytes, and 8 would fail.
        if (StoredValueSize(PropertyStreamReader(stored), 0, type) != stored.size()) return false;
    } catch (const DocumentError&) {
        return false;
    }
    m_valueType = type;
    m_valueData = std::move(stored);
    return true;
}

Property Property::Read(const PropertyStreamReader& section, std::size_t offset, std::uint32_t id) {
    Property property(id);
    property.m_valueType = section.U32(offset, "the type of property " + std::to_string(id));
    // Checked here first so that the error points at the type field and not at the value after it.
    if (!vt::LayoutOf(property.m_valueType & ~vt::kVector))
        section.Fail(offset, TypeText(property.m_valueType) + " is not supported");
    const std::size_t size = StoredValueSize(section, offset + 4, property.m_valueType);
    section.Claim(4 + std::uint64_t{size}, offset);
    const auto value = section.Bytes(offset + 4, size, "a value");
    property.m_valueData.assign(value.begin(), value.end());
    return property;
}

void Property::Write(PropertyStreamWriter& out) const {
    const std::size_t start = out.Size();
    out.U32(m_valueType);
    out.Bytes(m_valueData);
    // m_valueData holds no padding of its own, so it is added here, counted from the type field.
    out.PadTo4(start);
}

}  // namespace quillmark
