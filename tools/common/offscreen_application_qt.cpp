#include <QString>
#include <QtGlobal>
#include <cstdio>

#include "offscreen_application.h"

namespace quillmark {

namespace {

QtMessageHandler g_qtMessages = nullptr;
bool g_quiet = false;

// The tools report their own errors. Qt's warnings here are about the desktop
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

}  // namespace

void OffscreenApplication::Ensure() {
    if (QCoreApplication::instance()) return;
    if (!g_quiet) {
        g_qtMessages = qInstallMessageHandler(QuietQtMessages);
        g_quiet = true;
    }
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
}

}  // namespace quillmark
