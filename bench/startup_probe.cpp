// The program's start as its own main starts it, with a watch on the signal
// board: prints the monotonic clock in nanoseconds when main begins, after
// the board's first paint, and after the first paint that shows the loaded
// signal files (the first analysis cycle's), then ends at once, saving
// nothing. With --load-only it times LoadSignals of the start directory's
// files alone, in this fresh process.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "board/signal_board_window.h"
#include "program_folder.h"

namespace {

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lets the board paint inside the filter, so that the time taken is after
// the paint, not before it.
class BoardWatch : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || object->objectName() != QLatin1String("boardFrame"))
            return false;
        auto* board = static_cast<QWidget*>(object);
        board->removeEventFilter(this);
        QCoreApplication::sendEvent(board, event);
        const long long painted = Now();
        auto* window = qobject_cast<quillmark::SignalBoardWindow*>(board->parent());
        if (window && window->SignalCount() > 0) {
            std::printf("loaded_paint %lld\n", painted);
            std::fflush(stdout);
            std::_Exit(0);
        }
        board->installEventFilter(this);
        if (m_paints++ == 0) {
            std::printf("first_paint %lld\n", painted);
            std::fflush(stdout);
        }
        return true;
    }

private:
    int m_paints = 0;
};

int LoadOnly() {
    quillmark::SignalFiles files;
    files.m_signalFolder = quillmark::SignalFolderFor(
        quillmark::SignalsRootOf(QDir::currentPath().toStdString()), quillmark::bench::kSymbol);
    files.m_firstLoadPending = false;
    quillmark::ChartSettings settings;
    settings.sensitivity = 1;
    settings.profitLevel = 20;
    quillmark::PatternStores stores;
    const long long start = Now();
    quillmark::LoadSignals(files, stores, settings);
    std::printf("load_ns %lld\nrecords %zu\n", Now() - start, stores.m_buyStore10.size());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const long long entered = Now();
    if (argc > 1 && std::strcmp(argv[1], "--load-only") == 0) return LoadOnly();
    std::printf("main %lld\n", entered);
    std::fflush(stdout);
    QApplication application(argc, argv);
    quillmark::Application app;
    BoardWatch watch;
    // Boards are made inside InitInstance: watch every widget made from now on.
    class Installer : public QObject {
    public:
        explicit Installer(BoardWatch& w) : m_watch(w) {}
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Polish &&
                object->objectName() == QLatin1String("boardFrame"))
                object->installEventFilter(&m_watch);
            return false;
        }

    private:
        BoardWatch& m_watch;
    } installer(watch);
    application.installEventFilter(&installer);
    // A board that never shows the loaded files ends the probe without its time.
    QTimer::singleShot(60000, [] { std::_Exit(1); });
    if (!app.InitInstance(QApplication::arguments().mid(1))) return app.ExitCode();
    return application.exec();
}
