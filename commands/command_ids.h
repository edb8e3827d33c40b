// Command numbers of the menus and accelerators. They are the numbers the
// program has always used, so tables, tests and menus agree on them.
#pragma once

namespace quillmark::cmd {

// Application and framework commands.
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileSendMail = 57612;
inline constexpr int FileMruFirst = 57616;  // "Recent File" and the list that replaces it
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;

inline constexpr int EditClear = 57632;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditSelectAll = 57642;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int OleInsertNew = 57856;
inline constexpr int OleEditLinks = 57857;
inline constexpr int OleVerbFirst = 57872;

inline constexpr int WindowNew = 57648;
inline constexpr int WindowArrange = 57649;
inline constexpr int WindowCascade = 57650;
inline constexpr int WindowTile = 57651;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

// Drawing commands.
inline constexpr int CancelEdit = 32768;
inline constexpr int ViewGrid = 32769;
inline constexpr int DrawSelect = 32770;
inline constexpr int DrawLine = 32771;
inline constexpr int DrawRect = 32772;
inline constexpr int DrawRoundRect = 32773;
inline constexpr int DrawEllipse = 32774;
inline constexpr int LineColor = 32775;
inline constexpr int FillColor = 32776;
inline constexpr int MoveToFront = 32777;
inline constexpr int MoveToBack = 32778;
inline constexpr int MoveForward = 32779;
inline constexpr int MoveBack = 32780;
inline constexpr int PaperColor = 32781;
inline constexpr int DrawPolygon = 32782;
inline constexpr int ShowObjects = 32784;
inline constexpr int EditProperties = 32785;
inline constexpr int SummaryInfo = 32792;

// Chart and analysis commands of the view.
inline constexpr int StepRight = 32812;
inline constexpr int StepLeft = 32813;
inline constexpr int ChartUp = 32814;
inline constexpr int ChartDown = 32815;
inline constexpr int ToggleCellSize = 32816;
inline constexpr int ReplayRun = 32817;
inline constexpr int HistorySave = 32821;
inline constexpr int HistoryOpen = 32822;
inline constexpr int SaveSignal = 32823;
inline constexpr int LoadSignal = 32824;
inline constexpr int RemoveSignal = 32825;
inline constexpr int PropertyDialog = 32827;
inline constexpr int UnusedRight = 32828;  // shadowed by StepRight in the accelerators
inline constexpr int UnusedLeft = 32829;   // shadowed by StepLeft in the accelerators

}  // namespace quillmark::cmd
