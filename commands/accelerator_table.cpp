/*
 * Turns key presses into command numbers through one ordered table and, the other way round, finds
 * the keys of a command. An entry is either a typed character, compared with the text the key
 * produced, or a key code with modifiers, which may be bound to the numeric pad. CommandForKey
 * takes the first match. ShortcutsFor makes up a press for each entry of a command and sends it
 * through CommandForKey, so both directions obey the same order.
 */
#include "accelerator_table.h"

#include <array>

#include "command_ids.h"

namespace quillmark {

namespace {

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
// Modifiers outside this set, such as the keypad flag, are masked out before chords are compared;
// Matches looks at the keypad on its own.
constexpr Qt::KeyboardModifiers kChordKeys = kCtrl | kShift | kAlt;

// Case counts in the comparison, so a letter needs an entry for each case. The modifiers given
// here are not compared.
constexpr Accelerator Typed(char character, int command) {
    return {character, 0, kNone, false, command};
}
// With keypad false the key is accepted from either part of the keyboard.
constexpr Accelerator Key(int key, Qt::KeyboardModifiers modifiers, int command) {
    return {0, key, modifiers, false, command};
}
constexpr Accelerator Pad(int key, Qt::KeyboardModifiers modifiers, int command) {
    return {0, key, modifiers, true, command};
}

const std::array kTable{
    Key(Qt::Key_Escape, kNone, cmd::CancelEdit),
    Key(Qt::Key_F12, kNone, cmd::PropertyDialog),
    Key(Qt::Key_Down, kNone, cmd::ChartDown),
    Typed('E', cmd::DrawEllipse),
    Typed('e', cmd::DrawEllipse),
    Typed('L', cmd::DrawLine),
    Typed('l', cmd::DrawLine),
    Typed('R', cmd::DrawRect),
    Typed('r', cmd::DrawRect),
    Typed('N', cmd::DrawRoundRect),
    Typed('n', cmd::DrawRoundRect),
    Typed('S', cmd::DrawSelect),
    Typed('s', cmd::DrawSelect),
    Key(Qt::Key_Delete, kNone, cmd::EditClear),
    Key(Qt::Key_C, kCtrl, cmd::EditCopy),
    Key(Qt::Key_Insert, kCtrl, cmd::EditCopy),
    Key(Qt::Key_Delete, kShift, cmd::EditCut),
    Key(Qt::Key_X, kCtrl, cmd::EditCut),
    Key(Qt::Key_V, kCtrl, cmd::EditPaste),
    Key(Qt::Key_Insert, kShift, cmd::EditPaste),
    Key(Qt::Key_Return, kAlt, cmd::EditProperties),
    Key(Qt::Key_A, kCtrl, cmd::EditSelectAll),
    Key(Qt::Key_Backspace, kAlt, cmd::EditUndo),
    Key(Qt::Key_Z, kCtrl, cmd::EditUndo),
    Key(Qt::Key_Y, kCtrl, cmd::EditRedo),
    Key(Qt::Key_Z, kCtrl | kShift, cmd::EditRedo),
    Key(Qt::Key_N, kCtrl, cmd::FileNew),
    Key(Qt::Key_O, kCtrl, cmd::FileOpen),
    Key(Qt::Key_P, kCtrl, cmd::FilePrint),
    Key(Qt::Key_S, kCtrl, cmd::FileSave),
    Key(Qt::Key_Left, kNone, cmd::StepLeft),
    Key(Qt::Key_M, kCtrl, cmd::ToggleCellSize),
    Key(Qt::Key_F6, kNone, cmd::NextPane),
    Typed('-', cmd::MoveBack),
    Pad(Qt::Key_Minus, kNone, cmd::MoveBack),
    Typed('=', cmd::MoveForward),
    Pad(Qt::Key_Plus, kNone, cmd::MoveForward),
    Typed('_', cmd::MoveToBack),
    Pad(Qt::Key_Minus, kCtrl, cmd::MoveToBack),
    Typed('+', cmd::MoveToFront),
    Pad(Qt::Key_Plus, kCtrl, cmd::MoveToFront),
    Key(Qt::Key_F6, kShift, cmd::PrevPane),
    Key(Qt::Key_Right, kNone, cmd::StepRight),
    Key(Qt::Key_F1, kNone, cmd::ReplayRun),
    Key(Qt::Key_Up, kNone, cmd::ChartUp),
    Typed('G', cmd::ViewGrid),
    Typed('g', cmd::ViewGrid),
    Key(Qt::Key_Right, kNone, cmd::UnusedRight),
    Key(Qt::Key_Left, kNone, cmd::UnusedLeft),
};

bool Matches(const Accelerator& entry, const QKeyEvent& event) {
    const Qt::KeyboardModifiers chord = event.modifiers() & kChordKeys;
    if (entry.character != 0) {
        // A typed character: the text the key produced, with no Ctrl or Alt.
        return !(chord & (kCtrl | kAlt)) && event.text().size() == 1 &&
               event.text().at(0) == QLatin1Char(entry.character);
    }
    // Both Enter keys are the same key here, as are the keypad's arrows.
    const int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Ctrl with the keypad's minus gives MoveToBack, while Ctrl with the main minus lacks the
    // keypad flag and matches no entry.
    return key == entry.key && chord == entry.modifiers && (!entry.keypad || keypad);
}

}  // namespace

std::span<const Accelerator> AcceleratorTable() {
    return kTable;
}

// 0 can stand for no match because no entry has that command.
int CommandForKey(const QKeyEvent& event) {
    for (const Accelerator& entry : kTable) {
        if (Matches(entry, event)) return entry.command;
    }
    return 0;
}

QList<QKeySequence> ShortcutsFor(int command) {
    QList<QKeySequence> keys;
    for (const Accelerator& entry : kTable) {
        if (entry.command != command) continue;
        const Qt::KeyboardModifiers modifiers =
            entry.modifiers | (entry.keypad ? Qt::KeypadModifier : Qt::NoModifier);
        const QString text = entry.character ? QString(QLatin1Char(entry.character)) : QString();
        // A typed entry is tried with text and no key code, the others with a code and no text, so
        // neither kind can match the other.
        const QKeyEvent press(QEvent::KeyPress, entry.character ? 0 : entry.key, modifiers, text);
        // Commands are compared, not entries, so a key stays when another entry of the same
        // command takes it. For UnusedRight the press finds StepRight, and the list stays empty.
        if (CommandForKey(press) != command) continue;  // an earlier entry takes the key
        const QKeySequence key = entry.character
                                     ? QKeySequence(text)
                                     : QKeySequence(QKeyCombination(modifiers, Qt::Key(entry.key)));
        // QKeySequence reads "E" and "e" as the same key, so DrawEllipse gets one key. MoveBack
        // keeps two, as the keypad modifier sets the pad's minus apart.
        if (!keys.contains(key)) keys.append(key);
    }
    return keys;
}

}  // namespace quillmark
