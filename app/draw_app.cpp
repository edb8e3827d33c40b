#include "draw_app.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <cstdio>

#include "signalwindow/program_settings.h"
#include "command_ids.h"
#include "command_line.h"
#include "draw_doc.h"
#include "draw_view.h"
#include "file_type_registration.h"
#include "main_frame.h"
#include "signalwindow/about_dialog.h"
#include "signalwindow/modal.h"
#include "split_frame.h"

// The resources of a static library are registered by hand, outside any namespace.
static void InitResources() {
    Q_INIT_RESOURCE(quillmark);
}

namespace quillmark {

namespace {
const char* const kDocumentBaseName = "Zel";
const char* const kDocumentFilter = "Zel Files (*.drw)";
}  // namespace

CDrawApp::CDrawApp() {
    InitResources();
    // The program ends through its Exit or the main frame, never because
    // its windows are all hidden in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &CDrawApp::SaveAllSignals);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_mainFrame) m_mainFrame->CloseAllDocuments();
    });
}

CDrawApp::~CDrawApp() {
    m_mainFrame.reset();
    // Signal windows of closed views are deleted from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool CDrawApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmark/quillmark.png")));
    m_recentFiles.Load();

    const CommandLineInfo commandLine = ParseCommandLine(arguments);
    const QString executable = QCoreApplication::applicationFilePath();
    switch (commandLine.action) {
        case CommandLineInfo::Action::Invalid:
            std::fprintf(stderr, "quillmark: %s\n", qPrintable(commandLine.error));
            return false;
        case CommandLineInfo::Action::Register:
            RegisterFileType(executable);
            m_exitCode = 0;
            return false;
        case CommandLineInfo::Action::Unregister:
            UnregisterFileType();
            m_exitCode = 0;
            return false;
        default:
            break;
    }

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    connect(m_mainFrame.get(), &CMainFrame::ended, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    RegisterFileType(executable);

    bool opened = false;
    for (const QString& file : commandLine.files) opened = OpenDocumentFile(file) || opened;
    // Without a document there would be no chart view and no signals.
    if (!opened) OnFileNew();

    m_mainFrame->showMaximized();
    return true;
}

CSplitFrame* CDrawApp::CreateFrame(std::shared_ptr<CDrawDoc> document) {
    auto* frame = new CSplitFrame(std::move(document), m_stores);
    m_mainFrame->AddDocumentFrame(frame);
    if (CDrawView* view = frame->ActiveView()) view->OnInitialUpdate();
    return frame;
}

void CDrawApp::OnFileNew() {
    const QString title =
        QStringLiteral("%1%2").arg(QString::fromLatin1(kDocumentBaseName)).arg(++m_untitledCount);
    CreateFrame(std::make_shared<CDrawDoc>(title));
}

void CDrawApp::OpenNewWindow(const std::shared_ptr<CDrawDoc>& document) {
    CSplitFrame* frame = CreateFrame(document);
    frame->setWindowTitle(QStringLiteral("%1:%2").arg(document->Title()).arg(document.use_count()));
}

bool CDrawApp::OpenDocumentFile(const QString& path) {
    QMessageBox message(QMessageBox::Information, QStringLiteral("Zel"),
                        QStringLiteral("%1\n\nThis version of Quillmark cannot open drawings "
                                       "yet. It starts with a new, empty drawing instead.")
                            .arg(QFileInfo(path).absoluteFilePath()),
                        QMessageBox::Ok);
    RunModal(message);
    return false;
}

bool CDrawApp::HandlesCommand(int command) const {
    switch (command) {
        case cmd::FileNew:
        case cmd::FileOpen:
        case cmd::FilePrintSetup:
        case cmd::AppAbout:
        case cmd::AppExit:
            return true;
        default:
            return false;
    }
}

bool CDrawApp::OnCommand(int command) {
    switch (command) {
        case cmd::FileNew:
            OnFileNew();
            return true;
        case cmd::FileOpen:
            OnFileOpen();
            return true;
        case cmd::FilePrintSetup:
            OnPrintSetup();
            return true;
        case cmd::AppAbout:
            OnAbout();
            return true;
        case cmd::AppExit:
            EndProgram();
            return true;
        default:
            return false;
    }
}

void CDrawApp::OnFileOpen() {
    QFileDialog dialog(nullptr, QStringLiteral("Open"), QString(),
                       QString::fromLatin1(kDocumentFilter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenDocumentFile(dialog.selectedFiles().constFirst());
    }
}

void CDrawApp::OnPrintSetup() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    QPageSetupDialog dialog(m_printer.get());
    RunModal(dialog);
}

void CDrawApp::OnAbout() {
    CAboutDlg dialog;
    RunModal(dialog);
}

void CDrawApp::EndProgram() {
    if (m_mainFrame) m_mainFrame->close();
}

void CDrawApp::SaveAllSignals() {
    if (!m_mainFrame) return;
    for (CDrawView* view : m_mainFrame->findChildren<CDrawView*>()) view->SaveSignalFiles();
}

}  // namespace quillmark
