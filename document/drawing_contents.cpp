#include "drawing_contents.h"

#include "archive_reader.h"
#include "archive_writer.h"
#include "document_error.h"

namespace quillmark {

namespace {

// Each object or item reference takes at least its 16-bit tag.
constexpr std::size_t kMinReferenceBytes = 2;

[[noreturn]] void RefuseObjects() {
    throw DocumentError("the drawing holds objects, which this version cannot open yet");
}

}  // namespace

std::vector<std::uint8_t> EncodeDrawingContents(const DrawingContents& contents) {
    ArchiveWriter archive;
    archive.WriteU32(contents.m_paperColour);
    archive.WriteCount(0);
    // The summary information goes to a stream of its own here, not into
    // the archive.
    archive.WriteU32(0);  // embedded items that are not blank
    return archive.Bytes();
}

DrawingContents DecodeDrawingContents(std::span<const std::uint8_t> bytes) {
    DrawingContents contents;
    if (bytes.empty()) return contents;
    // The drawing objects' classes ("CDrawRect", "CDrawPoly", "CDrawOleObj",
    // "CDrawItem", all schema 0) register with this archive once they can be
    // read; the counts below then become loops of ReadObjectRef.
    ArchiveReader archive(bytes);
    contents.m_paperColour = archive.ReadU32("the paper colour");
    if (archive.ReadCount(kMinReferenceBytes) > 0) RefuseObjects();
    const std::size_t itemsOffset = archive.Offset();
    const std::uint32_t items = archive.ReadU32("the count of embedded items");
    archive.CheckCount(items, kMinReferenceBytes, itemsOffset);
    if (items > 0) RefuseObjects();
    return contents;
}

}  // namespace quillmark
