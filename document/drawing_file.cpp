#include "drawing_file.h"

#include "compound_file.h"
#include "document_error.h"

namespace quillmark {

namespace {

DrawingFile FromCompound(const CompoundStorage& root) {
    const auto* contents = root.FindStream(kContentsStreamName);
    if (!contents) throw DocumentError("no \"Contents\" stream");
    DrawingFile file;
    try {
        file.contents = DecodeDrawingContents(*contents);
    } catch (const DocumentError& e) {
        throw DocumentError(std::string("\"Contents\": ") + e.what());
    }
    if (const auto* summary = root.FindStream(kSummaryStreamName)) file.summary = *summary;
    file.embeddings = root.storages;
    return file;
}

CompoundStorage ToCompound(const DrawingFile& file) {
    CompoundStorage root;
    root.streams.emplace(kContentsStreamName, EncodeDrawingContents(file.contents));
    if (file.summary) root.streams.emplace(kSummaryStreamName, *file.summary);
    root.storages = file.embeddings;
    return root;
}

}  // namespace

DrawingFile ParseDrawingFile(std::span<const std::uint8_t> bytes) {
    return FromCompound(ParseCompoundFile(bytes));
}

DrawingFile ReadDrawingFile(const std::string& path) {
    const CompoundStorage root = ReadCompoundFile(path);
    try {
        return FromCompound(root);
    } catch (const DocumentError& e) {
        throw DocumentError("\"" + path + "\": " + e.what());
    }
}

std::vector<std::uint8_t> EncodeDrawingFile(const DrawingFile& file) {
    return EncodeCompoundFile(ToCompound(file));
}

void WriteDrawingFile(const std::string& path, const DrawingFile& file) {
    WriteCompoundFile(path, ToCompound(file));
}

}  // namespace quillmark
