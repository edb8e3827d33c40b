// Summary Info: the drawing's "Document Properties" sheet.
#pragma once

class QWidget;

namespace quillmark {

class Drawing;

// OK writes the edited texts back and marks the drawing modified.
void EditDrawingSummary(Drawing& drawing, QWidget* parent);

}  // namespace quillmark
