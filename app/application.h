// The application object: start-up, the documents and their frames, and the
// signal-file sets that the views' sessions learn into.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "alerts_link.h"
#include "draw_print.h"
#include "event_service.h"
#include "instance_channel.h"
#include "recent_file_list.h"
#include "session/store_registry.h"
#include "view/drawing_tool.h"

class QPrinter;

namespace quillmark {

class Drawing;
class MainWindow;
class DocumentWindow;

class Application : public QObject {
    Q_OBJECT

public:
    Application();
    ~Application() override;

    // The start-up sequence; false when the program cannot start. `arguments`
    // are the command-line arguments after the program name.
    bool InitInstance(const QStringList& arguments);
    // The exit code when InitInstance returned false: 0 after a registration switch.
    int ExitCode() const { return m_exitCode; }

    MainWindow* MainFrame() const { return m_mainFrame.get(); }
    QStringList RecentFiles() const { return m_recentFiles.Files(); }

    // A new untitled document with its frame and view.
    void OnFileNew();
    // File -> Open, Print Setup and Help -> About.
    void OnFileOpen();
    void OnPrintSetup();
    void OnAbout();
    // A new untitled document whose view watches the price file, without
    // asking for it; with `savedSettings` a saved settings file stands for
    // the settings dialog.
    void OpenPriceFile(const QString& path, bool savedSettings);
    // What a later start of the program asks it to open; the problems met.
    QStringList OnOpenRequest(const OpenRequest& request);
    // Opens a drawing, or brings its frame to the front when it is open;
    // false, after telling the user what is wrong, when it cannot.
    bool OpenDocumentFile(const QString& path);
    // Saves a document, asking for a name when it has none or when asked to;
    // false when it was not saved.
    bool SaveDocument(Drawing& document, bool askForName);
    // Asks whether to save a modified document; false when the user cancels.
    bool SaveModified(Drawing& document);
    void PrintActiveDocument(bool preview);
    // Hands the saved drawing to the desktop's mail client, saving it first
    // (after asking) when it is untitled or modified.
    void SendDocument(Drawing& document);
    // Asks about every modified document; false when the user cancels.
    bool SaveAllModified();
    // One more frame and view of a document.
    void OpenNewWindow(const std::shared_ptr<Drawing>& document);

    // Ends the program the way its Exit does: every view saves what it learned.
    void EndProgram();
    // Writes the signal files of every view, keeping the program running.
    void SaveAllSignals();

    // The pattern stores of each signal-file set in use; declared first so
    // that the registry outlives every view.
    StoreRegistry m_stores;
    // The current drawing tool, one for every view.
    ToolState m_tools;

private:
    DocumentWindow* CreateFrame(std::shared_ptr<Drawing> document);
    DocumentWindow* NewUntitledFrame();
    void StartEventService(int port);
    DocumentWindow* FrameOf(const QString& path) const;

    RecentFileList m_recentFiles;
    // Print Setup's choices, used by Print and Preview for the rest of the run.
    std::shared_ptr<QPrinter> m_printer;
    int m_previewPages = ReadPreviewPages();
    // Before the frames, so that it outlives every view's session.
    std::unique_ptr<AlertsLink> m_alerts;
    std::unique_ptr<MainWindow> m_mainFrame;
    std::unique_ptr<InstanceChannel> m_channel;
    // The local server of the events; after the registry, so that it goes first.
    std::unique_ptr<EventService> m_events;
    int m_untitledCount = 0;
    int m_exitCode = 1;
};

}  // namespace quillmark
