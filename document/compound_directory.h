// A look at a compound file's directory before libgsf reads it. libgsf
// takes time that grows with the square of the entries of a storage, so a
// damaged or hostile file with a huge directory would keep it busy for
// hours; we count the directory's entries first and refuse such a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quillmark {

// Far more entries than a drawing with thousands of embedded objects needs,
// yet few enough for libgsf to read in about a second.
inline constexpr std::size_t kMaxCompoundDirectoryEntries = 16384;

// The number of entries in the directory's chain of sectors, counted up to
// just beyond `limit`; nothing when the header or the chain cannot be
// followed (libgsf then says what is wrong).
std::optional<std::size_t> CountDirectoryEntries(std::span<const std::uint8_t> file,
                                                 std::size_t limit);

}  // namespace quillmark
