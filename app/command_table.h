// The program's commands in one table: each command's menu text, what it
// needs to be enabled, its check mark and what it does. The main window makes
// one QAction of each entry; the menus and the accelerators use those actions.
#pragma once

#include <span>

#include "commands/command_entry.h"

namespace quillmark {

std::span<const CommandEntry> CommandTable();
// The entry of a command; none for an unknown number.
const CommandEntry* FindCommand(int id);

}  // namespace quillmark
