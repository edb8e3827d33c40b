// A drawing file with everything its root can hold: the "Contents" stream, a
// summary stream and an embedding storage with a small and a large stream,
// so that a compound file of it uses both of its block sizes.
#pragma once

#include "document/drawing_file.h"
#include "document_test_support.h"

namespace quillmark::testing {

inline DrawingFile SampleDrawing() {
    DrawingFile file;
    file.contents.m_paperColour = 0x00FF8040;
    file.summary = Filled(180, 1);
    NamedStorage embedding{"Embedding 1", {}};
    embedding.storage.streams.emplace("\001Ole", Filled(20, 2));
    embedding.storage.streams.emplace("CONTENTS", Filled(5000, 3));
    file.embeddings.push_back(embedding);
    return file;
}

}  // namespace quillmark::testing
