#include "command_table.h"

#include <algorithm>

#include "application.h"
#include "commands/command_ids.h"
#include "document_window.h"
#include "drawing/drawing.h"
#include "drawing/picture_object.h"
#include "drawing_summary_command.h"
#include "main_window.h"
#include "view/drawing_tool.h"
#include "view/page_view.h"

namespace quillmark {

namespace {

using Context = const CommandContext&;
using Needs = CommandNeeds;

bool OneChosen(Context c) {
    return c.view->m_chosenObjects.size() == 1;
}
bool AnyChosen(Context c) {
    return !c.view->m_chosenObjects.empty();
}

template <int Shape>
CommandEntry Tool(int id, const char* text) {
    return {id,          text,
            Needs::View, [](Context c) { c.view->Tools().Select(Shape); },
            nullptr,     [](Context c) { return c.view->Tools().Current() == Shape; },
            true};
}

QUndoStack& Stack(Context c) {
    return c.frame->Document()->UndoStack();
}

// "&Undo Move\tCtrl+Z": the edit's name before the key.
QString EditText(const char* text, const QString& edit) {
    QString label = QString::fromUtf8(text);
    if (!edit.isEmpty()) label.insert(label.indexOf(u'\t'), u' ' + edit);
    return label;
}

constexpr const char* kUndoText = "&Undo\tCtrl+Z";
constexpr const char* kRedoText = "&Redo\tCtrl+Y";

template <StackMove Move>
CommandEntry Restack(int id, const char* text) {
    return {id, text, Needs::View, [](Context c) { c.view->Restack(Move); }, OneChosen};
}

const CommandEntry kTable[] = {
    // The application's own.
    {cmd::FileNew, "&New\tCtrl+N", Needs::Nothing, [](Context c) { c.app.OnFileNew(); }},
    {cmd::FileOpen, "&Open...\tCtrl+O", Needs::Nothing, [](Context c) { c.app.OnFileOpen(); }},
    {cmd::FilePrintSetup, "P&rint Setup...", Needs::Nothing,
     [](Context c) { c.app.OnPrintSetup(); }},
    {cmd::AppAbout, "&About Zel...", Needs::Nothing, [](Context c) { c.app.OnAbout(); }},
    {cmd::AppExit, "E&xit", Needs::Nothing,
     [](Context c) {
         if (c.app.SaveAllModified()) c.app.EndProgram();
     }},

    // The active document window's.
    {cmd::FileClose, "&Close", Needs::Document,
     [](Context c) { c.mainFrame.CloseDocumentFrame(c.frame); }},
    {cmd::FileSave, "&Save\tCtrl+S", Needs::Document,
     [](Context c) { c.app.SaveDocument(*c.frame->Document(), false); }},
    {cmd::FileSaveAs, "Save &As...", Needs::Document,
     [](Context c) { c.app.SaveDocument(*c.frame->Document(), true); }},
    {cmd::FilePrint, "&Print...\tCtrl+P", Needs::Document,
     [](Context c) { c.app.PrintActiveDocument(false); }},
    {cmd::FilePrintPreview, "Print Pre&view", Needs::Document,
     [](Context c) { c.app.PrintActiveDocument(true); }},
    {cmd::FileSendMail, "Sen&d...", Needs::Document,
     [](Context c) { c.app.SendDocument(*c.frame->Document()); },
     [](Context) { return MailClientAvailable(); }},
    {cmd::SummaryInfo, "Summary &Info...", Needs::Document,
     [](Context c) { EditDrawingSummary(*c.frame->Document(), &c.mainFrame); }},
    {cmd::NextPane, "", Needs::Document, [](Context c) { c.frame->ActivateNextPane(true); }},
    {cmd::PrevPane, "", Needs::Document, [](Context c) { c.frame->ActivateNextPane(false); }},
    {cmd::WindowNew, "&New Window", Needs::Document,
     [](Context c) { c.app.OpenNewWindow(c.frame->Document()); }},
    {cmd::WindowCascade, "&Cascade", Needs::Document,
     [](Context c) { c.mainFrame.CascadeFrames(); }},
    {cmd::WindowTile, "&Tile", Needs::Document, [](Context c) { c.mainFrame.TileFrames(); }},
    {cmd::WindowArrange, "&Arrange Icons", Needs::Document,
     [](Context c) { c.mainFrame.ArrangeIcons(); }},

    {cmd::EditUndo, kUndoText, Needs::Document, [](Context c) { Stack(c).undo(); },
     [](Context c) { return Stack(c).canUndo(); }, nullptr, false,
     [](Context c) { return EditText(kUndoText, c.frame ? Stack(c).undoText() : QString()); }},
    {cmd::EditRedo, kRedoText, Needs::Document, [](Context c) { Stack(c).redo(); },
     [](Context c) { return Stack(c).canRedo(); }, nullptr, false,
     [](Context c) { return EditText(kRedoText, c.frame ? Stack(c).redoText() : QString()); }},
    // The active view's drawing editor.
    {cmd::CancelEdit, "", Needs::View, [](Context c) { c.view->OnCancelEdit(); }},
    {cmd::EditCut, "Cu&t\tCtrl+X", Needs::View, [](Context c) { c.view->OnCut(); }, AnyChosen},
    {cmd::EditCopy, "&Copy\tCtrl+C", Needs::View, [](Context c) { c.view->OnCopy(); }, AnyChosen},
    {cmd::EditPaste, "&Paste\tCtrl+V", Needs::View, [](Context c) { c.view->OnPaste(); },
     [](Context c) { return c.view->CanPaste(); }},
    {cmd::EditClear, "&Delete\tDel", Needs::View, [](Context c) { c.view->OnDelete(); }, AnyChosen},
    {cmd::EditSelectAll, "Select &All\tCtrl+A", Needs::View,
     [](Context c) { c.view->OnSelectAll(); },
     [](Context c) { return !c.view->Document().Objects().empty(); }},
    {cmd::EditProperties, "Proper&ties...\tAlt+Enter", Needs::View,
     [](Context c) { c.view->OnProperties(); },
     [](Context c) { return OneChosen(c) && c.view->Tools().Current() == toolSelect; }},
    {cmd::OleInsertNew, "Insert &New Object...", Needs::View,
     [](Context c) { c.view->OnInsertObject(); }},
    {cmd::ViewGrid, "&Grid Lines\tG", Needs::View, [](Context c) { c.view->OnToggleGrid(); },
     nullptr, [](Context c) { return c.view->m_showGrid; }},
    {cmd::PaperColor, "&Paper Color...", Needs::View,
     [](Context c) { c.view->ChoosePaperColour(); }},
    {cmd::ShowObjects, "Show &Objects", Needs::View, [](Context c) { c.view->OnToggleEmbedded(); },
     nullptr, [](Context) { return showEmbedded; }},
    Tool<toolSelect>(cmd::DrawSelect, "&Select"),
    Tool<toolLine>(cmd::DrawLine, "&Line"),
    Tool<toolRect>(cmd::DrawRect, "&Rectangle"),
    Tool<toolRoundRect>(cmd::DrawRoundRect, "R&ound Rectangle"),
    Tool<toolEllipse>(cmd::DrawEllipse, "&Ellipse"),
    Tool<toolPolygon>(cmd::DrawPolygon, "&Polygon"),
    {cmd::LineColor, "&Line Color...", Needs::View,
     [](Context c) { c.view->ApplyColour(cmd::LineColor); }},
    {cmd::FillColor, "&Fill Color...", Needs::View,
     [](Context c) { c.view->ApplyColour(cmd::FillColor); }},
    Restack<StackMove::ToFront>(cmd::MoveToFront, "Move To Front\tCtrl+Plus"),
    Restack<StackMove::ToBack>(cmd::MoveToBack, "Move To Back\tCtrl+Minus"),
    Restack<StackMove::Forward>(cmd::MoveForward, "Move Forward\tPlus"),
    Restack<StackMove::Back>(cmd::MoveBack, "Move Back\tMinus"),

    // The active view's chart and analysis.
    {cmd::StepRight, "", Needs::View, [](Context c) { c.view->OnStepRight(); }},
    {cmd::StepLeft, "", Needs::View, [](Context c) { c.view->OnStepLeft(); }},
    {cmd::ReplayRun, "", Needs::View, [](Context c) { c.view->OnReplayRun(); }},
    {cmd::ChartUp, "", Needs::View, [](Context c) { c.view->OnChartUp(); }},
    {cmd::ChartDown, "", Needs::View, [](Context c) { c.view->OnChartDown(); }},
    {cmd::ToggleCellSize, "", Needs::View, [](Context c) { c.view->OnToggleCellSize(); }},
    {cmd::PropertyDialog, "", Needs::View, [](Context c) { c.view->OpenPropertyDialog(); }},
    {cmd::HistorySave, "             Save                    ", Needs::View,
     [](Context c) { c.view->OnHistorySave(); }},
    {cmd::HistoryOpen, "             Open          ", Needs::View,
     [](Context c) { c.view->OnHistoryOpen(); }},
    {cmd::SaveSignal, "          Save Signal", Needs::View,
     [](Context c) { c.view->SaveSignalFiles(); }},
    {cmd::LoadSignal, "          Load Signal", Needs::View,
     [](Context c) { c.view->OnLoadSignal(); }},

    // Items of later work, and the two step keys the first ones shadow.
    {cmd::OleEditLinks, "Lin&ks...", Needs::Never},
    {cmd::OleVerbFirst, "&Object", Needs::Never},
    {cmd::ViewToolbar, "&Toolbar", Needs::Never},
    {cmd::ViewStatusBar, "&Status Bar", Needs::Never},
    {cmd::FileMruFirst, "Recent File", Needs::Never},
    {cmd::RemoveSignal, "         Remove Signal", Needs::Never},
    {cmd::UnusedRight, "", Needs::Never},
    {cmd::UnusedLeft, "", Needs::Never},
};

}  // namespace

std::span<const CommandEntry> CommandTable() {
    return kTable;
}

const CommandEntry* FindCommand(int id) {
    const auto found = std::find_if(std::begin(kTable), std::end(kTable),
                                    [id](const auto& e) { return e.id == id; });
    return found == std::end(kTable) ? nullptr : found;
}

}  // namespace quillmark
