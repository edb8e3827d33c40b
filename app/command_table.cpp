/*
 * Connects command numbers with the code that carries them out. The functions of an entry get a
 * CommandContext at each call and reach the application, the main window, the active frame or the
 * active view through it, so the table itself keeps no state. The Needs value of an entry is the
 * promise its functions rely on: those of Document entries use c.frame and those of View entries
 * use c.view without testing for null. Callers must therefore check it before they run a command
 * or ask for its state. Small helpers build the entries that differ only in a tool or a stacking
 * move.
 */
#include "command_table.h"

#include <QCoreApplication>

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

// For commands that work on a single object: the four stacking moves and, together with a further
// test, Properties. Reads c.view unchecked, so it belongs only in entries that need a view.
bool OneChosen(Context c) {
    return c.view->m_chosenObjects.size() == 1;
}
// For Cut, Copy and Delete, which take a group as well as one object. Like OneChosen it requires a
// view.
bool AnyChosen(Context c) {
    return !c.view->m_chosenObjects.empty();
}

// The shape is a template argument rather than a parameter, so both lambdas can use it without
// capturing anything. Choosing the tool and showing its check mark thus come from one value and
// cannot drift apart.
template <int Shape>
CommandEntry Tool(int id, const char* text) {
    // The null in the third row says that a view is condition enough. The mark is worked out from
    // the view's current tool at each call, so it also follows a tool changed by other means than
    // this command.
    return {id,          text,
            Needs::View, [](Context c) { c.view->Tools().Select(Shape); },
            nullptr,     [](Context c) { return c.view->Tools().Current() == Shape; },
            true};
}

// The stack belongs to the document, not to the view or the frame. Undo in one window therefore
// takes back the last edit of the drawing even when it was made in another window of the same
// document. c.frame must not be null.
QUndoStack& Stack(Context c) {
    return c.frame->Document()->UndoStack();
}

// "&Undo Move\tCtrl+Z": the edit's name before the key.
QString EditText(const char* text, const QString& edit) {
    // Translated at each call, so the label follows the language in force at that moment.
    QString label = QCoreApplication::translate("Commands", text);
    // The name goes in just before the tab: in "&Undo\tCtrl+Z" the tab is at index 5, so "Move"
    // gives "&Undo Move\tCtrl+Z". A translation must keep the tab, or there is no place to insert
    // at. With no edit to name, the text stays plain.
    if (!edit.isEmpty()) label.insert(label.indexOf(u'\t'), u' ' + edit);
    return label;
}

// Named constants because each text is used twice, once as the entry's fixed text and once as the
// base for EditText. Both uses must give the same literal, which is also the key of the
// translation.
constexpr const char* kUndoText = QT_TRANSLATE_NOOP("Commands", "&Undo\tCtrl+Z");
constexpr const char* kRedoText = QT_TRANSLATE_NOOP("Commands", "&Redo\tCtrl+Y");

// As in Tool, the move is a template argument so that the lambda needs no capture. OneChosen keeps
// the command disabled for a group or an empty choice.
template <StackMove Move>
CommandEntry Restack(int id, const char* text) {
    return {id, text, Needs::View, [](Context c) { c.view->Restack(Move); }, OneChosen};
}

// Members are given by position, and those left out at the end are empty, meaning no further
// condition, mark or label. Texts are only marked here and must be translated under "Commands"
// when shown. Numbers must be unique, since FindCommand stops at the first match. Entries with
// Needs::Never have no function to run and must stay disabled. The label functions of Undo and
// Redo test c.frame themselves, so they can also be asked without a document and then give the
// plain text. Properties wants one chosen object and the select tool as well.
const CommandEntry kTable[] = {
    // The application's own.
    {cmd::FileNew, QT_TRANSLATE_NOOP("Commands", "&New\tCtrl+N"), Needs::Nothing,
     [](Context c) { c.app.OnFileNew(); }},
    {cmd::FileOpen, QT_TRANSLATE_NOOP("Commands", "&Open...\tCtrl+O"), Needs::Nothing,
     [](Context c) { c.app.OnFileOpen(); }},
    {cmd::FilePrintSetup, QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."), Needs::Nothing,
     [](Context c) { c.app.OnPrintSetup(); }},
    {cmd::AppAbout, QT_TRANSLATE_NOOP("Commands", "&About Zel..."), Needs::Nothing,
     [](Context c) { c.app.OnAbout(); }},
    {cmd::AppExit, QT_TRANSLATE_NOOP("Commands", "E&xit"), Needs::Nothing,
     [](Context c) {
         // The program ends only when SaveAllModified returns true; otherwise the command has no
         // further effect and the windows stay.
         if (c.app.SaveAllModified()) c.app.EndProgram();
     }},

    // The active document window's.
    {cmd::FileClose, QT_TRANSLATE_NOOP("Commands", "&Close"), Needs::Document,
     [](Context c) { c.mainFrame.CloseDocumentFrame(c.frame); }},
    {cmd::FileSave, QT_TRANSLATE_NOOP("Commands", "&Save\tCtrl+S"), Needs::Document,
     [](Context c) { c.app.SaveDocument(*c.frame->Document(), false); }},
    {cmd::FileSaveAs, QT_TRANSLATE_NOOP("Commands", "Save &As..."), Needs::Document,
     [](Context c) { c.app.SaveDocument(*c.frame->Document(), true); }},
    {cmd::FilePrint, QT_TRANSLATE_NOOP("Commands", "&Print...\tCtrl+P"), Needs::Document,
     [](Context c) { c.app.PrintActiveDocument(false); }},
    {cmd::FilePrintPreview, QT_TRANSLATE_NOOP("Commands", "Print Pre&view"), Needs::Document,
     [](Context c) { c.app.PrintActiveDocument(true); }},
    {cmd::FileSendMail, QT_TRANSLATE_NOOP("Commands", "Sen&d..."), Needs::Document,
     [](Context c) { c.app.SendDocument(*c.frame->Document()); },
     [](Context) { return MailClientAvailable(); }},
    {cmd::SummaryInfo, QT_TRANSLATE_NOOP("Commands", "Summary &Info..."), Needs::Document,
     [](Context c) { EditDrawingSummary(*c.frame->Document(), &c.mainFrame); }},
    {cmd::NextPane, "", Needs::Document, [](Context c) { c.frame->ActivateNextPane(true); }},
    {cmd::PrevPane, "", Needs::Document, [](Context c) { c.frame->ActivateNextPane(false); }},
    {cmd::WindowNew, QT_TRANSLATE_NOOP("Commands", "&New Window"), Needs::Document,
     [](Context c) { c.app.OpenNewWindow(c.frame->Document()); }},
    {cmd::WindowCascade, QT_TRANSLATE_NOOP("Commands", "&Cascade"), Needs::Document,
     [](Context c) { c.mainFrame.CascadeFrames(); }},
    {cmd::WindowTile, QT_TRANSLATE_NOOP("Commands", "&Tile"), Needs::Document,
     [](Context c) { c.mainFrame.TileFrames(); }},
    {cmd::WindowArrange, QT_TRANSLATE_NOOP("Commands", "&Arrange Icons"), Needs::Document,
     [](Context c) { c.mainFrame.ArrangeIcons(); }},

    {cmd::EditUndo, kUndoText, Needs::Document, [](Context c) { Stack(c).undo(); },
     [](Context c) { return Stack(c).canUndo(); }, nullptr, false,
     [](Context c) { return EditText(kUndoText, c.frame ? Stack(c).undoText() : QString()); }},
    {cmd::EditRedo, kRedoText, Needs::Document, [](Context c) { Stack(c).redo(); },
     [](Context c) { return Stack(c).canRedo(); }, nullptr, false,
     [](Context c) { return EditText(kRedoText, c.frame ? Stack(c).redoText() : QString()); }},
    // The active view's drawing editor.
    {cmd::CancelEdit, "", Needs::View, [](Context c) { c.view->OnCancelEdit(); }},
    {cmd::EditCut, QT_TRANSLATE_NOOP("Commands", "Cu&t\tCtrl+X"), Needs::View,
     [](Context c) { c.view->OnCut(); }, AnyChosen},
    {cmd::EditCopy, QT_TRANSLATE_NOOP("Commands", "&Copy\tCtrl+C"), Needs::View,
     [](Context c) { c.view->OnCopy(); }, AnyChosen},
    {cmd::EditPaste, QT_TRANSLATE_NOOP("Commands", "&Paste\tCtrl+V"), Needs::View,
     [](Context c) { c.view->OnPaste(); }, [](Context c) { return c.view->CanPaste(); }},
    {cmd::EditClear, QT_TRANSLATE_NOOP("Commands", "&Delete\tDel"), Needs::View,
     [](Context c) { c.view->OnDelete(); }, AnyChosen},
    {cmd::EditSelectAll, QT_TRANSLATE_NOOP("Commands", "Select &All\tCtrl+A"), Needs::View,
     [](Context c) { c.view->OnSelectAll(); },
     [](Context c) { return !c.view->Document().Objects().empty(); }},
    {cmd::EditProperties, QT_TRANSLATE_NOOP("Commands", "Proper&ties...\tAlt+Enter"), Needs::View,
     [](Context c) { c.view->OnProperties(); },
     [](Context c) { return OneChosen(c) && c.view->Tools().Current() == toolSelect; }},
    {cmd::OleInsertNew, QT_TRANSLATE_NOOP("Commands", "Insert &New Object..."), Needs::View,
     [](Context c) { c.view->OnInsertObject(); }},
    {cmd::ViewGrid, QT_TRANSLATE_NOOP("Commands", "&Grid Lines\tG"), Needs::View,
     [](Context c) { c.view->OnToggleGrid(); }, nullptr,
     [](Context c) { return c.view->m_showGrid; }},
    {cmd::PaperColor, QT_TRANSLATE_NOOP("Commands", "&Paper Color..."), Needs::View,
     [](Context c) { c.view->ChoosePaperColour(); }},
    {cmd::ShowObjects, QT_TRANSLATE_NOOP("Commands", "Show &Objects"), Needs::View,
     [](Context c) { c.view->OnToggleEmbedded(); }, nullptr, [](Context) { return showEmbedded; }},
    Tool<toolSelect>(cmd::DrawSelect, QT_TRANSLATE_NOOP("Commands", "&Select")),
    Tool<toolLine>(cmd::DrawLine, QT_TRANSLATE_NOOP("Commands", "&Line")),
    Tool<toolRect>(cmd::DrawRect, QT_TRANSLATE_NOOP("Commands", "&Rectangle")),
    Tool<toolRoundRect>(cmd::DrawRoundRect, QT_TRANSLATE_NOOP("Commands", "R&ound Rectangle")),
    Tool<toolEllipse>(cmd::DrawEllipse, QT_TRANSLATE_NOOP("Commands", "&Ellipse")),
    Tool<toolPolygon>(cmd::DrawPolygon, QT_TRANSLATE_NOOP("Commands", "&Polygon")),
    {cmd::LineColor, QT_TRANSLATE_NOOP("Commands", "&Line Color..."), Needs::View,
     [](Context c) { c.view->ApplyColour(cmd::LineColor); }},
    {cmd::FillColor, QT_TRANSLATE_NOOP("Commands", "&Fill Color..."), Needs::View,
     [](Context c) { c.view->ApplyColour(cmd::FillColor); }},
    Restack<StackMove::ToFront>(cmd::MoveToFront,
                                QT_TRANSLATE_NOOP("Commands", "Move To Front\tCtrl+Plus")),
    Restack<StackMove::ToBack>(cmd::MoveToBack,
                               QT_TRANSLATE_NOOP("Commands", "Move To Back\tCtrl+Minus")),
    Restack<StackMove::Forward>(cmd::MoveForward,
                                QT_TRANSLATE_NOOP("Commands", "Move Forward\tPlus")),
    Restack<StackMove::Back>(cmd::MoveBack, QT_TRANSLATE_NOOP("Commands", "Move Back\tMinus")),

    // The active view's chart and analysis.
    {cmd::StepRight, "", Needs::View, [](Context c) { c.view->OnStepRight(); }},
    {cmd::StepLeft, "", Needs::View, [](Context c) { c.view->OnStepLeft(); }},
    {cmd::ReplayRun, "", Needs::View, [](Context c) { c.view->OnReplayRun(); }},
    {cmd::ChartUp, "", Needs::View, [](Context c) { c.view->OnChartUp(); }},
    {cmd::ChartDown, "", Needs::View, [](Context c) { c.view->OnChartDown(); }},
    {cmd::ToggleCellSize, "", Needs::View, [](Context c) { c.view->OnToggleCellSize(); }},
    {cmd::PropertyDialog, "", Needs::View, [](Context c) { c.view->OpenPropertyDialog(); }},
    {cmd::HistorySave, QT_TRANSLATE_NOOP("Commands", "             Save                    "),
     Needs::View, [](Context c) { c.view->OnHistorySave(); }},
    {cmd::HistoryOpen, QT_TRANSLATE_NOOP("Commands", "             Open          "), Needs::View,
     [](Context c) { c.view->OnHistoryOpen(); }},
    {cmd::SaveSignal, QT_TRANSLATE_NOOP("Commands", "          Save Signal"), Needs::View,
     [](Context c) { c.view->SaveSignalFiles(); }},
    {cmd::LoadSignal, QT_TRANSLATE_NOOP("Commands", "          Load Signal"), Needs::View,
     [](Context c) { c.view->OnLoadSignal(); }},

    // Items of later work, and the two step keys the first ones shadow.
    {cmd::OleEditLinks, QT_TRANSLATE_NOOP("Commands", "Lin&ks..."), Needs::Never},
    {cmd::OleVerbFirst, QT_TRANSLATE_NOOP("Commands", "&Object"), Needs::Never},
    {cmd::ViewToolbar, QT_TRANSLATE_NOOP("Commands", "&Toolbar"), Needs::Never},
    {cmd::ViewStatusBar, QT_TRANSLATE_NOOP("Commands", "&Status Bar"), Needs::Never},
    {cmd::FileMruFirst, QT_TRANSLATE_NOOP("Commands", "Recent File"), Needs::Never},
    {cmd::RemoveSignal, QT_TRANSLATE_NOOP("Commands", "         Remove Signal"), Needs::Never},
    {cmd::UnusedRight, "", Needs::Never},
    {cmd::UnusedLeft, "", Needs::Never},
};

}  // namespace

// The span looks into the static table and copies nothing, so it and pointers to its entries stay
// valid while the program runs. The entries come in the order written above.
std::span<const CommandEntry> CommandTable() {
    return kTable;
}

// Searches from the start, which is enough for a table of this size. The caller gets a pointer
// into the table, must not delete it, and must test it for null before use.
const CommandEntry* FindCommand(int id) {
    const auto found = std::find_if(std::begin(kTable), std::end(kTable),
                                    [id](const auto& e) { return e.id == id; });
    // The iterators of a plain array are pointers, so `found` is already the address of the entry;
    // at the end of the array it must not be handed out.
    return found == std::end(kTable) ? nullptr : found;
}

}  // namespace quillmark
