// The application object: start-up, the documents and their frames, and the
// pattern stores that every view learns into for the whole run.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "draw_print.h"
#include "engine/pattern_stores.h"
#include "recent_file_list.h"

class QPrinter;

namespace quillmark {

class CDrawDoc;
class CMainFrame;
class CSplitFrame;

class CDrawApp : public QObject {
    Q_OBJECT

public:
    CDrawApp();
    ~CDrawApp() override;

    // The start-up sequence; false when the program cannot start. `arguments`
    // are the command-line arguments after the program name.
    bool InitInstance(const QStringList& arguments);
    // The exit code when InitInstance returned false: 0 after a registration switch.
    int ExitCode() const { return m_exitCode; }

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    QStringList RecentFiles() const { return m_recentFiles.Files(); }

    bool HandlesCommand(int command) const;
    bool OnCommand(int command);

    // A new untitled document with its frame and view.
    void OnFileNew();
    // Opens a drawing, or brings its frame to the front when it is open;
    // false, after telling the user what is wrong, when it cannot.
    bool OpenDocumentFile(const QString& path);
    // Saves a document, asking for a name when it has none or when asked to;
    // false when it was not saved.
    bool SaveDocument(CDrawDoc& document, bool askForName);
    // Asks whether to save a modified document; false when the user cancels.
    bool SaveModified(CDrawDoc& document);
    void PrintActiveDocument(bool preview);
    // Hands the saved drawing to the desktop's mail client, saving it first
    // (after asking) when it is untitled or modified.
    void SendDocument(CDrawDoc& document);
    // Asks about every modified document; false when the user cancels.
    bool SaveAllModified();
    // One more frame and view of a document.
    void OpenNewWindow(const std::shared_ptr<CDrawDoc>& document);

    // Ends the program the way its Exit does: every view saves what it learned.
    void EndProgram();
    // Writes the signal files of every view, keeping the program running.
    void SaveAllSignals();

    // The pattern stores of the whole run; declared first so that they
    // outlive every view.
    CPatternStores m_stores;

private:
    CSplitFrame* CreateFrame(std::shared_ptr<CDrawDoc> document);
    CSplitFrame* FrameOf(const QString& path) const;
    void OnFileOpen();
    void OnPrintSetup();
    void OnAbout();

    RecentFileList m_recentFiles;
    // Print Setup's choices, used by Print and Preview for the rest of the run.
    std::shared_ptr<QPrinter> m_printer;
    int m_previewPages = ReadPreviewPages();
    std::unique_ptr<CMainFrame> m_mainFrame;
    int m_untitledCount = 0;
    int m_exitCode = 1;
};

}  // namespace quillmark
