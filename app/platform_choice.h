// Which Qt platform the windows run on. A Wayland compositor lets no program
// keep a window on top or place it, yet the boards must stand above everything
// along the bottom of the screen; through XWayland (xcb) they can.
#pragma once

#include <QString>

namespace quillmark {

struct PlatformEnvironment {
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString sessionType;     // XDG_SESSION_TYPE
    QString display;         // DISPLAY: where XWayland (or an X server) listens
    QString qpaPlatform;     // QT_QPA_PLATFORM
};

struct PlatformChoice {
    QString platform;  // for Qt's -platform; empty leaves Qt's own choice
    QString message;   // said once on the error output; empty says nothing
};

PlatformEnvironment CurrentPlatformEnvironment();

// `commandLinePlatform` is the --platform given, empty for none; a start that
// opens no window (printing, registering) keeps Qt's choice.
PlatformChoice ChoosePlatform(const PlatformEnvironment& environment,
                              const QString& commandLinePlatform, bool opensWindows);

}  // namespace quillmark
