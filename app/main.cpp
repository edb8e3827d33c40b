// quillmark: the program. Everything but the event loop lives in quillmark_app.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "alerts/alert_config.h"
#include "alerts/alert_test_run.h"
#include "alerts/delivery_log.h"
#include "application.h"
#include "base/large_memory.h"
#include "command_line.h"
#include "platform_choice.h"
#include "termination_watcher.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Printing needs no screen: without a display it paints off screen.
void PrintWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Chosen before the application exists, since Qt picks its platform as it
// starts; empty leaves Qt's own choice.
QByteArray ChosenPlatform(const quillmark::CommandLineInfo& commandLine) {
    using Action = quillmark::CommandLineInfo::Action;
    const bool opensWindows =
        commandLine.action == Action::FileNew || commandLine.action == Action::FileOpen;
    const quillmark::PlatformChoice choice = quillmark::ChoosePlatform(
        quillmark::CurrentPlatformEnvironment(), commandLine.platform, opensWindows);
    if (!choice.message.isEmpty())
        std::fprintf(stderr, "quillmark: %s\n", qPrintable(choice.message));
    return choice.platform.toLocal8Bit();
}

}  // namespace

int main(int argc, char* argv[]) {
    quillmark::ReturnBigBlocksWhenFreed();  // the program runs for weeks
    using Action = quillmark::CommandLineInfo::Action;
    // Help, version and mistakes are answered before any window system is asked for.
    const quillmark::CommandLineInfo commandLine =
        quillmark::ParseCommandLine(Arguments(argc, argv));
    switch (commandLine.action) {
        case Action::Help:
        case Action::Version:
            std::fputs(qPrintable(commandLine.text), stdout);
            return 0;
        case Action::Invalid:
            std::fprintf(stderr, "quillmark: %s\n", qPrintable(commandLine.text));
            return 1;
        case Action::Print:
            PrintWithoutDisplay();
            break;
        case Action::TestAlerts: {
            QCoreApplication application(argc, argv);
            return quillmark::RunAlertTest(quillmark::AlertConfigFolder(),
                                           quillmark::DeliveryLog::DefaultPath(), stdout, stderr);
        }
        default:
            break;
    }

    // Given to Qt as its -platform switch rather than in QT_QPA_PLATFORM, which
    // the programs started from here would inherit.
    QByteArray platform = ChosenPlatform(commandLine);
    QByteArray platformSwitch = "-platform";
    std::vector<char*> qtArguments(argv, argv + argc);
    if (!platform.isEmpty())
        qtArguments.insert(qtArguments.begin() + 1, {platformSwitch.data(), platform.data()});
    int qtArgumentCount = static_cast<int>(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication application(qtArgumentCount, qtArguments.data());
    quillmark::Application app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) return app.ExitCode();
    quillmark::TerminationWatcher watcher;
    QObject::connect(&watcher, &quillmark::TerminationWatcher::terminationRequested, &app,
                     &quillmark::Application::EndProgram);
    return application.exec();
}
