// What the program was asked to do on its command line: with no argument a
// new untitled document, with file names those files, or a registration
// switch that registers or removes the file type and ends.
#pragma once

#include <QStringList>

namespace quillmark {

struct CommandLineInfo {
    enum class Action { FileNew, FileOpen, Register, Unregister, Invalid };
    Action action = Action::FileNew;
    QStringList files;
    QString error;  // for Invalid
};

// `arguments` come after the program name. "--" ends the switches, so a file
// whose name starts with "-" can still be opened.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

}  // namespace quillmark
