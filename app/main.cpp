// quillmark: the program. Everything but the event loop lives in quillmark_app.
#include <QApplication>

#include "app/draw_app.h"
#include "app/termination_watcher.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    quillmark::CDrawApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) return app.ExitCode();
    quillmark::TerminationWatcher watcher;
    QObject::connect(&watcher, &quillmark::TerminationWatcher::terminationRequested, &app,
                     &quillmark::CDrawApp::EndProgram);
    return application.exec();
}
