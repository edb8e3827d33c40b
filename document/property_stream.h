// Bounded access to a property set's bytes for its reader, and the buffer
// its writer fills. A property set is read by offsets, so every read is
// checked against the end of the part it belongs to, and names what it
// reads and where when that fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

class PropertyStreamReader {
public:
    explicit PropertyStreamReader(std::span<const std::uint8_t> bytes);

    // The bytes [offset, offset + size) as a reader of their own, whose
    // offsets count from their start; `name` says what they are in errors.
    PropertyStreamReader Part(std::size_t offset, std::uint64_t size, std::string name) const;

    std::size_t Size() const { return bytes_.size(); }
    std::uint16_t U16(std::size_t offset, std::string_view what) const;
    std::uint32_t U32(std::size_t offset, std::string_view what) const;
    std::span<const std::uint8_t> Bytes(std::size_t offset, std::uint64_t size,
                                        std::string_view what) const;
    bool Fits(std::size_t offset, std::uint64_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    // The error of reading `what` at `offset` beyond the end of this part.
    [[noreturn]] void FailBeyondEnd(std::size_t offset, std::string_view what) const;

    // Counts what a table or value takes up. Together they cannot take more
    // than the whole set, so parts that point at the same bytes again and
    // again cannot make the reader copy more than the stream holds.
    void Claim(std::uint64_t size, std::size_t offset) const;

    // An error at `offset` of this part, naming its place in the whole set.
    [[noreturn]] void Fail(std::size_t offset, const std::string& message) const;

private:
    struct Budget {
        std::uint64_t left;
    };

    std::span<const std::uint8_t> bytes_;
    std::size_t base_ = 0;  // where this part starts in the whole set
    std::string name_ = "the property set";
    std::shared_ptr<Budget> budget_;
};

class PropertyStreamWriter {
public:
    std::size_t Size() const { return bytes_.size(); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void Bytes(std::span<const std::uint8_t> bytes);
    void Zeros(std::size_t count);
    // Zero bytes until the length written since `start` is a multiple of 4.
    void PadTo4(std::size_t start);
    void PatchByte(std::size_t offset, std::uint8_t value) { bytes_.at(offset) = value; }
    void PatchU32(std::size_t offset, std::uint32_t value);
    // A size or offset as its 32-bit field; one beyond 32 bits is refused.
    static std::uint32_t Field32(std::size_t value);

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace quillmark
