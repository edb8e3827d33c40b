// The drawing document's "Contents" stream: the paper colour, the drawing
// objects from back to front and the embedded items, as a tagged-object
// archive.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "drawing_objects.h"

namespace quillmark {

struct DrawingContents {
    std::uint32_t m_paperColour = 0;       // COLORREF, 0x00BBGGRR; black when new
    std::vector<DrawingObject> m_objects;  // back to front

    friend bool operator==(const DrawingContents&, const DrawingContents&) = default;
};

// The items' pictures are not written here but to their own storages.
std::vector<std::uint8_t> EncodeDrawingContents(const DrawingContents& contents);
// A stream of length zero is an empty drawing. Throws DocumentError for a
// damaged archive.
DrawingContents DecodeDrawingContents(std::span<const std::uint8_t> bytes);

}  // namespace quillmark
