/*
 * Turns the argument list into one CommandLineInfo and does nothing else: help, version and errors
 * come back as an action with a text, for the caller to show. The arguments are first adjusted for
 * Qt's own spelling of the platform switch, then parsed, then checked in a fixed order. Values
 * that can be judged alone are mostly checked first, then help and version are answered, then
 * combinations of switches are refused, and last the action is chosen. The first failed check
 * returns, so moving one changes which message a user sees.
 */
#include "command_line.h"

#include <QCommandLineParser>

namespace quillmark {

namespace {

using Action = CommandLineInfo::Action;

// An action that opens nothing, with its text.
CommandLineInfo Telling(Action action, const QString& text) {
    // Starts from a fresh record, so files, prices and settings already read are not carried into
    // a result that only tells something.
    CommandLineInfo info;
    info.action = action;
    info.text = text;
    return info;
}

// An error text is passed without a full stop, since the hint is added to it: "--lang needs a CODE
// (see --help)".
CommandLineInfo Invalid(const QString& error) {
    return Telling(Action::Invalid, error + QStringLiteral(" (see --help)"));
}

// Qt spells its switches with one dash, which the parser would take for
// letters run together.
QStringList WithQtPlatformSwitch(QStringList arguments) {
    // Works on the function's own copy, so the caller's list is unchanged.
    for (QString& argument : arguments) {
        // What follows "--" is a file name, even when it reads "-platform".
        if (argument == QStringLiteral("--")) break;
        // Both forms gain one dash: "-platform xcb" becomes "--platform xcb", with the name left
        // as the next argument, and "-platform=xcb" becomes "--platform=xcb".
        if (argument == QStringLiteral("-platform") ||
            argument.startsWith(QStringLiteral("-platform=")))
            argument.prepend('-');
    }
    return arguments;
}

}  // namespace

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Trading signals learned from a live price, on a point-and-figure chart."));
    // Help and version are ordinary options here, because parse() acts on neither; the code below
    // answers them.
    const QCommandLineOption help(QStringList{"h", "help"}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringList{"v", "version"},
                                     QStringLiteral("Show the program's version."));
    const QCommandLineOption print(QStringLiteral("print"),
                                   QStringLiteral("Print FILE on the default printer and end."));
    const QCommandLineOption printTo(
        QStringLiteral("print-to"),
        QStringLiteral("Print FILE on PRINTER and end; a PRINTER ending in .pdf is a PDF file."),
        QStringLiteral("PRINTER"));
    const QCommandLineOption registration(QStringLiteral("register"),
                                          QStringLiteral("Register the .drw file type and end."));
    const QCommandLineOption unregistration(QStringLiteral("unregister"),
                                            QStringLiteral("Remove the .drw file type and end."));
    const QCommandLineOption price(
        QStringLiteral("price"),
        QStringLiteral("Watch the instrument of the price FILE.dat in a new drawing, without "
                       "asking for the price file; may be given more than once."),
        QStringLiteral("FILE.dat"));
    const QCommandLineOption savedSettings(
        QStringLiteral("saved-settings"),
        QStringLiteral("With --price: start an instrument that has a settings file with it, "
                       "without the settings dialog."));
    const QCommandLineOption newInstance(
        QStringLiteral("new-instance"),
        QStringLiteral("Start a program of its own, even when one runs already."));
    const QCommandLineOption history(
        QStringLiteral("history"),
        QStringLiteral("Continue the chart of the history FILE.his (its companions "
                       "COLHistori1.col and CENHistori1.cen in the current folder), opened "
                       "once the settings are confirmed; the board shows its newest "
                       "signals and counts the rest. Starts a program of its own."),
        QStringLiteral("FILE.his"));
    const QCommandLineOption eventsPort(
        QStringLiteral("events-port"),
        QStringLiteral("Serve the signals as events on ws://127.0.0.1:PORT/ to clients that "
                       "show the token of ~/.config/quillmark/events-token."),
        QStringLiteral("PORT"));
    const QCommandLineOption staleAfter(
        QStringLiteral("stale-after"),
        QStringLiteral("Tell the feed of a price file as stale in its events after SECONDS "
                       "without a new quote (default 60)."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption testAlerts(
        QStringLiteral("test-alerts"),
        QStringLiteral("Send a test alert through every enabled channel of "
                       "~/.config/quillmark/alerts.ini, print each channel's result and end: "
                       "0 when all delivered, 1 otherwise."));
    const QCommandLineOption platform(
        QStringLiteral("platform"),
        QStringLiteral("Run the windows on the Qt platform NAME (xcb, wayland); on a Wayland "
                       "desktop they run through XWayland (xcb) unless this or QT_QPA_PLATFORM "
                       "says otherwise."),
        QStringLiteral("NAME"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Show the windows in the language CODE (such as ru or en) instead of the "
                       "one of LANG, LC_MESSAGES and LC_ALL."),
        QStringLiteral("CODE"));
    // An option left out of this list would be refused by parse() as unknown.
    parser.addOptions({help, version, print, printTo, registration, unregistration, price,
                       savedSettings, newInstance, history, eventsPort, staleAfter, testAlerts,
                       platform, language});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Drawings (.drw) to open."),
                                 QStringLiteral("[FILE...]"));

    QStringList withProgram = WithQtPlatformSwitch(arguments);
    // The parser takes the first entry for the program's name and skips it. The arguments come
    // without that name, so the first real one would be lost.
    withProgram.prepend(QStringLiteral("quillmark"));
    // parse() reports an unknown option or a missing value through its result, whereas process()
    // would show the message and end the program itself.
    if (!parser.parse(withProgram)) return Invalid(parser.errorText());

    CommandLineInfo info;
    info.files = parser.positionalArguments();
    // values() keeps every occurrence in order, while value() gives the last one: "--lang ru
    // --lang en" yields "en".
    info.prices = parser.values(price);
    info.savedSettings = parser.isSet(savedSettings);
    info.newInstance = parser.isSet(newInstance);
    info.history = parser.value(history);
    info.platform = parser.value(platform);
    // "--platform=" passes the parser with an empty value. In the record an empty name means that
    // none was asked for, so it is refused here instead of being silently ignored.
    if (parser.isSet(platform) && info.platform.isEmpty())
        return Invalid(QStringLiteral("--platform needs a NAME"));
    info.language = parser.value(language);
    if (parser.isSet(language) && info.language.isEmpty())
        return Invalid(QStringLiteral("--lang needs a CODE"));
    if (parser.isSet(staleAfter)) {
        bool number = false;
        info.staleAfterSeconds = parser.value(staleAfter).toInt(&number);
        // toInt() clears `number` for text such as "abc" and for a value too large for an int.
        // Zero is refused because in the record it stands for the default. The upper limit is one
        // day, 24 * 3600 seconds.
        if (!number || info.staleAfterSeconds < 1 || info.staleAfterSeconds > 86'400)
            return Invalid(
                QStringLiteral("--stale-after needs a number of seconds from 1 to 86400"));
    }
    // Stands before the checks of combinations, so "--help --print --register" shows the help. A
    // bad value for --platform, --lang or --stale-after is still reported first.
    if (parser.isSet(help)) {
        // Parsed before the application exists, so the program names itself.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("quillmark"));
        return Telling(Action::Help, text);
    }
    if (parser.isSet(version)) {
        // The version macro must be a string literal, as it is joined to its neighbours at compile
        // time.
        return Telling(Action::Version, QStringLiteral("quillmark " QUILLMARK_VERSION "\n"));
    }
    // Each isSet() counts as 0 or 1, so "--print --register" gives 2 and is refused, while
    // "--print" written twice still counts once. The checks below use the same number to know
    // whether one of these switches is present.
    const int switches = parser.isSet(print) + parser.isSet(printTo) + parser.isSet(registration) +
                         parser.isSet(unregistration) + parser.isSet(testAlerts);
    if (switches > 1) return Invalid(QStringLiteral("choose one of the switches"));
    if (switches > 0 && !info.prices.isEmpty())
        return Invalid(QStringLiteral("--price does not go with that switch"));
    if (switches > 0 && parser.isSet(history))
        return Invalid(QStringLiteral("--history does not go with that switch"));
    // As with --platform, an empty value would look as if the option had not been given.
    if (parser.isSet(history) && info.history.isEmpty())
        return Invalid(QStringLiteral("--history needs a FILE"));
    // The number of occurrences is asked of the parser, because info.history holds only the last.
    // One --history with one --price passes; a second of either is refused.
    if (parser.values(history).size() > 1 || (parser.isSet(history) && info.prices.size() > 1))
        return Invalid(
            QStringLiteral("--history continues one instrument: one --history, "
                           "one --price at most"));
    // Since --price was refused above beside the other switches, this also refuses
    // --saved-settings together with any of them.
    if (info.savedSettings && info.prices.isEmpty())
        return Invalid(QStringLiteral("--saved-settings goes with --price"));
    if (parser.isSet(eventsPort)) {
        bool number = false;
        const QString port = parser.value(eventsPort);
        info.eventsPort = port.toInt(&number);
        // toInt() reads "+80" as 80, so the sign is tested apart. Zero is refused because in the
        // record it means that the server is off; 65535 is the highest port there is.
        if (!number || info.eventsPort < 1 || info.eventsPort > 65535 || port.startsWith('+'))
            return Invalid(
                QStringLiteral("--events-port takes a port from 1 to 65535, not \"%1\"").arg(port));
        if (switches > 0)
            return Invalid(QStringLiteral("--events-port does not go with that switch"));
    }
    // The value checks below set fields of `info` before they may fail; Invalid() builds a new
    // record, so nothing half filled gets out.
    if (parser.isSet(print) || parser.isSet(printTo)) {
        if (info.files.size() != 1) return Invalid(QStringLiteral("printing takes one FILE"));
        info.action = Action::Print;
        // Empty when --print was given, which stands for the default printer. An empty PRINTER
        // after --print-to must therefore be refused, or the drawing would go to the default
        // printer unasked. "--print-to out.pdf a.drw" gives the printer "out.pdf" and the one file
        // "a.drw".
        info.printer = parser.value(printTo);
        if (parser.isSet(printTo) && info.printer.isEmpty())
            return Invalid(QStringLiteral("--print-to needs a PRINTER"));
    } else if (parser.isSet(registration)) {
        info.action = Action::Register;
    } else if (parser.isSet(unregistration)) {
        info.action = Action::Unregister;
    } else if (parser.isSet(testAlerts)) {
        if (!info.files.isEmpty()) return Invalid(QStringLiteral("--test-alerts takes no FILE"));
        info.action = Action::TestAlerts;
    } else if (!info.files.isEmpty() || !info.prices.isEmpty()) {
        // Files and price files may come together; both lists are in the record.
        info.action = Action::FileOpen;
    }
    // With none of the cases above the action is still FileNew. That holds for --history alone
    // too, whose file the caller finds in info.history.
    return info;
}

}  // namespace quillmark
