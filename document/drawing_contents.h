// The drawing document's "Contents" stream: the paper colour, the drawing
// objects from back to front and the embedded items, as a tagged-object
// archive.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quillmark {

// A drawing object; defined together with the objects' archive classes.
struct CDrawObj;

struct DrawingContents {
    std::uint32_t m_paperColour = 0;                      // COLORREF, 0x00BBGGRR; black when new
    std::vector<std::shared_ptr<CDrawObj>> m_objectList;  // from back to front

    friend bool operator==(const DrawingContents&, const DrawingContents&) = default;
};

// Throws DocumentError for a drawing with objects: their classes are not
// written yet.
std::vector<std::uint8_t> EncodeDrawingContents(const DrawingContents& contents);
// A stream of length zero is an empty drawing. Throws DocumentError for a
// damaged archive and for a drawing with objects or embedded items, whose
// classes are not read yet.
DrawingContents DecodeDrawingContents(std::span<const std::uint8_t> bytes);

}  // namespace quillmark
