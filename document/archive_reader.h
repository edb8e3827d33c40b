// Reads the tagged-object archive. Every count, length and index is checked
// against the bytes that remain and the objects read so far; a fault raises
// DocumentError naming what was being read and the byte offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace quillmark {

struct ArchiveRef {
    enum class Kind { None, New, Seen };
    Kind kind = Kind::None;
    std::uint32_t index = 0;  // 0 for none
    std::string className;
    std::shared_ptr<void> object;  // as the class's factory made it
};

class ArchiveReader {
public:
    template <typename T>
    using Factory = std::function<std::shared_ptr<T>(ArchiveReader&)>;

    explicit ArchiveReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Objects of class `name` are read by `read`; a stored schema other than
    // `schema` is refused.
    template <typename T>
    void RegisterClass(std::string name, std::uint16_t schema, Factory<T> read) {
        auto erased = [read = std::move(read)](ArchiveReader& r) -> std::shared_ptr<void> {
            return read(r);
        };
        classes_.insert_or_assign(name, Class{name, schema, typeid(T), std::move(erased)});
    }

    std::uint16_t ReadU16(std::string_view what = "a 16-bit integer");
    std::uint32_t ReadU32(std::string_view what = "a 32-bit integer");
    std::int32_t ReadI32(std::string_view what = "a 32-bit integer");
    std::vector<std::uint8_t> ReadBytes(std::size_t size, std::string_view what);
    // A count of items that take at least minItemBytes each; refused when
    // the rest of the archive cannot hold that many.
    std::uint32_t ReadCount(std::size_t minItemBytes = 1);
    void CheckCount(std::uint64_t count, std::size_t minItemBytes, std::size_t countOffset) const;

    ArchiveRef ReadObjectRef();
    // A reference that must be none or an object of `className`.
    template <typename T>
    std::shared_ptr<T> ReadObjectRefOf(std::string_view className);

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    [[noreturn]] void Fail(std::size_t offset, const std::string& message) const;

private:
    struct Class {
        std::string name;
        std::uint16_t schema;
        std::type_index type;
        std::function<std::shared_ptr<void>(ArchiveReader&)> read;
    };
    struct Entry {
        const Class* objectClass;
        bool isClass;
        bool complete;
        std::shared_ptr<void> object;
    };

    const std::uint8_t* Take(std::size_t size, std::string_view what);
    const Class& ReadNewClass(std::size_t tagOffset);
    ArchiveRef ReadNewObject(const Class& objectClass, std::size_t tagOffset);
    std::uint32_t AddEntry(Entry entry);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::map<std::string, Class, std::less<>> classes_;
    std::vector<Entry> entries_;  // entries_[i - 1] holds index i
    int depth_ = 0;
};

template <typename T>
std::shared_ptr<T> ArchiveReader::ReadObjectRefOf(std::string_view className) {
    const std::size_t offset = offset_;
    ArchiveRef ref = ReadObjectRef();
    if (ref.kind == ArchiveRef::Kind::None) return nullptr;
    if (ref.className != className)
        Fail(offset, "expected an object of class " + std::string(className) + ", found one of " +
                         ref.className);
    if (classes_.find(className)->second.type != typeid(T))
        throw std::logic_error("class " + std::string(className) +
                               " is registered for another type");
    return std::static_pointer_cast<T>(ref.object);
}

}  // namespace quillmark
