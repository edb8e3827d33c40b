/*
 * Picks the Qt platform from the environment and the command line. Reading the variables is
 * separate from deciding, so the decision depends on its arguments alone and can be tried with any
 * made-up environment. The choice has to be made before the application object exists, because Qt
 * loads its platform plugin then.
 */
#include "platform_choice.h"

namespace quillmark {

PlatformEnvironment CurrentPlatformEnvironment() {
    // The values follow the field order of PlatformEnvironment. An unset variable reads as empty,
    // so unset and empty count the same.
    return {qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("QT_QPA_PLATFORM")};
}

PlatformChoice ChoosePlatform(const PlatformEnvironment& environment,
                              const QString& commandLinePlatform, bool opensWindows) {
    // Qt reads "-platform NAME" itself but not "--platform=NAME"; handing the
    // name on carries every spelling.
    if (!commandLinePlatform.isEmpty()) return {commandLinePlatform, {}};
    if (!environment.qpaPlatform.isEmpty() || !opensWindows) return {};
    // Either sign is enough: a session type of "Wayland" counts even with WAYLAND_DISPLAY unset.
    const bool wayland =
        !environment.waylandDisplay.isEmpty() ||
        environment.sessionType.compare(QStringLiteral("wayland"), Qt::CaseInsensitive) == 0;
    if (!wayland) return {};
    if (environment.display.isEmpty())
        return {{},
                QStringLiteral("a Wayland session without XWayland (DISPLAY is not set): the "
                               "windows stay on Wayland, where the compositor may place the "
                               "boards anywhere and under other windows")};
    return {QStringLiteral("xcb"),
            QStringLiteral("a Wayland session: the windows run through XWayland (xcb), so that "
                           "the boards stay on top and in place; --platform wayland or "
                           "QT_QPA_PLATFORM overrides it")};
}

}  // namespace quillmark
