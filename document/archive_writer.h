// Writes the tagged-object archive: little-endian integers, escaped counts
// and object references that name each class and each object in full only
// the first time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmark {

class ArchiveWriter {
public:
    using DataWriter = std::function<void(ArchiveWriter&)>;

    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
    // 16 bits, or 0xFFFF and 32 bits from 0xFFFF up.
    void WriteCount(std::uint32_t count);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    // A reference to `object`, whose address identifies it: none for null;
    // its index alone when written before; otherwise its class (in full the
    // first time, else by index) and then its data through `writeData`.
    void WriteObjectRef(const void* object, std::string_view className, std::uint16_t schema,
                        const DataWriter& writeData);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void WriteIndex(std::uint32_t index, bool isClass);
    std::uint32_t NextIndex();

    std::vector<std::uint8_t> bytes_;
    std::uint32_t nextIndex_ = 1;
    std::map<std::string, std::uint32_t, std::less<>> classIndices_;
    std::unordered_map<const void*, std::uint32_t> objectIndices_;
};

}  // namespace quillmark
