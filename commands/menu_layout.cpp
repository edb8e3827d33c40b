/*
 * Describes the menus as plain data: each function returns a constant list of command ids, grouped
 * under popup titles or, for the context menu, flat. The lists hold neither item texts nor
 * handlers, so whoever builds a menu resolves each id. Each command of the main layout also stands
 * in the document layout, so a change meant for both has to be made twice.
 */
#include "menu_layout.h"

#include <QCoreApplication>

#include "command_ids.h"

namespace quillmark {

namespace {
// The value 0 shares the lists with command ids, so a command numbered 0 would read as a
// separator.
constexpr int kSeparator = kMenuSeparator;
}  // namespace

const MenuLayout& MainMenuLayout() {
    // Built on the first call and kept until the program exits, so callers may hold the reference.
    // QT_TRANSLATE_NOOP marks a title for extraction but leaves the literal as it is; showing it
    // translated takes a lookup in the context "Menus".
    static const MenuLayout layout{
        {QT_TRANSLATE_NOOP("Menus", "&File"),
         {cmd::FileNew, cmd::FileOpen, kSeparator, cmd::FilePrintSetup, kSeparator,
          cmd::FileMruFirst, kSeparator, cmd::AppExit}},
        {QT_TRANSLATE_NOOP("Menus", "&View"), {cmd::ViewToolbar, cmd::ViewStatusBar}},
        {QT_TRANSLATE_NOOP("Menus", "&Help"), {cmd::AppAbout}},
    };
    return layout;
}

const MenuLayout& DocumentMenuLayout() {
    static const MenuLayout layout{
        {QT_TRANSLATE_NOOP("Menus", "&File"),
         {cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs, kSeparator,
          cmd::FilePrint, cmd::FilePrintPreview, cmd::FilePrintSetup, kSeparator, cmd::FileSendMail,
          cmd::SummaryInfo, kSeparator, cmd::FileMruFirst, kSeparator, cmd::AppExit}},
        {QT_TRANSLATE_NOOP("Menus", "&Edit"),
         {cmd::EditUndo, cmd::EditRedo, kSeparator, cmd::EditCut, cmd::EditCopy, cmd::EditPaste,
          cmd::EditClear, cmd::EditSelectAll, cmd::EditProperties, kSeparator, cmd::OleInsertNew,
          cmd::OleEditLinks, cmd::OleVerbFirst}},
        {QT_TRANSLATE_NOOP("Menus", "&View"),
         {cmd::ViewGrid, cmd::PaperColor, cmd::ShowObjects, kSeparator, cmd::ViewToolbar,
          cmd::ViewStatusBar}},
        {QT_TRANSLATE_NOOP("Menus", "&Draw"),
         {cmd::DrawSelect, cmd::DrawLine, cmd::DrawRect, cmd::DrawRoundRect, cmd::DrawEllipse,
          cmd::DrawPolygon}},
        {QT_TRANSLATE_NOOP("Menus", "&Object"),
         {cmd::LineColor, cmd::FillColor, kSeparator, cmd::MoveToFront, cmd::MoveToBack,
          cmd::MoveForward, cmd::MoveBack}},
        {QT_TRANSLATE_NOOP("Menus", "&Window"),
         {cmd::WindowNew, cmd::WindowCascade, cmd::WindowTile, cmd::WindowArrange}},
        {QT_TRANSLATE_NOOP("Menus", "&Help"), {cmd::AppAbout}},
        {QT_TRANSLATE_NOOP("Menus", "               Histori                       "),
         {cmd::HistorySave, cmd::HistoryOpen, cmd::SaveSignal, cmd::LoadSignal, cmd::RemoveSignal}},
    };
    return layout;
}

const std::vector<int>& ContextMenuLayout() {
    // Four editing commands come first, so the separator sits at index 4.
    static const std::vector<int> items{cmd::EditCut,        cmd::EditCopy, cmd::EditClear,
                                        cmd::EditProperties, kSeparator,    cmd::OleVerbFirst};
    return items;
}

}  // namespace quillmark
