#include "command_line.h"

namespace quillmark {

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    bool switchesEnded = false;
    for (const QString& argument : arguments) {
        if (switchesEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            info.files.append(argument);
        } else if (argument == QLatin1String("--")) {
            switchesEnded = true;
        } else if (argument == QLatin1String("--register")) {
            info.action = CommandLineInfo::Action::Register;
        } else if (argument == QLatin1String("--unregister")) {
            info.action = CommandLineInfo::Action::Unregister;
        } else {
            return {CommandLineInfo::Action::Invalid,
                    {},
                    QStringLiteral("unknown option %1 (known: --register, --unregister)")
                        .arg(argument)};
        }
    }
    if (info.action == CommandLineInfo::Action::FileNew && !info.files.isEmpty()) {
        info.action = CommandLineInfo::Action::FileOpen;
    }
    return info;
}

}  // namespace quillmark
