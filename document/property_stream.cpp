/*
 * Gives checked little-endian access to a property set's bytes and builds such bytes for writing.
 * A reader is a view that does not own its bytes, so they must outlive it; Part narrows the view
 * and keeps its place in the whole set for error messages. Parts share one budget, which Claim
 * draws down. The writer appends, and fills in fields reserved earlier through its patch methods.
 */
#include "property_stream.h"

#include <limits>

#include "document_error.h"

namespace quillmark {

PropertyStreamReader::PropertyStreamReader(std::span<const std::uint8_t> bytes)
    : bytes_(bytes), budget_(std::make_shared<Budget>(Budget{bytes.size()})) {}

PropertyStreamReader PropertyStreamReader::Part(std::size_t offset, std::uint64_t size,
                                                std::string name) const {
    if (!Fits(offset, size))
        throw DocumentError(name_ + " ends at byte " + std::to_string(base_ + bytes_.size()) +
                            " inside " + name + ", which takes " + std::to_string(size) + " bytes");
    // Copying the reader copies the pointer to the budget, so what a part claims also counts
    // against its parent and its siblings.
    PropertyStreamReader part(*this);
    part.bytes_ = bytes_.subspan(offset, static_cast<std::size_t>(size));
    part.base_ = base_ + offset;
    part.name_ = std::move(name);
    return part;
}

std::span<const std::uint8_t> PropertyStreamReader::Bytes(std::size_t offset, std::uint64_t size,
                                                          std::string_view what) const {
    // The size is checked as 64 bits before it is narrowed to size_t, so a large one cannot be cut
    // to a small one that fits.
    if (!Fits(offset, size)) FailBeyondEnd(offset, what);
    return bytes_.subspan(offset, static_cast<std::size_t>(size));
}

void PropertyStreamReader::FailBeyondEnd(std::size_t offset, std::string_view what) const {
    throw DocumentError(name_ + " ends at byte " + std::to_string(base_ + bytes_.size()) +
                        " while reading " + std::string(what) + " at byte " +
                        std::to_string(base_ + offset));
}

std::uint16_t PropertyStreamReader::U16(std::size_t offset, std::string_view what) const {
    const auto data = Bytes(offset, 2, what);
    return static_cast<std::uint16_t>(data[0] | data[1] << 8);
}

std::uint32_t PropertyStreamReader::U32(std::size_t offset, std::string_view what) const {
    const auto data = Bytes(offset, 4, what);
    // Each byte is widened to unsigned first; as an int, a top byte of 128 or more would be
    // shifted into the sign bit.
    return std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
           std::uint32_t{data[3]} << 24;
}

void PropertyStreamReader::Claim(std::uint64_t size, std::size_t offset) const {
    // Compared before subtracting, as the unsigned rest would wrap. With 100 bytes in the stream,
    // claims of 60 and 30 leave 10, and a further claim of 20 throws.
    if (size > budget_->left)
        Fail(offset, "parts of the property set overlap: together they take more than its bytes");
    budget_->left -= size;
}

void PropertyStreamReader::Fail(std::size_t offset, const std::string& message) const {
    throw DocumentError("byte " + std::to_string(base_ + offset) +
                        " of the property set: " + message);
}

void PropertyStreamWriter::U16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PropertyStreamWriter::U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PropertyStreamWriter::Bytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void PropertyStreamWriter::Zeros(std::size_t count) {
    bytes_.resize(bytes_.size() + count, 0);
}

void PropertyStreamWriter::PadTo4(std::size_t start) {
    // The outer remainder turns a pad of 4 into 0: 7 bytes get one zero, 8 get none.
    Zeros((4 - (bytes_.size() - start) % 4) % 4);
}

void PropertyStreamWriter::PatchU32(std::size_t offset, std::uint32_t value) {
    // Overwrites bytes that are already there; at() throws when the field was not reserved first.
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t PropertyStreamWriter::Field32(std::size_t value) {
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw DocumentError("the summary information is too large to store");
    return static_cast<std::uint32_t>(value);
}

}  // namespace quillmark
