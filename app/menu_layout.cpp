/*
 * Builds the menus as constant tables: which command stands where, under which text, and where the
 * separators fall. Items used by both the main and the document menus are constants at the top, so
 * an edit there reaches both. Each function fills its table on the first call and hands out the
 * same object ever after, so a reference to it stays good until the program's statics are
 * destroyed. No action is created or run here; an item is tied to its command only by the number.
 */
#include "menu_layout.h"

#include "command_ids.h"

namespace quillmark {

namespace {

// Command 0 is what marks a separator, so no real command may use that number.
constexpr MenuItem kSeparator{0, ""};
// In Qt menu texts "&" marks the letter to press and a tab sets off the key name: this one reads
// "New" with "Ctrl+N" at the right. The key name is only text; the table binds no key.
constexpr MenuItem kNew{cmd::FileNew, "&New\tCtrl+N"};
constexpr MenuItem kOpen{cmd::FileOpen, "&Open...\tCtrl+O"};
constexpr MenuItem kPrintSetup{cmd::FilePrintSetup, "P&rint Setup..."};
// One fixed item marks the place of the recently used files, because a table filled once cannot
// follow a list that changes while the program runs.
constexpr MenuItem kRecentFile{cmd::FileMruFirst, "Recent File"};
constexpr MenuItem kExit{cmd::AppExit, "E&xit"};
constexpr MenuItem kToolbar{cmd::ViewToolbar, "&Toolbar"};
constexpr MenuItem kStatusBar{cmd::ViewStatusBar, "&Status Bar"};
constexpr MenuItem kAbout{cmd::AppAbout, "&About Zel..."};

}  // namespace

const MenuLayout& MainMenuLayout() {
    static const MenuLayout layout{
        {"&File",
         {kNew, kOpen, kSeparator, kPrintSetup, kSeparator, kRecentFile, kSeparator, kExit}},
        {"&View", {kToolbar, kStatusBar}},
        {"&Help", {kAbout}},
    };
    return layout;
}

// The order written is the order of the table, popups and items alike. Only the six Draw items set
// the third field, radio, as in {cmd::DrawLine, "&Line", true}; an item added to that group needs
// it too, since it is false when left out.
const MenuLayout& DocumentMenuLayout() {
    static const MenuLayout layout{
        {"&File",
         {kNew,
          kOpen,
          {cmd::FileClose, "&Close"},
          {cmd::FileSave, "&Save\tCtrl+S"},
          {cmd::FileSaveAs, "Save &As..."},
          kSeparator,
          {cmd::FilePrint, "&Print...\tCtrl+P"},
          {cmd::FilePrintPreview, "Print Pre&view"},
          kPrintSetup,
          kSeparator,
          {cmd::FileSendMail, "Sen&d..."},
          {cmd::SummaryInfo, "Summary &Info..."},
          kSeparator,
          kRecentFile,
          kSeparator,
          kExit}},
        {"&Edit",
         {{cmd::EditUndo, "&Undo\tCtrl+Z"},
          kSeparator,
          {cmd::EditCut, "Cu&t\tCtrl+X"},
          {cmd::EditCopy, "&Copy\tCtrl+C"},
          {cmd::EditPaste, "&Paste\tCtrl+V"},
          {cmd::EditClear, "&Delete\tDel"},
          {cmd::EditSelectAll, "Select &All\tCtrl+A"},
          {cmd::EditProperties, "Proper&ties...\tAlt+Enter"},
          kSeparator,
          {cmd::OleInsertNew, "Insert &New Object..."},
          {cmd::OleEditLinks, "Lin&ks..."},
          {cmd::OleVerbFirst, "&Object"}}},
        {"&View",
         {{cmd::ViewGrid, "&Grid Lines\tG"},
          {cmd::PaperColor, "&Paper Color..."},
          {cmd::ShowObjects, "Show &Objects"},
          kSeparator,
          kToolbar,
          kStatusBar}},
        {"&Draw",
         {{cmd::DrawSelect, "&Select", true},
          {cmd::DrawLine, "&Line", true},
          {cmd::DrawRect, "&Rectangle", true},
          {cmd::DrawRoundRect, "R&ound Rectangle", true},
          {cmd::DrawEllipse, "&Ellipse", true},
          {cmd::DrawPolygon, "&Polygon", true}}},
        {"&Object",
         {{cmd::LineColor, "&Line Color..."},
          {cmd::FillColor, "&Fill Color..."},
          kSeparator,
          {cmd::MoveToFront, "Move To Front\tCtrl+Plus"},
          {cmd::MoveToBack, "Move To Back\tCtrl+Minus"},
          {cmd::MoveForward, "Move Forward\tPlus"},
          {cmd::MoveBack, "Move Back\tMinus"}}},
        {"&Window",
         {{cmd::WindowNew, "&New Window"},
          {cmd::WindowCascade, "&Cascade"},
          {cmd::WindowTile, "&Tile"},
          {cmd::WindowArrange, "&Arrange Icons"}}},
        {"&Help", {kAbout}},
        {"               Histori                       ",
         {{cmd::HistorySave, "             Save                    "},
          {cmd::HistoryOpen, "             Open          "},
          {cmd::SaveSignal, "          Save Signal"},
          {cmd::LoadSignal, "          Load Signal"},
          {cmd::RemoveSignal, "         Remove Signal"}}},
    };
    return layout;
}

// A flat list, as a context menu has no popup title. The texts repeat those of the Edit popup
// instead of sharing constants, so a changed wording or key must be entered in both places.
const std::vector<MenuItem>& ContextMenuLayout() {
    static const std::vector<MenuItem> items{{cmd::EditCut, "Cu&t\tCtrl+X"},
                                             {cmd::EditCopy, "&Copy\tCtrl+C"},
                                             {cmd::EditClear, "&Delete\tDel"},
                                             {cmd::EditProperties, "Proper&ties...\tAlt+Enter"},
                                             kSeparator,
                                             {cmd::OleVerbFirst, "&Object"}};
    return items;
}

}  // namespace quillmark
