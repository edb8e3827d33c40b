// What the program was asked to do on its command line: with no argument a
// new untitled document, with file names those files, with price files a
// drawing watching each, a registration switch that registers or removes the
// file type and ends, or printing a drawing without showing a window.
#pragma once

#include <QString>
#include <QStringList>

namespace quillmark {

struct CommandLineInfo {
    enum class Action {
        FileNew,
        FileOpen,
        Print,
        Register,
        Unregister,
        TestAlerts,
        Help,
        Version,
        Invalid
    };
    Action action = Action::FileNew;
    QStringList files;
    QString printer;  // for Print: empty for the default printer; "*.pdf" prints into that file
    QString text;     // for Help and Version: what to print; for Invalid: the error
    // Price files each watched in a new drawing without asking for them; with
    // savedSettings an instrument's settings file stands for the settings dialog.
    QStringList prices;
    bool savedSettings = false;
    // A program of its own even when one runs already.
    bool newInstance = false;
    // A history whose chart the drawing's instrument continues; a program of
    // its own, since the history's companions lie in this start directory.
    QString history;
    // The port of the local event server on 127.0.0.1; 0 leaves it off.
    int eventsPort = 0;
    // How long a price file may go without a new quote before its events
    // say that the feed is stale; 0: the sessions' default.
    int staleAfterSeconds = 0;
    // The Qt platform asked for with --platform or -platform; empty for none.
    QString platform;
    // The windows' language; empty for the one of the environment.
    QString language;
};

// `arguments` come after the program name. "--" ends the switches, so a file
// whose name starts with "-" can still be opened. Qt's "-platform NAME" is
// taken as "--platform NAME".
CommandLineInfo ParseCommandLine(const QStringList& arguments);

}  // namespace quillmark
