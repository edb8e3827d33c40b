// Which platform the windows run on, from the session and the command line.
#include <QTest>

#include "app/command_line.h"
#include "app/platform_choice.h"

using quillmark::ChoosePlatform;
using quillmark::PlatformEnvironment;

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
    void platformOnTheCommandLine_data();
    void platformOnTheCommandLine();
};

namespace {
const char* const kXWayland =
    "a Wayland session: the windows run through XWayland (xcb), so that the boards stay on top "
    "and in place; --platform wayland or QT_QPA_PLATFORM overrides it";
const char* const kNoXWayland =
    "a Wayland session without XWayland (DISPLAY is not set): the windows stay on Wayland, where "
    "the compositor may place the boards anywhere and under other windows";
}  // namespace

void PlatformChoiceTest::choice_data() {
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("opensWindows");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("message");

    const QString none;
    QTest::newRow("X11 session") << none << "x11" << ":0" << none << none << true << none << none;
    QTest::newRow("no session at all") << none << none << none << none << none << true << none
                                       << none;
    QTest::newRow("Wayland with XWayland")
        << "wayland-0" << "wayland" << ":0" << none << none << true << "xcb" << kXWayland;
    QTest::newRow("WAYLAND_DISPLAY alone")
        << "wayland-1" << none << ":1" << none << none << true << "xcb" << kXWayland;
    QTest::newRow("session type alone")
        << none << "Wayland" << ":0" << none << none << true << "xcb" << kXWayland;
    QTest::newRow("Wayland without XWayland")
        << "wayland-0" << "wayland" << none << none << none << true << none << kNoXWayland;
    QTest::newRow("QT_QPA_PLATFORM stands")
        << "wayland-0" << "wayland" << ":0" << "wayland" << none << true << none << none;
    QTest::newRow("--platform stands")
        << "wayland-0" << "wayland" << ":0" << none << "wayland" << true << "wayland" << none;
    QTest::newRow("--platform over QT_QPA_PLATFORM")
        << none << "x11" << ":0" << "xcb" << "offscreen" << true << "offscreen" << none;
    QTest::newRow("printing opens no window")
        << "wayland-0" << "wayland" << ":0" << none << none << false << none << none;
    QTest::newRow("printing keeps --platform")
        << "wayland-0" << "wayland" << ":0" << none << "offscreen" << false << "offscreen"
        << none;
}

void PlatformChoiceTest::choice() {
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, display);
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, commandLine);
    QFETCH(bool, opensWindows);
    QFETCH(QString, platform);
    QFETCH(QString, message);
    const PlatformEnvironment environment{waylandDisplay, sessionType, display, qpaPlatform};
    const quillmark::PlatformChoice choice =
        ChoosePlatform(environment, commandLine, opensWindows);
    QCOMPARE(choice.platform, platform);
    QCOMPARE(choice.message, message);
}

void PlatformChoiceTest::platformOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("none") << QStringList{"a.drw"} << true << QString() << QStringList{"a.drw"};
    QTest::newRow("--platform NAME")
        << QStringList{"--platform", "wayland", "a.drw"} << true << "wayland"
        << QStringList{"a.drw"};
    QTest::newRow("Qt's -platform NAME")
        << QStringList{"-platform", "xcb"} << true << "xcb" << QStringList{};
    QTest::newRow("--platform=NAME")
        << QStringList{"--platform=wayland"} << true << "wayland" << QStringList{};
    QTest::newRow("-platform=NAME")
        << QStringList{"-platform=xcb", "a.drw"} << true << "xcb" << QStringList{"a.drw"};
    QTest::newRow("a file after --")
        << QStringList{"--", "-platform"} << true << QString() << QStringList{"-platform"};
    QTest::newRow("no NAME") << QStringList{"--platform"} << false << QString() << QStringList{};
    QTest::newRow("empty NAME")
        << QStringList{"--platform="} << false << QString() << QStringList{};
}

void PlatformChoiceTest::platformOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(QString, platform);
    QFETCH(QStringList, files);
    const quillmark::CommandLineInfo info = quillmark::ParseCommandLine(arguments);
    QCOMPARE(info.action == quillmark::CommandLineInfo::Action::Invalid, !valid);
    if (!valid) return;
    QCOMPARE(info.platform, platform);
    QCOMPARE(info.files, files);
}

QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
