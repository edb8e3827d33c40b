#include "application.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <algorithm>
#include <cstdio>

#include "board/about_dialog.h"
#include "board/dialog_placement.h"
#include "command_line.h"
#include "document_window.h"
#include "draw_print.h"
#include "drawing/drawing.h"
#include "event_service.h"
#include "file_type_registration.h"
#include "main_window.h"
#include "session/event_token.h"
#include "storage/history_files.h"
#include "translation.h"
#include "view/page_view.h"
#include "widgets/modal.h"
#include "widgets/program_settings.h"

// The resources of a static library are registered by hand, outside any namespace.
static void InitResources() {
    Q_INIT_RESOURCE(quillmark);
}

namespace quillmark {

namespace {
const char* const kDocumentBaseName = "Zel";
}  // namespace

Application::Application() {
    InitResources();
    // The program ends through its Exit or the main window, never because
    // its windows are all hidden in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    KeepDialogsClearOfBoards();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Application::SaveAllSignals);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_mainFrame) m_mainFrame->CloseAllDocuments();
    });
}

Application::~Application() {
    m_mainFrame.reset();
    // Signal windows of closed views are deleted from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Application::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmark/quillmark.png")));
    m_recentFiles.Load();

    const CommandLineInfo commandLine = ParseCommandLine(arguments);
    const QString executable = QCoreApplication::applicationFilePath();
    switch (commandLine.action) {
        case CommandLineInfo::Action::Invalid:
            std::fprintf(stderr, "quillmark: %s\n", qPrintable(commandLine.text));
            return false;
        case CommandLineInfo::Action::Help:
        case CommandLineInfo::Action::Version:
            std::fputs(qPrintable(commandLine.text), stdout);
            m_exitCode = 0;
            return false;
        case CommandLineInfo::Action::Register:
            RegisterFileType(executable);
            m_exitCode = 0;
            return false;
        case CommandLineInfo::Action::Unregister:
            UnregisterFileType();
            m_exitCode = 0;
            return false;
        case CommandLineInfo::Action::Print:
            m_exitCode = PrintDocumentFile(commandLine.files.constFirst(), commandLine.printer);
            return false;
        case CommandLineInfo::Action::TestAlerts:
            return false;  // main answers it before a window system is asked for
        default:
            break;
    }

    const QString languageProblem = InstallTranslation(commandLine.language);
    if (!languageProblem.isEmpty())
        std::fprintf(stderr, "quillmark: %s\n", qPrintable(languageProblem));

    QString history;
    if (!commandLine.history.isEmpty()) {
        // The chart to go on from must be whole before a window opens.
        history = QFileInfo(commandLine.history).absoluteFilePath();
        const std::string startDir = QDir::currentPath().toStdString();
        const UserText problem = HistoryProblem(startDir, history.toStdString());
        if (!problem.empty()) {
            std::fprintf(stderr, "quillmark: %s\n", problem.English().c_str());
            return false;
        }
    }

    if (commandLine.staleAfterSeconds > 0)
        m_stores.SetStaleAfter(std::chrono::seconds(commandLine.staleAfterSeconds));
    OpenRequest request{{}, {}, commandLine.savedSettings};
    for (const QString& file : commandLine.files)
        request.drawings << QFileInfo(file).absoluteFilePath();
    for (const QString& file : commandLine.prices)
        request.prices << QFileInfo(file).absoluteFilePath();
    // A history is read from this start directory, which a running program
    // does not share.
    if (!commandLine.newInstance && history.isEmpty()) {
        // The program of this user that runs already opens them instead.
        const auto handedOver = [this, &request, &commandLine] {
            const auto problems = InstanceChannel::HandOver(request);
            if (!problems) return false;
            if (commandLine.eventsPort > 0)
                std::fprintf(stderr,
                             "quillmark: the running program keeps its own event server, so "
                             "--events-port is not used (--new-instance starts one with it)\n");
            for (const QString& problem : *problems)
                std::fprintf(stderr, "quillmark: %s\n", qPrintable(problem));
            m_exitCode = problems->isEmpty() ? 0 : 1;
            return true;
        };
        if (handedOver()) return false;
        m_channel = std::make_unique<InstanceChannel>(
            [this](const OpenRequest& later) { return OnOpenRequest(later); });
        if (InstanceChannel::ServerName().isEmpty()) {
            std::fprintf(stderr,
                         "quillmark: no folder of this user alone holds the program's socket: "
                         "later starts run as programs of their own\n");
        } else if (!m_channel->Listen()) {
            // A program started at the same moment listened first.
            if (handedOver()) return false;
            std::fprintf(stderr, "quillmark: later starts cannot reach this program at %s\n",
                         qPrintable(InstanceChannel::ServerName()));
        }
    }

    StartEventService(commandLine.eventsPort > 0 ? commandLine.eventsPort : SettingsEventsPort());
    m_alerts = std::make_unique<AlertsLink>();

    m_mainFrame = std::make_unique<MainWindow>(*this);
    connect(m_mainFrame.get(), &MainWindow::ended, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    RegisterFileType(executable);

    // A drawing that cannot be opened ends the start, after the message.
    for (const QString& file : commandLine.files) {
        if (!OpenDocumentFile(file)) return false;
    }
    for (const QString& file : request.prices) OpenPriceFile(file, request.savedSettings);
    if (commandLine.files.isEmpty() && request.prices.isEmpty()) OnFileNew();
    // The drawing made last watches the instrument that continues the history.
    if (const auto frames = m_mainFrame->DocumentFrames();
        !history.isEmpty() && !frames.isEmpty()) {
        if (PageView* view = frames.constLast()->ActiveView()) view->ContinueHistory(history);
    }

    m_mainFrame->showMaximized();
    return true;
}

// Without its server the program still runs: the events go to their files.
void Application::StartEventService(int port) {
    if (port <= 0) return;
    QString error;
    m_events = EventService::Start(static_cast<quint16>(port), m_stores,
                                   QDir::currentPath().toStdString(), &error);
    if (m_events) {
        std::fprintf(stderr, "quillmark: events on ws://127.0.0.1:%u/ (the token is in %s)\n",
                     m_events->Port(), qPrintable(EventTokenPath()));
    } else {
        std::fprintf(stderr, "quillmark: the events are not served on port %d: %s\n", port,
                     qPrintable(error));
    }
}

DocumentWindow* Application::CreateFrame(std::shared_ptr<Drawing> document) {
    auto* frame = new DocumentWindow(std::move(document), m_stores, m_tools);
    m_mainFrame->AddDocumentFrame(frame);
    if (PageView* view = frame->ActiveView()) view->OnInitialUpdate();
    return frame;
}

DocumentWindow* Application::NewUntitledFrame() {
    auto document = std::make_shared<Drawing>(
        QStringLiteral("%1%2").arg(QString::fromLatin1(kDocumentBaseName)).arg(++m_untitledCount));
    RecomputePage(*document);
    document->OnNewDocument();
    return CreateFrame(std::move(document));
}

void Application::OnFileNew() {
    NewUntitledFrame();
}

// The view's board asks for its price file at its first paint, which comes
// later: the file is given to the view before then.
void Application::OpenPriceFile(const QString& path, bool savedSettings) {
    if (PageView* view = NewUntitledFrame()->ActiveView())
        view->PresetPriceFile(path, savedSettings);
}

QStringList Application::OnOpenRequest(const OpenRequest& request) {
    QStringList problems;
    if (!m_mainFrame) return {QStringLiteral("the program is ending")};
    for (const QString& file : request.drawings) {
        // A file that is not there is the caller's to hear of; a damaged one
        // is said here too, where the drawing would have opened.
        if (!QFileInfo::exists(file))
            problems << QStringLiteral("cannot open %1: there is no such file").arg(file);
        else if (!OpenDocumentFile(file))
            problems << QStringLiteral("cannot open %1").arg(file);
    }
    for (const QString& file : request.prices) OpenPriceFile(file, request.savedSettings);
    if (request.drawings.isEmpty() && request.prices.isEmpty()) OnFileNew();
    return problems;
}

void Application::OpenNewWindow(const std::shared_ptr<Drawing>& document) {
    CreateFrame(document);
    m_mainFrame->RetitleFrames(*document);
}

void Application::OnPrintSetup() {
    if (!m_printer) m_printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_printer.get());
    if (RunModal(dialog) == QDialog::Accepted) UsePrintSetup(m_printer);
}

void Application::OnAbout() {
    AboutDialog dialog;
    RunModal(dialog);
}

bool Application::SaveAllModified() {
    if (!m_mainFrame) return true;
    std::vector<Drawing*> asked;
    for (DocumentWindow* frame : m_mainFrame->DocumentFrames()) {
        Drawing* document = frame->Document().get();
        if (std::find(asked.begin(), asked.end(), document) != asked.end()) continue;
        asked.push_back(document);
        if (!SaveModified(*document)) return false;
    }
    return true;
}

void Application::EndProgram() {
    if (m_mainFrame) m_mainFrame->End();
}

void Application::SaveAllSignals() {
    if (!m_mainFrame) return;
    for (PageView* view : m_mainFrame->findChildren<PageView*>()) view->SaveSignalFiles();
}

}  // namespace quillmark
