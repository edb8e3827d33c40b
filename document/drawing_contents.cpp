/*
 * Puts the paper colour and then the objects into an archive, and reads them back in the same
 * order, which both functions must keep.
 */
#include "drawing_contents.h"

#include "archive_reader.h"
#include "archive_writer.h"

namespace quillmark {

std::vector<std::uint8_t> EncodeDrawingContents(const DrawingContents& contents) {
    ArchiveWriter archive;
    archive.WriteU32(contents.m_paperColour);
    WriteDrawingObjects(archive, contents.m_objects, ObjectArchive::File);
    return archive.Bytes();
}

DrawingContents DecodeDrawingContents(std::span<const std::uint8_t> bytes) {
    DrawingContents contents;
    // Returns before a reader exists, leaving paper colour 0 and no objects.
    if (bytes.empty()) return contents;
    ArchiveReader archive(bytes);
    contents.m_paperColour = archive.ReadU32("the paper colour");
    contents.m_objects = ReadDrawingObjects(archive, ObjectArchive::File);
    return contents;
}

}  // namespace quillmark
