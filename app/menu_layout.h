// The layouts of the main frame's two menus: menu 2 while no document is
// open, menu 3 while a document is active. Item texts are shown as written,
// blanks included.
#pragma once

#include <vector>

namespace quillmark {

struct MenuItem {
    int command;  // 0: a separator
    const char* text;
};

struct MenuPopup {
    const char* title;
    std::vector<MenuItem> items;
};

using MenuLayout = std::vector<MenuPopup>;

const MenuLayout& MainMenuLayout();
const MenuLayout& DocumentMenuLayout();

}  // namespace quillmark
