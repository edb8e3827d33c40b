// The QActions of a command table, one for each command, with the keys of
// the accelerator table. Their enabled and checked states follow the active
// document window and view whenever they are brought up to date.
#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <map>
#include <span>

#include "command_entry.h"

namespace quillmark {

class CommandActions : public QObject {
    Q_OBJECT

public:
    // One action of each entry of `table`, which outlives them; `context`
    // gives where a command runs at the moment it is asked.
    CommandActions(std::span<const CommandEntry> table, std::function<CommandContext()> context,
                   QObject* parent);

    // The action of a command; none for a number outside the table.
    QAction* Action(int command) const;
    // Sets every action's enabled and checked state from the present state.
    void Update();
    // Runs a command as its menu item would, if it is enabled now; false
    // when it is not.
    bool Trigger(int command);

private:
    void Run(const CommandEntry& entry);

    std::span<const CommandEntry> m_table;
    std::function<CommandContext()> m_context;
    std::map<int, QAction*> m_actions;
};

}  // namespace quillmark
