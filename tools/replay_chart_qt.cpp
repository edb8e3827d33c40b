// quillmark-replay's chart pictures, drawn by the chart layer.
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <stdexcept>

#include "chart/chart_picture.h"
#include "replay_chart.h"

namespace quillmark {

namespace {

QtMessageHandler g_qtMessages = nullptr;
bool g_quiet = false;

// The replay reports its own errors. Qt's warnings here are about the desktop
// session a picture does not need (no runtime folder, no display), so only
// critical and fatal messages go on.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (g_qtMessages) {
        g_qtMessages(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

class ChartPictures : public ReplayChart {
public:
    std::string TypeError(const std::string& path) override {
        EnsureApplication();
        return ChartPictureTypeError(QString::fromStdString(path)).toStdString();
    }

    void Write(const std::string& path, CSignalEngine& engine, int pageWidth,
               int pageHeight) override {
        EnsureApplication();
        const QString error =
            WriteChartPicture(QString::fromStdString(path), engine, QSize(pageWidth, pageHeight));
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    }

private:
    // Fonts need an application object. A command-line tool has no use for
    // a display, so it asks for none: the offscreen platform is always there.
    void EnsureApplication() {
        if (QCoreApplication::instance()) return;
        if (!g_quiet) {
            g_qtMessages = qInstallMessageHandler(QuietQtMessages);
            g_quiet = true;
        }
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }

    char m_name[17] = "quillmark-replay";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_name, m_platformOption, m_platform, nullptr};
    int m_argc = 3;
    std::unique_ptr<QGuiApplication> m_application;
};

}  // namespace

std::unique_ptr<ReplayChart> MakeReplayChart() {
    return std::make_unique<ChartPictures>();
}

}  // namespace quillmark
