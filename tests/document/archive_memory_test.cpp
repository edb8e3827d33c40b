// Damaged object archives, as a clipboard payload or a file's "Contents"
// brings them: a count that the bytes cannot back makes no room for that
// many objects. This program counts its allocations, so it runs alone.
#include <gtest/gtest.h>

#include "document/document_error.h"
#include "document/drawing_objects.h"
#include "document_test_support.h"
#include "support/allocation_count.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::ByteVector;
using testing::Concat;

// The bytes a read held at its peak beyond what was held before it.
std::size_t PeakOfDecoding(const ByteVector& payload) {
    const std::size_t before = g_live;
    g_peak = g_live;
    try {
        DecodeDrawingObjects(payload);
    } catch (const DocumentError&) {
    }
    return g_peak - before;
}

TEST(ArchiveMemory, LargeObjectCountsInSmallPayloadsHoldLittle) {
    // A 16-bit and a 32-bit count, each with two bytes per object after it:
    // enough for the count's own check, far too few for any object.
    for (const ByteVector& count :
         {Bytes({0xFE, 0xFF}), Bytes({0xFF, 0xFF, 0x30, 0x75, 0x00, 0x00})}) {
        const std::size_t objects = count.size() == 2 ? 0xFFFE : 30000;
        const ByteVector payload = Concat({count, ByteVector(2 * objects, 0)});
        EXPECT_LT(PeakOfDecoding(payload), 8 * payload.size() + 16384)
            << "for a count of " << objects;
    }
}

}  // namespace
}  // namespace quillmark
