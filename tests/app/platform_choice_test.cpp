// Which platform the windows run on, from the session and the command line.
#include <QTest>

#include "app/command_line.h"
#include "app/platform_choice.h"

using quillmark::ChoosePlatform;
using quillmark::PlatformEnvironment;

// The test table keeps its cells by meta type, so the structure must be declared before it can be
// a column.
Q_DECLARE_METATYPE(PlatformEnvironment)

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
    void platformOnTheCommandLine_data();
    void platformOnTheCommandLine();
};

namespace {
// The messages are compared as a whole, so a change of their wording in the program has to be
// repeated here.
const char* const kXWayland =
    "a Wayland session: the windows run through XWayland (xcb), so that the boards stay on top "
    "and in place; --platform wayland or QT_QPA_PLATFORM overrides it";
const char* const kNoXWayland =
    "a Wayland session without XWayland (DISPLAY is not set): the windows stay on Wayland, where "
    "the compositor may place the boards anywhere and under other windows";
}  // namespace

void PlatformChoiceTest::choice_data() {
    QTest::addColumn<PlatformEnvironment>("environment");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("opensWindows");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("message");

    // WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY, QT_QPA_PLATFORM
    const PlatformEnvironment x11{{}, "x11", ":0", {}};
    // The usual Wayland desktop: it has DISPLAY set as well, which tells that XWayland is there.
    const PlatformEnvironment wayland{"wayland-0", "wayland", ":0", {}};
    // An empty string stands for "no platform forced" in one column and for "nothing to say" in
    // the other.
    const QString none;
    QTest::newRow("X11 session") << x11 << none << true << none << none;
    QTest::newRow("no session at all") << PlatformEnvironment{} << none << true << none << none;
    QTest::newRow("Wayland with XWayland") << wayland << none << true << "xcb" << kXWayland;
    QTest::newRow("WAYLAND_DISPLAY alone")
        << PlatformEnvironment{"wayland-1", {}, ":1", {}} << none << true << "xcb" << kXWayland;
    // The session type is enough without WAYLAND_DISPLAY, and its capital letter shows that case
    // does not matter.
    QTest::newRow("session type alone")
        << PlatformEnvironment{{}, "Wayland", ":0", {}} << none << true << "xcb" << kXWayland;
    // Without DISPLAY there is no X server for xcb, so no platform is forced and the message
    // explains the result.
    QTest::newRow("Wayland without XWayland") << PlatformEnvironment{"wayland-0", "wayland", {}, {}}
                                              << none << true << none << kNoXWayland;
    // The platform stays empty here, not "wayland": the choice does not repeat what the variable
    // already says.
    QTest::newRow("QT_QPA_PLATFORM stands")
        << PlatformEnvironment{"wayland-0", "wayland", ":0", "wayland"} << none << true << none
        << none;
    QTest::newRow("--platform stands") << wayland << "wayland" << true << "wayland" << none;
    // When both are given, the command line wins over the variable.
    QTest::newRow("--platform over QT_QPA_PLATFORM") << PlatformEnvironment{{}, "x11", ":0", "xcb"}
                                                     << "offscreen" << true << "offscreen" << none;
    // The same session that leads to xcb above gives neither platform nor message when no window
    // will open.
    QTest::newRow("printing opens no window") << wayland << none << false << none << none;
    // A platform asked for by name is still passed on when printing.
    QTest::newRow("printing keeps --platform")
        << wayland << "offscreen" << false << "offscreen" << none;
}

// The environment is handed over as a value, so the session in which the tests run has no
// influence on the rows.
void PlatformChoiceTest::choice() {
    QFETCH(PlatformEnvironment, environment);
    QFETCH(QString, commandLine);
    QFETCH(bool, opensWindows);
    QFETCH(QString, platform);
    QFETCH(QString, message);
    const quillmark::PlatformChoice choice = ChoosePlatform(environment, commandLine, opensWindows);
    QCOMPARE(choice.platform, platform);
    QCOMPARE(choice.message, message);
}

void PlatformChoiceTest::platformOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("none") << QStringList{"a.drw"} << true << QString() << QStringList{"a.drw"};
    QTest::newRow("--platform NAME") << QStringList{"--platform", "wayland", "a.drw"} << true
                                     << "wayland" << QStringList{"a.drw"};
    QTest::newRow("Qt's -platform NAME")
        << QStringList{"-platform", "xcb"} << true << "xcb" << QStringList{};
    QTest::newRow("--platform=NAME")
        << QStringList{"--platform=wayland"} << true << "wayland" << QStringList{};
    QTest::newRow("-platform=NAME")
        << QStringList{"-platform=xcb", "a.drw"} << true << "xcb" << QStringList{"a.drw"};
    // Whatever follows "--" is a file, even when it looks like an option.
    QTest::newRow("a file after --")
        << QStringList{"--", "-platform"} << true << QString() << QStringList{"-platform"};
    // A missing and an empty name are both refused. The last two columns are mere fillers in these
    // rows, as the test stops before it reads them.
    QTest::newRow("no NAME") << QStringList{"--platform"} << false << QString() << QStringList{};
    QTest::newRow("empty NAME") << QStringList{"--platform="} << false << QString()
                                << QStringList{};
}

void PlatformChoiceTest::platformOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(QString, platform);
    QFETCH(QStringList, files);
    const quillmark::CommandLineInfo info = quillmark::ParseCommandLine(arguments);
    // Valid rows may end in different actions, so the check asks just whether the line was
    // refused.
    QCOMPARE(info.action == quillmark::CommandLineInfo::Action::Invalid, !valid);
    // Nothing is expected of the other fields after a refusal.
    if (!valid) return;
    QCOMPARE(info.platform, platform);
    QCOMPARE(info.files, files);
}

// Runs with a QCoreApplication, so the tests need no display and load no platform plugin
// themselves.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
