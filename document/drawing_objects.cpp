/*
 * Turns a list of drawing objects into archive bytes and back, for files and for the clipboard.
 * Writing sends each object out as a reference tagged with its class, whose body is the common
 * part and then the fields of its own kind. Reading first registers a body reader per class, then
 * takes the references in turn and copies each finished record out of the archive's shared object.
 * The ObjectArchive value handed down decides whether pictures travel inside the items and whether
 * an item list follows. No field is marked in the bytes, so writer and reader must agree on order
 * and width.
 */
#include "drawing_objects.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "archive_reader.h"
#include "archive_writer.h"
#include "document_error.h"

namespace quillmark {

namespace {

// These names go into the archive and are also compared when references are read back, so changing
// one makes existing archives unreadable.
constexpr const char* kRectClass = "CDrawRect";
constexpr const char* kPolyClass = "CDrawPoly";
constexpr const char* kOleObjClass = "CDrawOleObj";
constexpr const char* kItemClass = "CDrawItem";
constexpr std::uint16_t kSchema = 0;
// An object reference takes at least its 16-bit tag; a point two 32-bit values.
constexpr std::size_t kMinReferenceBytes = 2;
constexpr std::size_t kPointBytes = 8;
// The least an object of the list takes: a reference to its class and the
// data of a polygon without points (the common part and two counts). Room
// is made for no more objects than the bytes left can hold.
constexpr std::size_t kMinListedObjectBytes = kMinReferenceBytes + 48 + 4;

// The field widths add up to the 48 bytes counted in kMinListedObjectBytes: 16 of bounds, 2 + 16
// for the outline and 2 + 12 for the fill. ReadBase must follow any change of order or width.
void WriteBase(ArchiveWriter& a, const DrawObjRecord& r) {
    a.WriteI32(r.bounds.left);
    a.WriteI32(r.bounds.top);
    a.WriteI32(r.bounds.right);
    a.WriteI32(r.bounds.bottom);
    a.WriteU16(r.outlined);
    a.WriteU32(r.outline.style);
    a.WriteI32(r.outline.widthX);
    a.WriteI32(r.outline.widthY);
    a.WriteU32(r.outline.colour);
    a.WriteU16(r.filled);
    a.WriteU32(r.fill.style);
    a.WriteU32(r.fill.colour);
    a.WriteU32(r.fill.hatch);
}

// One statement per field keeps the reads in stored order. Values are taken as they come: bounds
// may be reversed, and a flag keeps all its 16 bits.
DrawObjRecord ReadBase(ArchiveReader& a) {
    DrawObjRecord r;
    r.bounds.left = a.ReadI32("the bounds of a drawing object");
    r.bounds.top = a.ReadI32("the bounds of a drawing object");
    r.bounds.right = a.ReadI32("the bounds of a drawing object");
    r.bounds.bottom = a.ReadI32("the bounds of a drawing object");
    r.outlined = a.ReadU16("the outline flag");
    r.outline.style = a.ReadU32("the outline pen");
    r.outline.widthX = a.ReadI32("the outline pen");
    r.outline.widthY = a.ReadI32("the outline pen");
    r.outline.colour = a.ReadU32("the outline pen");
    r.filled = a.ReadU16("the fill flag");
    r.fill.style = a.ReadU32("the fill brush");
    r.fill.colour = a.ReadU32("the fill brush");
    r.fill.hatch = a.ReadU32("the fill brush");
    return r;
}

// The item is handed over by address. A file writes it twice, inside its object and in the item
// list, so both calls must pass the record held by the object and not a copy.
void WriteItem(ArchiveWriter& archive, const ItemRecord& item, ObjectArchive use) {
    archive.WriteObjectRef(&item, kItemClass, kSchema, [&item, use](ArchiveWriter& a) {
        a.WriteU32(item.number);
        if (use == ObjectArchive::File) {
            // A picture size of zero. The file's reader refuses any other value here.
            a.WriteU32(0);
            return;
        }
        // The size travels as 32 bits; without this check the cast would turn 0x100000001 bytes
        // into a size of 1.
        if (item.picture.size() > 0xFFFFFFFFu) throw DocumentError("a picture too large to copy");
        a.WriteU32(static_cast<std::uint32_t>(item.picture.size()));
        a.WriteBytes(item.picture);
    });
}

// The last branch takes whatever is neither shape nor polygon, so a new alternative of
// DrawingObject needs a branch of its own before it, or the pointer there would be null.
void WriteObject(ArchiveWriter& archive, const DrawingObject& object, ObjectArchive use) {
    if (const auto* shape = std::get_if<ShapeRecord>(&object)) {
        archive.WriteObjectRef(shape, kRectClass, kSchema, [shape](ArchiveWriter& a) {
            WriteBase(a, shape->base);
            a.WriteU16(shape->shapeKind);
            a.WriteI32(shape->corner.x);
            a.WriteI32(shape->corner.y);
        });
    } else if (const auto* poly = std::get_if<PolyRecord>(&object)) {
        // The count has 16 bits, and 65536 points would be stored as 0. Checking before the
        // reference is written means nothing of the refused polygon is begun.
        if (poly->vertices.size() > 0xFFFF)
            throw DocumentError("a polygon of more than 65535 points cannot be stored");
        archive.WriteObjectRef(poly, kPolyClass, kSchema, [poly](ArchiveWriter& a) {
            WriteBase(a, poly->base);
            const auto count = static_cast<std::uint16_t>(poly->vertices.size());
            a.WriteU16(count);
            // Never fewer slots than points: 5 points with a capacity of 3 are stored as 5 and 5,
            // with a capacity of 8 as 5 and 8.
            a.WriteU16(std::max(count, poly->capacity));
            for (const DrawPoint& point : poly->vertices) {
                a.WriteI32(point.x);
                a.WriteI32(point.y);
            }
        });
    } else {
        const auto* ole = std::get_if<OleObjRecord>(&object);
        archive.WriteObjectRef(ole, kOleObjClass, kSchema, [ole, use](ArchiveWriter& a) {
            WriteBase(a, ole->base);
            a.WriteI32(ole->extent.x);
            a.WriteI32(ole->extent.y);
            // The item nests inside the body of its object, as the last field; the reader for this
            // class expects it there.
            WriteItem(a, ole->item, use);
        });
    }
}

// Must run before the first reference is read. Only the item's reader depends on the kind of
// archive, hence the one capture of `use`.
void RegisterClasses(ArchiveReader& reader, ObjectArchive use) {
    reader.RegisterClass<ShapeRecord>(kRectClass, kSchema, [](ArchiveReader& a) {
        auto shape = std::make_shared<ShapeRecord>();
        shape->base = ReadBase(a);
        shape->shapeKind = a.ReadU16("the kind of a shape");
        shape->corner.x = a.ReadI32("the corner of a shape");
        shape->corner.y = a.ReadI32("the corner of a shape");
        return shape;
    });
    reader.RegisterClass<PolyRecord>(kPolyClass, kSchema, [](ArchiveReader& a) {
        auto poly = std::make_shared<PolyRecord>();
        poly->base = ReadBase(a);
        const std::size_t countOffset = a.Offset();
        const std::uint16_t count = a.ReadU16("the point count of a polygon");
        // A count beyond the stored capacity gets as many slots as points.
        poly->capacity = std::max(count, a.ReadU16("the point capacity of a polygon"));
        // Comes before the resize, so a damaged count is measured against the bytes left before
        // memory is taken for it: 1000 points need 8000 bytes.
        a.CheckCount(count, kPointBytes, countOffset);
        poly->vertices.resize(count);
        for (DrawPoint& point : poly->vertices) {
            point.x = a.ReadI32("a point of a polygon");
            point.y = a.ReadI32("a point of a polygon");
        }
        return poly;
    });
    reader.RegisterClass<ItemRecord>(kItemClass, kSchema, [use](ArchiveReader& a) {
        auto item = std::make_shared<ItemRecord>();
        item->number = a.ReadU32("the number of an item");
        const std::size_t sizeOffset = a.Offset();
        const std::uint32_t size = a.ReadU32("the picture size of an item");
        // In a file the size can only be zero from here on, so the read below leaves the picture
        // empty.
        if (use == ObjectArchive::File && size != 0)
            a.Fail(sizeOffset, "an item of a file carries its picture in the archive");
        item->picture = a.ReadBytes(size, "the picture of an item");
        return item;
    });
    reader.RegisterClass<OleObjRecord>(kOleObjClass, kSchema, [](ArchiveReader& a) {
        auto ole = std::make_shared<OleObjRecord>();
        ole->base = ReadBase(a);
        ole->extent.x = a.ReadI32("the extent of an embedded object");
        ole->extent.y = a.ReadI32("the extent of an embedded object");
        const std::size_t offset = a.Offset();
        const ArchiveRef ref = a.ReadObjectRef();
        // Also guards the cast below, which does not itself check the type of the object.
        if (ref.kind == ArchiveRef::Kind::None || ref.className != kItemClass)
            a.Fail(offset, "an embedded object without its " + std::string(kItemClass));
        // Each embedded object holds its own copy of its item, so a shared item would silently
        // become two.
        if (ref.kind == ArchiveRef::Kind::Seen)
            a.Fail(offset, "an item shared by two embedded objects");
        ole->item = *std::static_pointer_cast<ItemRecord>(ref.object);
        return ole;
    });
}

// Takes one entry of the list and returns it by value. The offset is noted before the reference is
// read, so that errors point at its start.
DrawingObject TakeObject(ArchiveReader& archive) {
    const std::size_t offset = archive.Offset();
    const ArchiveRef ref = archive.ReadObjectRef();
    if (ref.kind == ArchiveRef::Kind::None) archive.Fail(offset, "an empty place in the list");
    if (ref.kind == ArchiveRef::Kind::Seen) archive.Fail(offset, "an object listed twice");
    // The class name alone selects the cast, which is unchecked; each pair of name and record type
    // here must match the one in RegisterClasses.
    if (ref.className == kRectClass) return *std::static_pointer_cast<ShapeRecord>(ref.object);
    if (ref.className == kPolyClass) return *std::static_pointer_cast<PolyRecord>(ref.object);
    if (ref.className == kOleObjClass) return *std::static_pointer_cast<OleObjRecord>(ref.object);
    archive.Fail(offset, "a " + ref.className + " where a drawing object belongs");
}

}  // namespace

void WriteDrawingObjects(ArchiveWriter& archive, std::span<const DrawingObject> objects,
                         ObjectArchive use) {
    // For two shapes and one embedded picture a file gets the count 3, three references, the item
    // count 1 and one more reference; the clipboard gets only the first two parts.
    archive.WriteCount(static_cast<std::uint32_t>(objects.size()));
    for (const DrawingObject& object : objects) WriteObject(archive, object, use);
    if (use == ObjectArchive::Clipboard) return;
    // The summary information goes to a stream of its own here, not into
    // the archive. Then the items, each already written inside its object.
    std::uint32_t items = 0;
    // The count stands before the references, so the items are counted in a pass of their own;
    // each test adds 0 or 1.
    for (const DrawingObject& object : objects)
        items += std::holds_alternative<OleObjRecord>(object);
    archive.WriteU32(items);
    for (const DrawingObject& object : objects) {
        if (const auto* ole = std::get_if<OleObjRecord>(&object))
            WriteItem(archive, ole->item, use);
    }
}

std::vector<DrawingObject> ReadDrawingObjects(ArchiveReader& archive, ObjectArchive use) {
    RegisterClasses(archive, use);
    std::vector<DrawingObject> objects;
    const std::uint32_t count = archive.ReadCount(kMinReferenceBytes);
    // With 540 bytes left and 54 as the least per object, a count of 1000 reserves room for 10.
    // The reservation only saves regrowth; the loop still tries to read all 1000.
    objects.reserve(std::min<std::size_t>(count, archive.Remaining() / kMinListedObjectBytes));
    for (std::uint32_t i = 0; i < count; ++i) objects.push_back(TakeObject(archive));
    if (use == ObjectArchive::Clipboard) return objects;
    const std::size_t itemsOffset = archive.Offset();
    // The item list is read to check it and move past it. Its references are dropped, since every
    // embedded object already has its item.
    const std::uint32_t items = archive.ReadU32("the count of embedded items");
    archive.CheckCount(items, kMinReferenceBytes, itemsOffset);
    for (std::uint32_t i = 0; i < items; ++i) {
        const std::size_t offset = archive.Offset();
        const ArchiveRef ref = archive.ReadObjectRef();
        if (ref.className != kItemClass)
            archive.Fail(offset, "the item list holds something other than items");
    }
    return objects;
}

std::vector<std::uint8_t> EncodeDrawingObjects(std::span<const DrawingObject> objects) {
    ArchiveWriter archive;
    WriteDrawingObjects(archive, objects, ObjectArchive::Clipboard);
    return archive.Bytes();
}

// Reading ends with the last object counted; bytes after it are not looked at.
std::vector<DrawingObject> DecodeDrawingObjects(std::span<const std::uint8_t> bytes) {
    ArchiveReader archive(bytes);
    return ReadDrawingObjects(archive, ObjectArchive::Clipboard);
}

}  // namespace quillmark
