#include "document/document_error.h"
#include "document/drawing_contents.h"
#include "document/drawing_file.h"
#include "document/property_set.h"
#include "document/summary_info.h"
#include "fuzz_inputs.h"

namespace quillmark::fuzz {

// A damaged document is refused with a DocumentError; any other exception
// escapes and counts as a crash.
void Contents(Input input) {
    try {
        DecodeDrawingContents(input);
    } catch (const DocumentError&) {
    }
}

void PropertySet(Input input) {
    try {
        quillmark::PropertySet set;
        set.Read(input);
        set.Write();
    } catch (const DocumentError&) {
    }
    try {
        SummaryInfo info;
        info.Read(input);
        info.IncrementRevision();
        info.Write();
    } catch (const DocumentError&) {
    }
}

void DrawingFile(Input input) {
    try {
        const quillmark::DrawingFile file = ParseDrawingFile(input);
        if (file.summary) PropertySet(*file.summary);
        EncodeDrawingFile(file);
    } catch (const DocumentError&) {
    }
}

}  // namespace quillmark::fuzz
