// The boards stand top-most along the bottom of the screen, so every dialog
// of the program is kept clear of them: when a dialog shows it is made
// transient for the window that asked (its parent, else the window the user
// worked in last that still shows, else the newest board), kept above the
// boards, and moved into the screen area above them.
#pragma once

class QRect;
class QWidget;

namespace quillmark {

// Watches every dialog of the application from now on; runs once. The
// program's dialogs are then Qt's own, never the desktop's, whose windows it
// could not place.
void KeepDialogsClearOfBoards();

// The dialog's window, now showing, made ready as above; one too big for the
// area shrinks to it as far as its contents let it.
void PlaceClearOfBoards(QWidget& dialog);

// Where a dialog's frame goes inside `area` (the area the boards leave free):
// where it is when it lies inside, else moved the least way in; along a side
// that the area is too short for, from the area's start, over the boards.
QRect FitInto(const QRect& frame, const QRect& area);

}  // namespace quillmark
