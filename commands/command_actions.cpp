#include "command_actions.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <string_view>

#include "accelerator_table.h"

namespace quillmark {

namespace {

bool NeedsMet(CommandNeeds needs, const CommandContext& context) {
    switch (needs) {
        case CommandNeeds::Nothing:
            return true;
        case CommandNeeds::Document:
            return context.frame != nullptr;
        case CommandNeeds::View:
            return context.view != nullptr;
        case CommandNeeds::Never:
            break;
    }
    return false;
}

bool ShowsItsKeys(const CommandEntry& entry) {
    const std::string_view text = entry.text;
    return text.empty() || text.find('\t') != std::string_view::npos;
}

bool Enabled(const CommandEntry& entry, const CommandContext& context) {
    return NeedsMet(entry.needs, context) && (!entry.enabled || entry.enabled(context));
}

}  // namespace

CommandActions::CommandActions(std::span<const CommandEntry> table,
                               std::function<CommandContext()> context, QObject* parent)
    : QObject(parent), m_table(table), m_context(std::move(context)) {
    auto* tools = new QActionGroup(this);  // the tools show which one is current
    for (const CommandEntry& entry : m_table) {
        auto* action = new QAction(QCoreApplication::translate("Commands", entry.text), this);
        action->setData(entry.id);
        // The main window dispatches the keys in the accelerator table's
        // order, which Qt's shortcuts cannot follow (the first entry for a
        // key wins, typed characters, the keypad apart): the action keeps
        // them with its command, and Qt runs no shortcut of its own for them.
        // A menu would show the first key of an item whose text names none,
        // as the tools' letters: those items keep their keys to the table.
        if (ShowsItsKeys(entry)) action->setShortcuts(ShortcutsFor(entry.id));
        action->setShortcutContext(Qt::WidgetShortcut);
        if (entry.radio) {
            action->setCheckable(true);
            action->setActionGroup(tools);
        }
        connect(action, &QAction::triggered, this, [this, &entry] { Run(entry); });
        m_actions.emplace(entry.id, action);
    }
    Update();
}

QAction* CommandActions::Action(int command) const {
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CommandActions::Update() {
    const CommandContext context = m_context();
    for (const CommandEntry& entry : m_table) {
        QAction* action = m_actions.at(entry.id);
        action->setEnabled(Enabled(entry, context));
        if (entry.textNow) action->setText(entry.textNow(context));
        const bool checked = entry.checked && context.view && entry.checked(context);
        // An item gets its check box the first time it is checked.
        action->setCheckable(checked || action->isCheckable());
        action->setChecked(checked);
    }
}

bool CommandActions::Trigger(int command) {
    QAction* action = Action(command);
    if (!action) return false;
    Update();
    if (!action->isEnabled()) return false;
    action->trigger();
    return true;
}

// The state may have changed since the action was last brought up to date.
void CommandActions::Run(const CommandEntry& entry) {
    const CommandContext context = m_context();
    if (entry.run && Enabled(entry, context)) entry.run(context);
}

}  // namespace quillmark
