/*
 * Checks what happens between the command line and the first window: how ParseCommandLine turns
 * words into an action with its values, how the desktop registration is written, how the recent
 * file list is kept, and how a start that cannot go on ends. The parsing tests are table driven: a
 * function ending in _data fills rows, and its partner runs once for each row and compares the
 * parsed result. The other tests work on real files below the fixture's folder or on a new
 * Application, and read back exit codes, messages, settings or written files.
 */
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include "app/command_line.h"
#include "app/file_type_registration.h"
#include "app/recent_file_list.h"
#include "app_fixture.h"
#include "widgets/program_settings.h"

using namespace quillmark;
using Action = CommandLineInfo::Action;
// Test rows keep their values in QVariant, so addColumn and QFETCH accept this enum only once it
// is declared as a meta type.
Q_DECLARE_METATYPE(Action)

class ShellStartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this pair around each test function and, for table driven tests, around each
    // row, so a row does not work on the fixture state of the row before it.
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void commandLine_data();
    void commandLine();
    void priceFilesOnTheCommandLine_data();
    void priceFilesOnTheCommandLine();
    void historyOnTheCommandLine_data();
    void historyOnTheCommandLine();
    void historyThatCannotBeOpenedEndsTheStart();
    void eventsPortOnTheCommandLine_data();
    void eventsPortOnTheCommandLine();
    void registrationIsWrittenOnlyWhenItDiffers();
    void installedProgramNeedsNoOwnRegistration();
    void execArgumentIsQuoted_data();
    void execArgumentIsQuoted();
    void recentFilesKeepTheNewestFour();
    void damagedDrawingOnTheCommandLineEndsTheStart();

private:
    testing::AppFixture m_fixture;
};

// Each row gives the words after the program name, the action they must lead to and the files left
// over once switches and their values are taken out. Values must not end up among the files:
// out.pdf after --print-to and ru after --lang are both absent from the expected lists.
void ShellStartupTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("nothing") << QStringList{} << Action::FileNew << QStringList{};
    QTest::newRow("two files") << QStringList{"a.drw", "b.drw"} << Action::FileOpen
                               << QStringList{"a.drw", "b.drw"};
    QTest::newRow("register") << QStringList{"--register"} << Action::Register << QStringList{};
    QTest::newRow("unregister") << QStringList{"--unregister"} << Action::Unregister
                                << QStringList{};
    // A bare -- ends the switches, so -x.drw after it is a file name although it begins with a
    // dash.
    QTest::newRow("dash file after --")
        << QStringList{"--", "-x.drw"} << Action::FileOpen << QStringList{"-x.drw"};
    QTest::newRow("unknown switch")
        << QStringList{"--frobnicate"} << Action::Invalid << QStringList{};
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << QStringList{};
    QTest::newRow("version") << QStringList{"--version"} << Action::Version << QStringList{};
    QTest::newRow("print") << QStringList{"--print", "a.drw"} << Action::Print
                           << QStringList{"a.drw"};
    QTest::newRow("print to a PDF")
        << QStringList{"--print-to", "out.pdf", "a.drw"} << Action::Print << QStringList{"a.drw"};
    QTest::newRow("print without a file")
        << QStringList{"--print"} << Action::Invalid << QStringList{};
    QTest::newRow("print two files")
        << QStringList{"--print", "a.drw", "b.drw"} << Action::Invalid << QStringList{};
    QTest::newRow("print-to without a printer")
        << QStringList{"a.drw", "--print-to"} << Action::Invalid << QStringList{};
    // The words name two actions, and the parser must refuse them rather than let the first or the
    // last one win.
    QTest::newRow("two switches") << QStringList{"--register", "--print", "a.drw"}
                                  << Action::Invalid << QStringList{};
    QTest::newRow("test alerts") << QStringList{"--test-alerts"} << Action::TestAlerts
                                 << QStringList{};
    QTest::newRow("test alerts with a file")
        << QStringList{"--test-alerts", "a.drw"} << Action::Invalid << QStringList{};
    QTest::newRow("test alerts and register")
        << QStringList{"--test-alerts", "--register"} << Action::Invalid << QStringList{};
    QTest::newRow("language") << QStringList{"--lang", "ru", "a.drw"} << Action::FileOpen
                              << QStringList{"a.drw"};
    QTest::newRow("language without a code")
        << QStringList{"--lang="} << Action::Invalid << QStringList{};
    QTest::newRow("language as the last word")
        << QStringList{"--lang"} << Action::Invalid << QStringList{};
}

void ShellStartupTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QStringList, files);
    const CommandLineInfo info = ParseCommandLine(arguments);
    QCOMPARE(info.action, action);
    // The file list of a refused command line is left open: the row "print two files" expects an
    // empty list, but that is not compared.
    if (action != Action::Invalid) QCOMPARE(info.files, files);
    const bool hasText =
        action == Action::Invalid || action == Action::Help || action == Action::Version;
    // Text must be present exactly when the action is Invalid, Help or Version. For "two files"
    // hasText is false, so isEmpty() has to be true; for "help" it is the other way round.
    QCOMPARE(info.text.isEmpty(), !hasText);
    // Only the form with a separate value is looked up here: for --lang ru a.drw the index is 0
    // and the word at 1, ru, is expected. The row with --lang as the last word is Invalid, and
    // that condition keeps at() from reading past the end of the list.
    if (arguments.contains(QStringLiteral("--lang")) && action != Action::Invalid)
        QCOMPARE(info.language, arguments.at(arguments.indexOf(QStringLiteral("--lang")) + 1));
}

void ShellStartupTest::priceFilesOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<bool>("savedSettings");

    QTest::newRow("two price files") << QStringList{"--price", "a.dat", "--price", "b.dat"}
                                     << Action::FileOpen << QStringList{"a.dat", "b.dat"} << false;
    QTest::newRow("with saved settings") << QStringList{"--saved-settings", "--price", "a.dat"}
                                         << Action::FileOpen << QStringList{"a.dat"} << true;
    // Saved settings are accepted only together with a price file, and a refused row expects the
    // flag to be false again.
    QTest::newRow("saved settings alone")
        << QStringList{"--saved-settings"} << Action::Invalid << QStringList{} << false;
    QTest::newRow("price while printing") << QStringList{"--price", "a.dat", "--print", "a.drw"}
                                          << Action::Invalid << QStringList{} << false;
    QTest::newRow("price without a file")
        << QStringList{"--price"} << Action::Invalid << QStringList{} << false;
}

void ShellStartupTest::priceFilesOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QStringList, prices);
    QFETCH(bool, savedSettings);
    const CommandLineInfo info = ParseCommandLine(arguments);
    QCOMPARE(info.action, action);
    // Unlike the file list above, prices and savedSettings are compared for refused rows too. With
    // --price a.dat --print a.drw the parser has already been given a price, yet the result must
    // hold none.
    QCOMPARE(info.prices, prices);
    QCOMPARE(info.savedSettings, savedSettings);
    // The checks from here on do not use the row's data; they simply repeat with each row. Without
    // --stale-after the value is 0, which cannot be asked for by hand because an explicit 0 is
    // refused.
    QVERIFY(ParseCommandLine({"--new-instance"}).newInstance);
    QCOMPARE(ParseCommandLine({"--stale-after", "90"}).staleAfterSeconds, 90);
    QCOMPARE(ParseCommandLine({}).staleAfterSeconds, 0);
    for (const char* bad : {"0", "-5", "x", "86401"})
        QCOMPARE(ParseCommandLine({"--stale-after", bad}).action, Action::Invalid);
}

void ShellStartupTest::historyOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("history");

    // A history alone still counts as a new document, while a history with a price file becomes
    // FileOpen. One history goes with one price file at most, so two prices or two histories are
    // refused.
    QTest::newRow("alone") << QStringList{"--history", "h.his"} << Action::FileNew << "h.his";
    QTest::newRow("with a price") << QStringList{"--price", "a.dat", "--history=h.his"}
                                  << Action::FileOpen << "h.his";
    QTest::newRow("with two prices")
        << QStringList{"--history", "h.his", "--price", "a.dat", "--price", "b.dat"}
        << Action::Invalid << "";
    QTest::newRow("twice") << QStringList{"--history", "h.his", "--history", "i.his"}
                           << Action::Invalid << "";
    QTest::newRow("while printing")
        << QStringList{"--history", "h.his", "--print", "a.drw"} << Action::Invalid << "";
    QTest::newRow("empty name") << QStringList{"--history="} << Action::Invalid << "";
    QTest::newRow("without a file") << QStringList{"--history"} << Action::Invalid << "";
}

void ShellStartupTest::historyOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, history);
    const CommandLineInfo info = ParseCommandLine(arguments);
    QCOMPARE(info.action, action);
    // The empty history in the refused rows is only a filler and is not compared.
    if (action != Action::Invalid) QCOMPARE(info.history, history);
}

// A history that cannot be continued is said on the error output, and no
// window opens.
void ShellStartupTest::historyThatCannotBeOpenedEndsTheStart() {
    for (const QString& history : {QStringLiteral("missing.his"), QStringLiteral("empty.his")}) {
        // Written in both passes although only the second one needs it; missing.his is never
        // created by this test.
        m_fixture.Write(QStringLiteral("empty.his"), {});
        m_fixture.app = std::make_unique<Application>();
        QVERIFY(!m_fixture.app->InitInstance({"--history", history}));
        QCOMPARE(m_fixture.app->ExitCode(), 1);
        QVERIFY(!m_fixture.app->MainFrame());
        // The start has to fail before the user is asked for a price file.
        QCOMPARE(m_fixture.priceFilePrompts, 0);
    }
}

void ShellStartupTest::eventsPortOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("port");  // -1: refused
    QTest::addColumn<QString>("error");

    // Port 0 means no server was asked for. That is why an explicit 0 has to be refused below
    // instead of quietly switching the server off.
    QTest::newRow("none: the server stays off") << QStringList{"a.drw"} << 0 << "";
    QTest::newRow("a port") << QStringList{"--events-port", "8765", "--price", "a.dat"} << 8765
                            << "";
    QTest::newRow("with an equals sign") << QStringList{"--events-port=1"} << 1 << "";
    QTest::newRow("the last port") << QStringList{"--events-port", "65535"} << 65535 << "";
    // Shared beginning of the range errors; each row adds the rejected word in quotes, so 65536
    // gives a message ending in not "65536".
    const QString range = QStringLiteral("--events-port takes a port from 1 to 65535, not ");
    QTest::newRow("zero") << QStringList{"--events-port", "0"} << -1 << range + "\"0\"";
    QTest::newRow("too big") << QStringList{"--events-port", "65536"} << -1 << range + "\"65536\"";
    QTest::newRow("not a number") << QStringList{"--events-port", "http"} << -1
                                  << range + "\"http\"";
    // A plain number conversion would take +80 as 80, a valid port, so this row makes sure that
    // only digits pass.
    QTest::newRow("signed") << QStringList{"--events-port", "+80"} << -1 << range + "\"+80\"";
    QTest::newRow("no value") << QStringList{"--events-port"} << -1
                              << "Missing value after '--events-port'.";
    QTest::newRow("while printing") << QStringList{"--events-port", "8765", "--print", "a.drw"}
                                    << -1 << "--events-port does not go with that switch";
}

void ShellStartupTest::eventsPortOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, port);
    QFETCH(QString, error);
    const CommandLineInfo info = ParseCommandLine(arguments);
    if (port < 0) {
        QCOMPARE(info.action, Action::Invalid);
        // The whole message is compared, including the hint added to every refusal in this table.
        // Changing the wording in the parser means changing the rows as well.
        QCOMPARE(info.text, error + QStringLiteral(" (see --help)"));
    } else {
        QVERIFY(info.action != Action::Invalid);
        QCOMPARE(info.eventsPort, port);
    }
}

void ShellStartupTest::registrationIsWrittenOnlyWhenItDiffers() {
    const QString home = m_fixture.Path(QStringLiteral("share"));
    // The returned number counts what was written: 4 into an empty folder, 0 when the same call is
    // repeated, and 1 when only the program's path has changed.
    QCOMPARE(RegisterFileType(QStringLiteral("/opt/q/quillmark"), home), 4);
    QCOMPARE(RegisterFileType(QStringLiteral("/opt/q/quillmark"), home), 0);
    QCOMPARE(RegisterFileType(QStringLiteral("/usr/bin/quillmark"), home), 1);  // the entry moved

    QFile mime(home + QStringLiteral("/mime/packages/quillmark-zel.xml"));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    const QByteArray xml = mime.readAll();
    QVERIFY(xml.contains("<glob pattern=\"*.drw\"/>"));
    QVERIFY(xml.contains("<comment>Zel  Document</comment>"));
    QFile desktop(home + QStringLiteral("/applications/quillmark.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    // %F stands for a list of files and %f for a single one. Opening takes several drawings, but
    // --print refuses more than one, so the print action must keep the small f.
    QVERIFY(entry.contains("Exec=/usr/bin/quillmark %F\n"));
    QVERIFY(entry.contains("\nName=Quillmark\n"));  // as the menu names the program
    QVERIFY(
        entry.contains("[Desktop Action Print]\nName=Print\nExec=/usr/bin/quillmark --print %f\n"));

    // An unwritable data folder leaves start-up alone.
    m_fixture.Write(QStringLiteral("blocked"), "a file, not a folder");
    // The data folder is a plain file here, so no folder can be made below it. The result is 0,
    // the same as when everything is already up to date, so a caller cannot tell the two apart.
    QCOMPARE(RegisterFileType(QStringLiteral("/usr/bin/quillmark"), m_fixture.Path("blocked")), 0);
}

void ShellStartupTest::installedProgramNeedsNoOwnRegistration() {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An entry left in the user's own data folder would make the last check fail, so it is removed
    // first.
    QFile::remove(own + QStringLiteral("/applications/quillmark.desktop"));
    const QByteArray systemFolders = qgetenv("XDG_DATA_DIRS");
    const QString system = m_fixture.Path(QStringLiteral("system"));
    m_fixture.Write(QStringLiteral("system/applications/quillmark.desktop"), "[Desktop Entry]\n");
    qputenv("XDG_DATA_DIRS", system.toUtf8());
    const int written = RegisterFileType(QStringLiteral("/usr/bin/quillmark"));
    // Put back before the comparisons, because a failing QCOMPARE returns from the function at
    // once and later tests would then run with the changed search path.
    qputenv("XDG_DATA_DIRS", systemFolders);
    QCOMPARE(written, 0);
    QVERIFY(!QFile::exists(own + QStringLiteral("/applications/quillmark.desktop")));
}

// The expected text has passed through two layers: the quoting of an Exec argument, then the
// escaping of backslashes in a desktop entry value. Arguments without special characters stay
// unquoted.
void ShellStartupTest::execArgumentIsQuoted_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "/usr/bin/quillmark"
                           << "/usr/bin/quillmark";
    QTest::newRow("blank") << "/opt/my apps/quillmark"
                           << "\"/opt/my apps/quillmark\"";
    // Read without the C++ escapes, the quote becomes two backslashes and a quote: quoting puts
    // one backslash before it, and the second layer doubles that backslash. The dollar sign is
    // treated alike.
    QTest::newRow("quote and dollar") << "/opt/a\"$b"
                                      << "\"/opt/a\\\\\"\\\\$b\"";
    // One backslash ends up as four: quoting makes it two, and the value escaping doubles each of
    // those.
    QTest::newRow("backslash") << "/opt/a\\b"
                               << "\"/opt/a\\\\\\\\b\"";
    // A single percent sign would begin a field code such as %f, so it is doubled.
    QTest::newRow("percent") << "/opt/100%"
                             << "\"/opt/100%%\"";
}

void ShellStartupTest::execArgumentIsQuoted() {
    QFETCH(QString, argument);
    QFETCH(QString, written);
    QCOMPARE(DesktopExecArgument(argument), written);
}

// After the first four names the list is d, c, b, a. Adding e pushes a out, giving e, d, c, b.
// Adding c again moves it to the front without a second entry, so b stays: c, e, d, b.
void ShellStartupTest::recentFilesKeepTheNewestFour() {
    RecentFileList list;
    for (const char* name : {"a.drw", "b.drw", "c.drw", "d.drw", "e.drw", "c.drw"}) {
        list.Add(m_fixture.Path(QString::fromLatin1(name)));
    }
    const QStringList expected{m_fixture.Path("c.drw"), m_fixture.Path("e.drw"),
                               m_fixture.Path("d.drw"), m_fixture.Path("b.drw")};
    QCOMPARE(list.Files(), expected);

    // No save is requested here, so Add itself must have stored the list. File1 holds the newest
    // name, and a second list has to load the same order.
    auto settings = ProgramSettings();
    QCOMPARE(settings->value(QStringLiteral("Recent File List/File1")).toString(), expected[0]);
    QCOMPARE(settings->value(QStringLiteral("Recent File List/File4")).toString(), expected[3]);
    RecentFileList reloaded;
    reloaded.Load();
    QCOMPARE(reloaded.Files(), expected);
    // Taken out again so that the names do not stay behind in the settings.
    settings->remove(QStringLiteral("Recent File List"));
}

void ShellStartupTest::damagedDrawingOnTheCommandLineEndsTheStart() {
    const QString drawing = m_fixture.Write(QStringLiteral("plan.drw"), "no drawing");
    m_fixture.app = std::make_unique<Application>();
    QVERIFY(!m_fixture.app->InitInstance({drawing}));
    QCOMPARE(m_fixture.app->ExitCode(), 1);
    // The count is checked first because constFirst() must not be called on an empty list; a
    // failing comparison leaves the function before that line.
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.constFirst().contains(drawing));
}

QTEST_MAIN(ShellStartupTest)
#include "shell_startup_test.moc"
