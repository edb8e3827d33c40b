// The program's icon for the signal window, its tray icon and the about box.
#pragma once

#include <QIcon>

namespace quillmark {

// The application's window icon, or a small board picture when it has none.
QIcon AppIcon();

}  // namespace quillmark
