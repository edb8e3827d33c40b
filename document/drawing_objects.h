// The drawing objects as the "Contents" archive and the clipboard hold
// them: shapes, polygons and embedded pictures with their items. Plain
// records; the program's own object classes are made from them.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "compound_storage.h"

namespace quillmark {

class ArchiveReader;
class ArchiveWriter;

struct DrawPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const DrawPoint&, const DrawPoint&) = default;
};

// Not normalised: a line runs from (left, top) to (right, bottom).
struct DrawBounds {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const DrawBounds&, const DrawBounds&) = default;
};

inline constexpr std::uint32_t kPenInsideFrame = 6;

struct PenRecord {
    std::uint32_t style = kPenInsideFrame;
    std::int32_t widthX = 1;
    std::int32_t widthY = 1;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    friend bool operator==(const PenRecord&, const PenRecord&) = default;
};

struct BrushRecord {
    std::uint32_t style = 0;  // solid
    std::uint32_t colour = 0xC0C0C0;
    std::uint32_t hatch = 0;
    friend bool operator==(const BrushRecord&, const BrushRecord&) = default;
};

// What every drawing object stores. The flags travel as 16 bits.
struct DrawObjRecord {
    DrawBounds bounds;
    std::uint16_t outlined = 1;
    PenRecord outline;
    std::uint16_t filled = 1;
    BrushRecord fill;
    friend bool operator==(const DrawObjRecord&, const DrawObjRecord&) = default;
};

struct ShapeRecord {
    DrawObjRecord base;
    std::uint16_t shapeKind = 0;  // 0 rectangle, 1 round rectangle, 2 ellipse, 3 line
    DrawPoint corner{16, 16};
    friend bool operator==(const ShapeRecord&, const ShapeRecord&) = default;
};

struct PolyRecord {
    DrawObjRecord base;
    std::vector<DrawPoint> vertices;
    // Point slots the polygon had; never fewer than its points once read.
    std::uint16_t capacity = 0;
    friend bool operator==(const PolyRecord&, const PolyRecord&) = default;
};

// The item of an embedded picture. In a file its picture lives in the
// storage "Embedding <number>" and the record carries none; on the
// clipboard the record carries the picture itself.
struct ItemRecord {
    std::uint32_t number = 0;
    std::vector<std::uint8_t> picture;
    // Whether its storage holds a "Picture" stream; a storage read without
    // one is written back without one.
    bool pictureStored = true;
    // The rest of its storage as read (other streams and storages), written
    // back beside the picture. Files only; the clipboard carries none.
    CompoundStorage storageRest;
    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

struct OleObjRecord {
    DrawObjRecord base;
    DrawPoint extent;  // HIMETRIC, as last seen
    ItemRecord item;
    friend bool operator==(const OleObjRecord&, const OleObjRecord&) = default;
};

using DrawingObject = std::variant<ShapeRecord, PolyRecord, OleObjRecord>;

// A file keeps pictures in storages of their own and lists the items after
// the objects; the clipboard carries the pictures inside the item records.
enum class ObjectArchive { File, Clipboard };

// The list's count and one object reference per object; in a file then the
// 32-bit count of items and a reference to each.
void WriteDrawingObjects(ArchiveWriter& archive, std::span<const DrawingObject> objects,
                         ObjectArchive use);
// Reads what WriteDrawingObjects wrote. Throws DocumentError for damage:
// unknown classes, an object listed twice, an embedded object without its
// item, counts beyond the data.
std::vector<DrawingObject> ReadDrawingObjects(ArchiveReader& archive, ObjectArchive use);

// The clipboard's archive of chosen objects, pictures carried inside.
std::vector<std::uint8_t> EncodeDrawingObjects(std::span<const DrawingObject> objects);
std::vector<DrawingObject> DecodeDrawingObjects(std::span<const std::uint8_t> bytes);

}  // namespace quillmark
