// A property set's format identifier (a GUID) in the byte order it is
// stored in: the first three fields little-endian, then eight bytes.
#pragma once

#include <array>
#include <cstdint>

namespace quillmark {

using FormatId = std::array<std::uint8_t, 16>;

// F29F85E0-4FF9-1068-AB91-08002B27B3D9, the summary-information section.
inline constexpr FormatId kSummaryFormatId{0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10,
                                           0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9};

}  // namespace quillmark
