// A drawing document's file (".drw"): a compound file whose root holds the
// "Contents" stream, the summary-information stream and one storage per
// embedded object.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compound_file.h"
#include "compound_storage.h"
#include "drawing_contents.h"

namespace quillmark {

inline constexpr std::string_view kContentsStreamName = "Contents";
inline constexpr std::string_view kSummaryStreamName = "\005SummaryInformation";
// The stream of an embedded picture inside its "Embedding N" storage.
inline constexpr std::string_view kPictureStreamName = "Picture";

std::string EmbeddingStorageName(std::uint32_t itemNumber);

struct DrawingFile {
    // The items' pictures come from and go to their "Embedding N" storages.
    DrawingContents contents;
    // The summary property set's stream as stored; none when the file has none.
    std::optional<std::vector<std::uint8_t>> summary;
    // The root's other storages, kept as they are; a storage of an item of
    // ours is written over. Other root streams are not kept.
    std::vector<NamedStorage> embeddings;

    friend bool operator==(const DrawingFile&, const DrawingFile&) = default;
};

// Throw DocumentError for anything but a readable drawing; the error of
// ReadDrawingFile names the file.
DrawingFile ParseDrawingFile(std::span<const std::uint8_t> bytes,
                             const CompoundLimits& limits = {});
DrawingFile ReadDrawingFile(const std::string& path, const CompoundLimits& limits = {});

std::vector<std::uint8_t> EncodeDrawingFile(const DrawingFile& file,
                                            const CompoundLimits& limits = {});
// Replaces the file whole; on any failure (a file the reader would refuse
// included) the old file stays as it was and DocumentError says why.
void WriteDrawingFile(const std::string& path, const DrawingFile& file,
                      const CompoundLimits& limits = {});

}  // namespace quillmark
