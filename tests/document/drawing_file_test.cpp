// Drawing files saved and opened through real compound files: the paper
// colour, the summary stream and the embedding storages come back as saved.
#include "document/drawing_file.h"

#include <gtest/gtest.h>

#include "document/compound_file.h"
#include "document_test_support.h"
#include "sample_drawing.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::Bytes;

TEST(DrawingFile, EmptyDrawingRoundTripsThroughAFile) {
    const testing::TempDir dir;
    const std::string path = dir / "empty.drw";
    DrawingFile file;
    file.contents.m_paperColour = 0x00FF8040;
    WriteDrawingFile(path, file);

    EXPECT_EQ(ReadDrawingFile(path), file);
    const CompoundStorage root = ReadCompoundFile(path);
    // Read as a plain compound file, the result shows that a drawing without a summary gets no
    // summary stream, not even an empty one.
    EXPECT_EQ(root.streams.size(), 1u);
    ASSERT_TRUE(root.FindStream("Contents"));
    EXPECT_EQ(*root.FindStream("Contents"), Bytes({0x40, 0x80, 0xFF, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(root.storages.empty());
}

TEST(DrawingFile, SummaryAndEmbeddingsPassThrough) {
    const testing::TempDir dir;
    const std::string path = dir / "full.drw";
    const DrawingFile file = testing::SampleDrawing();
    WriteDrawingFile(path, file);
    const DrawingFile read = ReadDrawingFile(path);
    EXPECT_EQ(read, file);
    ASSERT_TRUE(read.summary);
    EXPECT_EQ(read.summary->size(), 180u);
    // ReadDrawingFile alone would not show the name the summary is stored under, so the compound
    // file is opened directly. The octal escape \005 ends after three digits and leaves the "S" to
    // the name.
    EXPECT_TRUE(ReadCompoundFile(path).FindStream("\005SummaryInformation"));
}

TEST(DrawingFile, PicturesLiveInTheirEmbeddingStorages) {
    DrawingFile file = testing::SampleDrawing();  // holds a storage "Embedding 1"
    // The objects are listed as 2, then 1, so that a storage matched by position instead of by
    // number gets the wrong picture. The pictures also differ in length, 102 and 101 bytes, and in
    // content.
    for (const std::uint32_t number : {2u, 1u}) {
        OleObjRecord picture;
        picture.item.number = number;
        picture.item.picture = testing::Filled(100 + number, static_cast<std::uint8_t>(number));
        file.contents.m_objects.push_back(picture);
    }
    const CompoundStorage root = ParseCompoundFile(EncodeDrawingFile(file));
    // Two and not three: the sample's own "Embedding 1" and the storage of item 1 must end up as
    // one.
    ASSERT_EQ(root.storages.size(), 2u);
    for (const std::uint32_t number : {1u, 2u}) {
        const CompoundStorage* storage = root.FindStorage("Embedding " + std::to_string(number));
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->streams.size(), 1u);  // the item's storage replaces the old one
        EXPECT_EQ(*storage->FindStream("Picture"),
                  testing::Filled(100 + number, static_cast<std::uint8_t>(number)));
    }
    // On reading, a storage whose number belongs to an item goes into that item and is not listed
    // among the embeddings, so the expected drawing must not list it either.
    file.embeddings.clear();  // claimed by the item of the same number
    EXPECT_EQ(ParseDrawingFile(EncodeDrawingFile(file)), file);
}

TEST(DrawingFile, ItemWithoutItsStorageHasNoPicture) {
    DrawingFile file;
    OleObjRecord picture;
    picture.item.number = 3;
    file.contents.m_objects.push_back(picture);
    // The compound file is built by hand to leave item 3 without a storage and add one for a
    // number that no item has. The missing storage is no error: the item just opens with an empty
    // picture.
    CompoundStorage root;
    root.streams.emplace("Contents", EncodeDrawingContents(file.contents));
    root.AddStorage("Embedding 4").streams.emplace("Picture", Bytes({1}));
    const DrawingFile read = ParseDrawingFile(EncodeCompoundFile(root));
    EXPECT_TRUE(std::get<OleObjRecord>(read.contents.m_objects.at(0)).item.picture.empty());
    ASSERT_EQ(read.embeddings.size(), 1u);  // another's storage is kept
    EXPECT_EQ(read.embeddings[0].name, "Embedding 4");
}

TEST(DrawingFile, ZeroLengthContentsOpensAsAnEmptyDrawing) {
    CompoundStorage root;
    root.streams.emplace("Contents", testing::ByteVector{});
    root.streams.emplace("Other", Bytes({1, 2, 3}));  // not kept
    const DrawingFile file = ParseDrawingFile(EncodeCompoundFile(root));
    // Comparing with a default DrawingFile also shows that the extra stream left no trace in the
    // summary or the embeddings.
    EXPECT_EQ(file, DrawingFile{});
}

TEST(DrawingFile, ErrorsNameTheFileAndTheStream) {
    const testing::TempDir dir;
    CompoundStorage root;
    // Three bytes are one short of the four that the paper colour takes.
    root.streams.emplace("Contents", Bytes({1, 2, 3}));
    const std::string path = dir / "cut.drw";
    WriteCompoundFile(path, root);
    // The message goes from the outside in: the path, the stream, then the position in the
    // archive. ReadDrawingFile is used because ParseDrawingFile is given only bytes and knows no
    // path.
    EXPECT_TRUE(testing::FailsWith(
        [&] { ReadDrawingFile(path); },
        "\"" + path +
            "\": \"Contents\": archive ends at byte 3 while reading the paper colour at byte 0"));
}

}  // namespace
}  // namespace quillmark
