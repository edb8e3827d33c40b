// The drawing document's "Contents" stream: the paper colour, the drawing
// objects from back to front and the embedded items, as a tagged-object
// archive.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quillmark {

// What this version reads and writes of a drawing: its paper colour. The
// object list and the item list are stored empty.
struct DrawingContents {
    std::uint32_t m_paperColour = 0;  // COLORREF, 0x00BBGGRR; black when new

    friend bool operator==(const DrawingContents&, const DrawingContents&) = default;
};

std::vector<std::uint8_t> EncodeDrawingContents(const DrawingContents& contents);
// A stream of length zero is an empty drawing. Throws DocumentError for a
// damaged archive and for a drawing with objects or embedded items, whose
// classes are not read yet.
DrawingContents DecodeDrawingContents(std::span<const std::uint8_t> bytes);

}  // namespace quillmark
