// The layouts of the main window's two menus: the main menu while no
// document is open, the document menu while a document is active. The items are commands of the
// command table, which gives their texts.
#pragma once

#include <vector>

namespace quillmark {

inline constexpr int kMenuSeparator = 0;

struct MenuPopup {
    const char* title;
    std::vector<int> commands;  // kMenuSeparator: a separator
};

using MenuLayout = std::vector<MenuPopup>;

const MenuLayout& MainMenuLayout();
const MenuLayout& DocumentMenuLayout();
// The context menu of drawing objects.
const std::vector<int>& ContextMenuLayout();

}  // namespace quillmark
