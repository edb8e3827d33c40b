// Summary Info: the drawing's "Document Properties" sheet.
#pragma once

class QWidget;

namespace quillmark {

class Drawing;

// OK writes the edited texts back as one edit of the drawing, which it
// marks modified.
void EditDrawingSummary(Drawing& drawing, QWidget* parent);

}  // namespace quillmark
