// The properties of the one chosen page object, as its view opens them: the
// "Shape Properties" sheet of shapes and polygons, a description of a picture.
#pragma once

class QWidget;

namespace quillmark {

class PageObject;

// OK on the sheet applies it to the object, which repaints and marks its
// drawing modified; a picture only says what it is.
void ShowObjectProperties(PageObject& object, QWidget* parent);

}  // namespace quillmark
