// Registers drawings (".drw") with the desktop: a shared-mime-info type, a
// desktop entry that opens them with this program, and the icons, all in the
// user's data folder. Files are rewritten only when they differ; nothing here
// can stop the program from starting.
#pragma once

#include <QString>

namespace quillmark {

inline constexpr const char* kDrawingMimeType = "application/x-zel-document";

// Returns the number of files written. `dataHome` is the user's data folder
// ($XDG_DATA_HOME); empty means the desktop's own, whose caches are then
// refreshed too.
int RegisterFileType(const QString& executable, const QString& dataHome = {});
// Removes what RegisterFileType wrote.
void UnregisterFileType(const QString& dataHome = {});

// One argument of a desktop entry's Exec line, quoted where it needs it.
QString DesktopExecArgument(const QString& argument);

}  // namespace quillmark
