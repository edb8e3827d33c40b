/*
 * Turns a compound file's tree into a drawing and back. On reading, the "Contents" stream yields
 * the objects, and each embedded item then takes its picture and the rest of its storage from the
 * list of embeddings. On writing, those storages are rebuilt from the items and join the
 * embeddings that no item claimed. The link between an item and its storage is the item's number,
 * as in "Embedding 3".
 */
#include "drawing_file.h"

#include <algorithm>

#include "compound_file.h"
#include "document_error.h"

namespace quillmark {

std::string EmbeddingStorageName(std::uint32_t itemNumber) {
    return "Embedding " + std::to_string(itemNumber);
}

namespace {

// The pointers lead into contents.m_objects, so they hold only while that vector is neither
// resized nor reassigned.
std::vector<ItemRecord*> ItemsOf(DrawingContents& contents) {
    std::vector<ItemRecord*> items;
    for (DrawingObject& object : contents.m_objects) {
        if (auto* ole = std::get_if<OleObjRecord>(&object)) items.push_back(&ole->item);
    }
    return items;
}

// Each item takes its storage, picture and all, which is then no longer kept
// apart. An item without one has no picture.
void TakePictures(DrawingFile& file) {
    for (ItemRecord* item : ItemsOf(file.contents)) {
        const std::string name = EmbeddingStorageName(item->number);
        const auto storage = std::find_if(file.embeddings.begin(), file.embeddings.end(),
                                          [&name](const auto& s) { return s.name == name; });
        if (storage == file.embeddings.end()) {
            item->pictureStored = false;
            continue;
        }
        // Copied, not moved, and erased only in the second loop, so that items sharing a number
        // each find the storage.
        item->storageRest = storage->storage;
        const auto picture = item->storageRest.streams.find(kPictureStreamName);
        item->pictureStored = picture != item->storageRest.streams.end();
        if (item->pictureStored) {
            // The bytes are moved out before their entry is erased; storageRest is left with the
            // other streams and the child storages.
            item->picture = std::move(picture->second);
            item->storageRest.streams.erase(picture);
        }
    }
    for (ItemRecord* item : ItemsOf(file.contents)) {
        std::erase_if(file.embeddings, [item](const NamedStorage& s) {
            return s.name == EmbeddingStorageName(item->number);
        });
    }
}

void PutPictures(const DrawingContents& contents, CompoundStorage& root) {
    for (const DrawingObject& object : contents.m_objects) {
        const auto* ole = std::get_if<OleObjRecord>(&object);
        if (!ole) continue;
        const std::string name = EmbeddingStorageName(ole->item.number);
        // Drops a storage of that name first, since AddStorage appends without looking and would
        // leave two.
        std::erase_if(root.storages, [&name](const NamedStorage& s) { return s.name == name; });
        CompoundStorage& storage = root.AddStorage(name);
        storage = ole->item.storageRest;
        // A picture that was stored empty is written again as an empty stream, while an item with
        // neither flag nor bytes gets none added.
        if (ole->item.pictureStored || !ole->item.picture.empty())
            storage.streams.insert_or_assign(std::string(kPictureStreamName), ole->item.picture);
    }
}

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
    TakePictures(file);
    return file;
}

CompoundStorage ToCompound(const DrawingFile& file) {
    CompoundStorage root;
    root.streams.emplace(kContentsStreamName, EncodeDrawingContents(file.contents));
    if (file.summary) root.streams.emplace(kSummaryStreamName, *file.summary);
    // Must come before PutPictures, which replaces entries in this list and appends to it.
    root.storages = file.embeddings;
    PutPictures(file.contents, root);
    return root;
}

}  // namespace

DrawingFile ParseDrawingFile(std::span<const std::uint8_t> bytes, const CompoundLimits& limits) {
    return FromCompound(ParseCompoundFile(bytes, limits));
}

DrawingFile ReadDrawingFile(const std::string& path, const CompoundLimits& limits) {
    // Outside the try, because errors from ReadCompoundFile already name the file.
    const CompoundStorage root = ReadCompoundFile(path, limits);
    try {
        return FromCompound(root);
    } catch (const DocumentError& e) {
        throw DocumentError("\"" + path + "\": " + e.what());
    }
}

std::vector<std::uint8_t> EncodeDrawingFile(const DrawingFile& file, const CompoundLimits& limits) {
    return EncodeCompoundFile(ToCompound(file), limits);
}

void WriteDrawingFile(const std::string& path, const DrawingFile& file,
                      const CompoundLimits& limits) {
    WriteCompoundFile(path, ToCompound(file), limits);
}

}  // namespace quillmark
