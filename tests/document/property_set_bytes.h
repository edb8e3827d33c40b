// Property sets written out byte by byte for the tests: a header with its
// section table and sections of hand-placed properties, so that a test can
// say exactly what a stream holds, damage included.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "document/format_id.h"
#include "document_test_support.h"

namespace quillmark::testing {

inline ByteVector U16(std::uint16_t value) {
    return Bytes({value & 0xFF, value >> 8});
}

inline ByteVector U32(std::uint32_t value) {
    return Bytes({static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF), static_cast<int>(value >> 24)});
}

inline ByteVector Id(const FormatId& id) {
    return ByteVector(id.begin(), id.end());
}

inline constexpr FormatId kOtherFormatId{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The 28-byte header and one table entry per (format id, offset).
inline ByteVector SetHeader(const std::vector<std::pair<FormatId, std::uint32_t>>& sections,
                            std::uint32_t osVersion = 0x00020106) {
    ByteVector bytes = Concat({Bytes({0xFE, 0xFF, 0, 0}), U32(osVersion), Id(kSummaryFormatId),
                               U32(static_cast<std::uint32_t>(sections.size()))});
    for (const auto& [id, offset] : sections) bytes = Concat({bytes, Id(id), U32(offset)});
    return bytes;
}

// A section whose properties (an id and the bytes at its offset) follow
// the table in the order given.
inline ByteVector Section(const std::vector<std::pair<std::uint32_t, ByteVector>>& properties) {
    const auto count = static_cast<std::uint32_t>(properties.size());
    ByteVector table;
    ByteVector values;
    for (const auto& [id, bytes] : properties) {
        table = Concat(
            {table, U32(id), U32(8 + 8 * count + static_cast<std::uint32_t>(values.size()))});
        values = Concat({values, bytes});
    }
    const auto size = static_cast<std::uint32_t>(8 + table.size() + values.size());
    return Concat({U32(size), U32(count), table, values});
}

// A whole stream of one section at offset 48.
inline ByteVector OneSectionSet(
    const FormatId& id, const std::vector<std::pair<std::uint32_t, ByteVector>>& properties) {
    return Concat({SetHeader({{id, 48}}), Section(properties)});
}

// A narrow string property's type and value, padded to 4.
inline ByteVector Text(std::string_view text) {
    ByteVector bytes = Concat(
        {U32(30), U32(static_cast<std::uint32_t>(text.size() + 1)), Bytes(text), Bytes({0})});
    while (bytes.size() % 4 != 0) bytes.push_back(0);
    return bytes;
}

}  // namespace quillmark::testing
