/*
 * Flattens a graph of objects into one growing byte buffer that the archive reader can follow.
 * Objects are known by address alone, so each must stay alive until the archive is done: another
 * object at a reused address would be written as a reference to the first.
 */
#include "archive_writer.h"

#include <stdexcept>

#include "archive_tags.h"

namespace quillmark {

using namespace archive_tags;

void ArchiveWriter::WriteU16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ArchiveWriter::WriteU32(std::uint32_t value) {
    WriteU16(static_cast<std::uint16_t>(value));
    WriteU16(static_cast<std::uint16_t>(value >> 16));
}

void ArchiveWriter::WriteI32(std::int32_t value) {
    WriteU32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteCount(std::uint32_t count) {
    // 65534 still fits in two bytes; 65535 is the escape value and takes the long form.
    if (count < kBigCountTag) {
        WriteU16(static_cast<std::uint16_t>(count));
    } else {
        WriteU16(kBigCountTag);
        WriteU32(count);
    }
}

void ArchiveWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::WriteObjectRef(const void* object, std::string_view className,
                                   std::uint16_t schema, const DataWriter& writeData) {
    if (!object) {
        WriteU16(kNullTag);
        return;
    }
    // An object already written needs neither its class nor its data again, so the callback is not
    // run.
    if (const auto seen = objectIndices_.find(object); seen != objectIndices_.end()) {
        WriteIndex(seen->second, false);
        return;
    }
    if (const auto seen = classIndices_.find(className); seen != classIndices_.end()) {
        WriteIndex(seen->second, true);
    } else {
        // The length field has 16 bits; checking first means no part of the class is written when
        // the name is too long.
        if (className.size() > 0xFFFF) throw std::length_error("class name too long");
        WriteU16(kNewClassTag);
        WriteU16(schema);
        WriteU16(static_cast<std::uint16_t>(className.size()));
        bytes_.insert(bytes_.end(), className.begin(), className.end());
        classIndices_.emplace(className, NextIndex());
    }
    // The object takes its index before its data, so that objects inside
    // that data count after it, as the reader counts them.
    objectIndices_.emplace(object, NextIndex());
    writeData(*this);
}

void ArchiveWriter::WriteIndex(std::uint32_t index, bool isClass) {
    // Object 5 becomes 0x0005 and class 5 becomes 0x8005. The largest short class tag is 0xFFFE,
    // so it cannot be mistaken for the new-class tag 0xFFFF.
    if (index < kBigIndexTag) {
        WriteU16(static_cast<std::uint16_t>(isClass ? (kClassTag | index) : index));
    } else {
        WriteU16(kBigIndexTag);
        WriteU32(isClass ? (kBigClassTag | index) : index);
    }
}

std::uint32_t ArchiveWriter::NextIndex() {
    // Bit 31 marks a class in the long form, so indices must stay below it.
    if (nextIndex_ > kMaxIndex) throw std::length_error("too many objects for one archive");
    return nextIndex_++;
}

}  // namespace quillmark
