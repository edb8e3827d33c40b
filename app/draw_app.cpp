#include "draw_app.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <algorithm>
#include <cstdio>

#include "command_line.h"
#include "draw_doc.h"
#include "draw_print.h"
#include "draw_view.h"
#include "file_type_registration.h"
#include "main_frame.h"
#include "signalwindow/about_dialog.h"
#include "signalwindow/dialog_placement.h"
#include "signalwindow/modal.h"
#include "signalwindow/program_settings.h"
#include "split_frame.h"
#include "storage/history_files.h"

// The resources of a static library are registered by hand, outside any namespace.
static void InitResources() {
    // A linker may drop the resource initialiser of a static library when nothing refers to it;
    // the icon path in InitInstance would then find nothing.
    Q_INIT_RESOURCE(quillmark);
}

namespace quillmark {

namespace {
const char* const kDocumentBaseName = "Zel";
}  // namespace

CDrawApp::CDrawApp() {
    InitResources();
    // The program ends through its Exit or the main frame, never because
    // its windows are all hidden in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    KeepDialogsClearOfBoards();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &CDrawApp::SaveAllSignals);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_mainFrame) m_mainFrame->CloseAllDocuments();
    });
}

CDrawApp::~CDrawApp() {
    // Destroyed here and not with the members, so that deletions its windows have posted can run
    // in the next call while m_stores and m_tools still exist.
    m_mainFrame.reset();
    // Signal windows of closed views are deleted from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool CDrawApp::InitInstance(const QStringList& arguments) {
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

    QString history;
    if (!commandLine.history.isEmpty()) {
        // The chart to go on from must be whole before a window opens.
        history = QFileInfo(commandLine.history).absoluteFilePath();
        const std::string startDir = QDir::currentPath().toStdString();
        const std::string problem = HistoryProblem(startDir, history.toStdString());
        if (!problem.empty()) {
            std::fprintf(stderr, "quillmark: %s\n", problem.c_str());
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
        const auto handedOver = [this, &request] {
            const auto problems = InstanceChannel::HandOver(request);
            if (!problems) return false;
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

    m_alerts = std::make_unique<AlertsLink>();
    m_mainFrame = std::make_unique<CMainFrame>(*this);
    connect(m_mainFrame.get(), &CMainFrame::ended, qApp, &QCoreApplication::quit,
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
        if (CDrawView* view = frames.constLast()->ActiveView()) view->ContinueHistory(history);
    }

    m_mainFrame->showMaximized();
    return true;
}

// Needs m_mainFrame. The document is shared, not copied: OpenNewWindow passes one that other
// frames hold already. The frame joins the main frame before its view gets the initial update.
CSplitFrame* CDrawApp::CreateFrame(std::shared_ptr<CDrawDoc> document) {
    auto* frame = new CSplitFrame(std::move(document), m_stores, m_tools);
    m_mainFrame->AddDocumentFrame(frame);
    if (CDrawView* view = frame->ActiveView()) view->OnInitialUpdate();
    return frame;
}

CSplitFrame* CDrawApp::NewUntitledFrame() {
    // The count starts at 0 and is raised first, so the first title is Zel1. Documents made for
    // price files use up numbers too, and a number is not used again in the same run.
    auto document = std::make_shared<CDrawDoc>(
        QStringLiteral("%1%2").arg(QString::fromLatin1(kDocumentBaseName)).arg(++m_untitledCount));
    document->OnNewDocument();
    return CreateFrame(std::move(document));
}

void CDrawApp::OnFileNew() {
    NewUntitledFrame();
}

// The view's board asks for its price file at its first paint, which comes
// later: the file is given to the view before then.
void CDrawApp::OpenPriceFile(const QString& path, bool savedSettings) {
    if (CDrawView* view = NewUntitledFrame()->ActiveView())
        view->PresetPriceFile(path, savedSettings);
}

// The returned texts go back to the start that asked, which prints them and exits with 1 if there
// are any. Unlike at start-up, a drawing that fails does not stop the ones after it.
QStringList CDrawApp::OnOpenRequest(const OpenRequest& request) {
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
    // A later start without any files sends two empty lists and gets a new drawing, just as a
    // first start does.
    if (request.drawings.isEmpty() && request.prices.isEmpty()) OnFileNew();
    return problems;
}

void CDrawApp::OpenNewWindow(const std::shared_ptr<CDrawDoc>& document) {
    CreateFrame(document);
    // Comes after CreateFrame, so that the new frame is among those retitled.
    m_mainFrame->RetitleFrames(*document);
}

void CDrawApp::OnPrintSetup() {
    // Made at first use and then kept; PrintActiveDocument does the same with the same member, so
    // whichever runs first creates the printer for both.
    if (!m_printer) m_printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_printer.get());
    if (RunModal(dialog) == QDialog::Accepted) UsePrintSetup(m_printer);
}

void CDrawApp::OnAbout() {
    CAboutDlg dialog;
    RunModal(dialog);
}

bool CDrawApp::SaveAllModified() {
    if (!m_mainFrame) return true;
    std::vector<CDrawDoc*> asked;
    for (CSplitFrame* frame : m_mainFrame->DocumentFrames()) {
        CDrawDoc* document = frame->Document().get();
        // A document with several frames turns up once for each of them but is asked about once:
        // frames on A, A and B give at most two questions. The first cancel or failed save ends
        // the loop, and documents saved before it stay saved.
        if (std::find(asked.begin(), asked.end(), document) != asked.end()) continue;
        asked.push_back(document);
        if (!SaveModified(*document)) return false;
    }
    return true;
}

void CDrawApp::EndProgram() {
    if (m_mainFrame) m_mainFrame->End();
}

void CDrawApp::SaveAllSignals() {
    if (!m_mainFrame) return;
    // The search goes through all levels of children, so views nested inside split frames are
    // found as well.
    for (CDrawView* view : m_mainFrame->findChildren<CDrawView*>()) view->SaveSignalFiles();
}

}  // namespace quillmark
