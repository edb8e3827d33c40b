// The layouts of the main frame's two menus: menu 2 while no document is
// open, menu 3 while a document is active. Item texts are shown as written,
// blanks included.
#pragma once

#include <vector>

namespace quillmark {

struct MenuItem {
    int command;  // 0: a separator
    const char* text;
    bool radio = false;  // one of a group of which one is checked
};

struct MenuPopup {
    const char* title;
    std::vector<MenuItem> items;
};

using MenuLayout = std::vector<MenuPopup>;

const MenuLayout& MainMenuLayout();
const MenuLayout& DocumentMenuLayout();
// Menu 103: the context menu of drawing objects.
const std::vector<MenuItem>& ContextMenuLayout();

}  // namespace quillmark
