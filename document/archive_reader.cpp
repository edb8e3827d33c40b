/*
 * Turns a byte span back into a graph of shared objects. Classes must be registered before a
 * reference to them is read. Reading a reference looks at its tag, then yields nothing, an object
 * read earlier, or a new one made by the factory of its class; that factory reads its data from
 * this same reader and may read further references. The table of entries must grow in the same
 * order as the writer hands out indices, or later references resolve to the wrong entry.
 */
#include "archive_reader.h"

#include "archive_tags.h"
#include "document_error.h"
#include "error_text.h"

namespace quillmark {

using namespace archive_tags;

namespace {

// Each nested object is a level of recursion; a crafted archive must not
// exhaust the stack.
constexpr int kMaxDepth = 64;

}  // namespace

// The caller passes the offset, so that the message can point at the start of the faulty item even
// after the reader has moved past it.
void ArchiveReader::Fail(std::size_t offset, const std::string& message) const {
    throw DocumentError("byte " + std::to_string(offset) + " of the archive: " + message);
}

// The one place where the read position advances; it stays put when too few bytes remain. The
// result points into the archive's own bytes and is not a copy.
const std::uint8_t* ArchiveReader::Take(std::size_t size, std::string_view what) {
    if (size > Remaining())
        throw DocumentError("archive ends at byte " + std::to_string(bytes_.size()) +
                            " while reading " + std::string(what) + " at byte " +
                            std::to_string(offset_));
    const std::uint8_t* data = bytes_.data() + offset_;
    offset_ += size;
    return data;
}

std::uint16_t ArchiveReader::ReadU16(std::string_view what) {
    const std::uint8_t* data = Take(2, what);
    // Low byte first: the bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(data[0] | data[1] << 8);
}

std::uint32_t ArchiveReader::ReadU32(std::string_view what) {
    const std::uint8_t* data = Take(4, what);
    // Each byte is widened before its shift, because a plain int could not hold a high byte moved
    // up by 24 bits.
    return std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
           std::uint32_t{data[3]} << 24;
}

std::int32_t ArchiveReader::ReadI32(std::string_view what) {
    return static_cast<std::int32_t>(ReadU32(what));
}

std::vector<std::uint8_t> ArchiveReader::ReadBytes(std::size_t size, std::string_view what) {
    const std::uint8_t* data = Take(size, what);
    return {data, data + size};
}

std::uint32_t ArchiveReader::ReadCount(std::size_t minItemBytes) {
    const std::size_t offset = offset_;
    std::uint32_t count = ReadU16("a count");
    // The escape value itself is stored in the long form, so 65535 takes six bytes.
    if (count == kBigCountTag) count = ReadU32("the 32-bit part of a count");
    CheckCount(count, minItemBytes, offset);
    return count;
}

void ArchiveReader::CheckCount(std::uint64_t count, std::size_t minItemBytes,
                               std::size_t countOffset) const {
    // Dividing avoids the overflow that multiplying a large count could cause. With 10 bytes left
    // and items of 4 bytes, 10 / 4 is 2, so a count of 3 is refused. A minimum of 0 skips the
    // check.
    if (minItemBytes > 0 && count > Remaining() / minItemBytes)
        Fail(countOffset, "a count of " + std::to_string(count) + " needs at least " +
                              std::to_string(count * minItemBytes) + " more bytes, but only " +
                              std::to_string(Remaining()) + " remain");
}

ArchiveRef ArchiveReader::ReadObjectRef() {
    const std::size_t offset = offset_;
    const std::uint16_t tag = ReadU16("an object reference");
    if (tag == kNullTag) return {};
    // Tested before the class bit is masked, since 0xFFFF has that bit set as well.
    if (tag == kNewClassTag) return ReadNewObject(ReadNewClass(offset), offset);

    // For example, 0x8003 means a new object of the class at index 3, and 0x0003 means the object
    // at index 3.
    std::uint32_t index = tag & ~kClassTag;
    bool isClass = (tag & kClassTag) != 0;
    if (tag == kBigIndexTag) {
        const std::uint32_t big = ReadU32("the 32-bit part of an object reference");
        index = big & ~kBigClassTag;
        isClass = (big & kBigClassTag) != 0;
    }
    if (index == 0 || index > entries_.size())
        Fail(offset, "a reference to index " + std::to_string(index) + ", but only " +
                         std::to_string(entries_.size()) + " classes and objects came before");
    const Entry& entry = entries_[index - 1];
    if (isClass) {
        if (!entry.isClass)
            Fail(offset, "index " + std::to_string(index) + " names an object, not a class");
        // Reading the object can reallocate the entries, so what is passed on is the class, which
        // lives in a map node that does not move.
        return ReadNewObject(*entry.objectClass, offset);
    }
    if (entry.isClass)
        Fail(offset, "index " + std::to_string(index) + " names a class, not an object");
    // Until its factory returns, an object has no pointer to hand out, so its data cannot refer
    // back to it or to an object around it.
    if (!entry.complete)
        Fail(offset, "a reference to object " + std::to_string(index) +
                         " while that object is still being read");
    return {ArchiveRef::Kind::Seen, index, entry.objectClass->name, entry.object};
}

const ArchiveReader::Class& ArchiveReader::ReadNewClass(std::size_t tagOffset) {
    const std::uint16_t schema = ReadU16("a class schema");
    const std::uint16_t length = ReadU16("the length of a class name");
    const auto* name = reinterpret_cast<const char*>(Take(length, "a class name"));
    const std::string_view className(name, length);
    const auto found = classes_.find(className);
    if (found == classes_.end()) Fail(tagOffset, "unknown class " + QuotedName(className));
    const Class& objectClass = found->second;
    if (schema != objectClass.schema)
        Fail(tagOffset, "class " + objectClass.name + " is stored with schema " +
                            std::to_string(schema) + ", but this version reads schema " +
                            std::to_string(objectClass.schema));
    // The class takes its index ahead of its first object: in a fresh archive the class is 1 and
    // the object 2.
    AddEntry({&objectClass, true, true, nullptr});
    return objectClass;
}

ArchiveRef ArchiveReader::ReadNewObject(const Class& objectClass, std::size_t tagOffset) {
    if (depth_ >= kMaxDepth)
        Fail(tagOffset, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    // The index is taken before the data, as the writer takes it.
    const std::uint32_t index = AddEntry({&objectClass, false, false, nullptr});
    ++depth_;
    std::shared_ptr<void> object = objectClass.read(*this);
    --depth_;
    // Looked up only now, because objects nested in the data may have moved the entries; the index
    // still holds.
    Entry& entry = entries_[index - 1];
    entry.object = object;
    entry.complete = true;
    return {ArchiveRef::Kind::New, index, objectClass.name, std::move(object)};
}

std::uint32_t ArchiveReader::AddEntry(Entry entry) {
    entries_.push_back(std::move(entry));
    return static_cast<std::uint32_t>(entries_.size());
}

}  // namespace quillmark
