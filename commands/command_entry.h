// A command of the program: its menu text, what it needs to be enabled, its
// check mark and what it does, and where it is carried out.
#pragma once

#include <QString>

namespace quillmark {

class Application;
class PageView;
class MainWindow;
class DocumentWindow;

// Where a command is carried out: the active document window and its active
// view, when there are ones.
struct CommandContext {
    Application& app;
    MainWindow& mainFrame;
    DocumentWindow* frame = nullptr;
    PageView* view = nullptr;
};

enum class CommandNeeds {
    Nothing,   // always enabled
    Document,  // an active document window
    View,      // an active view
    Never,     // kept in the menus for later work, always greyed
};

struct CommandEntry {
    int id;
    const char* text;  // the menu text, blanks and accelerator hint included; empty: no item
    CommandNeeds needs;
    void (*run)(const CommandContext&) = nullptr;
    // Further conditions once `needs` is met; none: enabled.
    bool (*enabled)(const CommandContext&) = nullptr;
    // The check mark; none: the item has none.
    bool (*checked)(const CommandContext&) = nullptr;
    bool radio = false;  // one of a group of which one is checked
    // The menu text as it reads now, for an item that names what it does;
    // none: `text` always.
    QString (*textNow)(const CommandContext&) = nullptr;
};

}  // namespace quillmark
