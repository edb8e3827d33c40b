// The main window's accelerator table, in force for every frame. Entries are
// searched from the top and the first match wins, so a later entry for the
// same key is never reached.
#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <span>

namespace quillmark {

struct Accelerator {
    char character = 0;  // a typed character; 0 for a key with modifiers
    int key = 0;         // Qt::Key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool keypad = false;  // the key of the numeric pad
    int command = 0;
};

std::span<const Accelerator> AcceleratorTable();

// The command of the first entry matching the key press; 0 when none does.
int CommandForKey(const QKeyEvent& event);

// The keys that reach the command, in the order of the table; a key that an
// earlier entry takes is not among them.
QList<QKeySequence> ShortcutsFor(int command);

}  // namespace quillmark
