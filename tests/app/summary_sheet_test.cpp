// Summary information in the program: the "Document Properties" sheet, the
// document's events as its file records them, and the file as Debian's
// olefile reads it.
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include "app/document_window.h"
#include "app/draw_print.h"
#include "app_fixture.h"
#include "commands/command_ids.h"
#include "dialogs/statistics_page.h"
#include "dialogs/summary_page.h"
#include "dialogs/summary_sheet.h"
#include "dialogs/summary_texts.h"
#include "document/summary_events.h"
#include "drawing/drawing.h"
#include "widgets/dialog_units.h"

using namespace quillmark;

namespace {

// 2024-03-14 09:20:00.123 UTC.
const FileTime kStart = FileTimeFromUnixMilliseconds(1'710'408'000'123);
// File times are whole numbers, so the tests add these to kStart to move the clock. kSecond is a
// sixtieth of the minute, which keeps both in the same unit.
constexpr FileTime kMinute = kFileTimeUnitsPerMinute;
constexpr FileTime kSecond = kMinute / 60;

// A clock the test moves by hand.
struct TestClock {
    // Stays put until a test assigns it, so two events without a move between them get the very
    // same time.
    FileTime now = kStart;
    // The returned function holds a pointer to this clock and reads `now` at each call, so a later
    // move reaches a document that already has the function. The clock must therefore outlive its
    // use by the document and must not be moved in memory.
    DocumentSummary::Clock Function() {
        return [this] { return now; };
    }
};

// What the user types into the Summary page.
struct Texts {
    // The tests fill this by position, and all six are strings: a changed order here would still
    // compile and put the texts into the wrong fields. Note that the title comes fourth, after the
    // comments.
    QString author, keywords, comments, title, subject, templateName;
};

// Answers the sheet: checks nothing, types `texts` when given, then OK or
// Cancel; answers a file dialog with `path`. Keeps the sheet's shown texts.
struct SheetAnswer {
    // Without a value the fields stay as the sheet filled them. With one, all six are overwritten,
    // an empty string included.
    std::optional<Texts> texts;
    bool ok = true;
    QString path;
    QStringList shown;  // the Summary page's seven fields, then the ten statistics
    // Counts the summary sheets answered, so that a test can tell a sheet that was never shown
    // from one that showed empty texts.
    int sheets = 0;

    // Called in place of running the dialog. One object can serve a whole scenario, the sheet
    // first and the Save As dialog after it, because the dialog's type picks the answer. The
    // return value is the dialog's own result after it was accepted or rejected.
    int operator()(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            // Accepting a name that exists would otherwise raise a second, nested question about
            // overwriting.
            files->setOption(QFileDialog::DontConfirmOverwrite);
            files->selectFile(path);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        }
        // Any other dialog is turned down and not counted.
        auto* sheet = dynamic_cast<SummarySheet*>(&dialog);
        if (!sheet) return QDialog::Rejected;
        ++sheets;
        // The page's edits are reached through pointers, so their texts can still be set although
        // the page itself is const here.
        const SummaryPage& summ = *sheet->m_summPage;
        const StatisticsPage& stat = *sheet->m_statPage;
        // Taken before anything is typed, so it holds what the program offered. The assignment
        // drops the texts of an earlier sheet. The positions matter to the tests: 1 is the author,
        // 3 the comments, and the statistics begin at 7.
        shown = {summ.m_application->text(),     summ.m_author->text(), summ.m_keywords->text(),
                 summ.m_comments->toPlainText(), summ.m_title->text(),  summ.m_subject->text(),
                 summ.m_template->text()};
        for (QLabel* label : {stat.m_lastSavedBy, stat.m_revision, stat.m_editingTime,
                              stat.m_lastPrinted, stat.m_created, stat.m_lastSaved, stat.m_pages,
                              stat.m_words, stat.m_chars, stat.m_security})
            shown << label->text();
        // Typing happens after the recording and before the button, the order a user would follow.
        // A test that wants to keep a field has to repeat its text in `texts`.
        if (texts) {
            summ.m_author->setText(texts->author);
            summ.m_keywords->setText(texts->keywords);
            summ.m_comments->setPlainText(texts->comments);
            summ.m_title->setText(texts->title);
            summ.m_subject->setText(texts->subject);
            summ.m_template->setText(texts->templateName);
        }
        QMetaObject::invokeMethod(sheet, ok ? "accept" : "reject");
        return sheet->result();
    }
};

// Captures by reference because std::function copies what it is given: with the SheetAnswer itself
// inside, `shown` and `sheets` would be filled in a copy and the test would see nothing. The
// answer must outlive the hook.
std::function<int(QDialog&)> Answer(SheetAnswer& answer) {
    return [&answer](QDialog& dialog) { return answer(dialog); };
}

// Reads the summary from the file on disk rather than from the open document, so it proves what a
// save really wrote. A file without a summary stream gives a default SummaryInfo.
SummaryInfo StoredSummary(const QString& path) {
    const DrawingFile file = ReadDrawingFile(path.toStdString());
    SummaryInfo summary;
    if (file.summary) summary.Read(*file.summary);
    return summary;
}

// Goes through the machine's time zone and locale at run time, so the expected dates hold wherever
// the test runs.
QString Date(const QDateTime& utc) {
    return QLocale().toString(utc.toLocalTime(), QLocale::ShortFormat);
}

// An absolute path, because the interpreter first on PATH may be another one, without the system's
// olefile package.
constexpr const char* kPython = "/usr/bin/python3";
// The script gets the document's path as its argument and prints one JSON object. olefile hands
// texts over as bytes, and they are decoded as UTF-8 here, so a text in another encoding fails or
// comes out different. A defect of level DEFECT_INCORRECT or worse raises an exception, which ends
// Python with a nonzero exit code and a traceback that the test prints.
constexpr const char* kReadMetadata = R"(import sys, json, olefile
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
m = ole.get_metadata()
out = {}
for name in ('title', 'subject', 'author', 'keywords', 'comments', 'template', 'last_saved_by',
             'revision_number', 'creating_application'):
    value = getattr(m, name)
    out[name] = None if value is None else value.decode('utf-8')
for name in ('create_time', 'last_saved_time', 'last_printed'):
    out[name] = getattr(m, name).isoformat()
for name in ('num_pages', 'num_words', 'num_chars', 'total_edit_time', 'codepage'):
    out[name] = getattr(m, name)
print(json.dumps(out))
)";

// Every text of the summary decoded under the code page the stream stores.
constexpr const char* kReadInCodePage = R"(import sys, json, olefile
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
m = ole.get_metadata()
page = m.codepage & 0xFFFF
codec = 'utf-8' if page == 65001 else 'cp%d' % page
out = {'codepage': page}
for name in ('title', 'subject', 'author', 'keywords', 'comments', 'template', 'last_saved_by',
             'revision_number', 'creating_application'):
    out[name] = getattr(m, name).decode(codec)
print(json.dumps(out))
)";

// Takes ints so that one list can mix characters with values above 0x7F. In a list of char, a
// constant such as 0xEB would be a narrowing error where char is signed.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values) bytes.append(static_cast<char>(value));
    return bytes;
}

}  // namespace

// The tests drive the real application through m_fixture: they trigger menu commands, and the
// fixture's answerOther hook replies to the dialogs those commands open. Time comes from m_clock
// in the tests that call StartWithClock; the others run on the document's own clock and compare no
// times.
class SummarySheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row. One object serves
    // them all, so a clock moved by one test has to be put back for the next.
    void init() {
        m_fixture.SetUp();
        m_clock.now = kStart;
    }
    void cleanup() { m_fixture.TearDown(); }

    void sheetShowsTheSummaryAndOkWritesItBack();
    void cancelChangesNothing();
    void statisticsOfAReopenedDocument();
    void savesCountRevisionsAndAFailedSaveCountsNone();
    void aDamagedSummaryStillOpens();
    void printingStampsLastPrintedButPreviewDoesNot();
    void olefileReadsTheSummaryOfASavedDocument();
    void textsKeepTheirCodePage_data();
    void textsKeepTheirCodePage();

private:
    // Looked up anew at each call, so it follows the active frame after a document is opened. It
    // needs a started application.
    Drawing& Document() const { return *m_fixture.Frame()->ActiveFrame()->Document(); }
    // A new document with the test's clock.
    void StartWithClock() {
        // The order matters: the clock can be set only once the application has a document, and
        // OnNewDocument comes last so that the creation time and the start of editing are taken
        // from the test's clock, not the real one.
        m_fixture.Start();
        Document().Summary().SetClock(m_clock.Function());
        Document().OnNewDocument();
    }

    testing::AppFixture m_fixture;
    TestClock m_clock;
};

void SummarySheetTest::sheetShowsTheSummaryAndOkWritesItBack() {
    StartWithClock();
    SummaryInfo& summary = Document().Summary().Info();
    summary.SetText(pid::kAuthor, "Ada");
    // Stored with CR LF; the sheet is expected to show it as "one\ntwo", and text typed into the
    // sheet is stored with a plain line feed.
    summary.SetText(pid::kComments, "one\r\ntwo");
    QVERIFY(m_fixture.Enabled(cmd::SummaryInfo));

    SheetAnswer answer;
    answer.texts =
        Texts{"Zoë Ångström", "usd, chf", "first\nsecond", "Weekly", "Swiss franc", "plain.drt"};
    m_fixture.answerOther = Answer(answer);
    // Nothing has been saved yet, but the statistics must already count the running session: two
    // minutes after the start they show "2 min".
    m_clock.now = kStart + 2 * kMinute;
    // The hook answers while the command runs, so the sheet is finished and `answer` is filled
    // when this returns.
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::SummaryInfo));
    QCOMPARE(answer.sheets, 1);
    // Seven fields of the Summary page, then ten statistics. Before the first save the revision is
    // "0", and the last saver, the print date and the save date are empty, while the creation date
    // is already there.
    const QStringList expected{"Quillmark",
                               "Ada",
                               "",
                               "one\ntwo",
                               "",
                               "",
                               "",  // the Summary page
                               "",
                               "0",
                               "2 min",
                               "",
                               Date(QDateTime::fromMSecsSinceEpoch(1'710'408'000'123, Qt::UTC)),
                               "",
                               "1",
                               "0",
                               "0",
                               "0"};
    QCOMPARE(answer.shown, expected);

    // OK changes the summary in memory and marks the document; no file is written at this point.
    QVERIFY(Document().IsModified());
    QCOMPARE(summary.GetText(pid::kAuthor), std::optional<std::string>("Zoë Ångström"));
    QCOMPARE(summary.GetText(pid::kKeywords), std::optional<std::string>("usd, chf"));
    QCOMPARE(summary.GetText(pid::kComments), std::optional<std::string>("first\nsecond"));
    QCOMPARE(summary.GetText(pid::kTitle), std::optional<std::string>("Weekly"));
    QCOMPARE(summary.GetText(pid::kSubject), std::optional<std::string>("Swiss franc"));
    QCOMPARE(summary.GetText(pid::kTemplate), std::optional<std::string>("plain.drt"));

    // The pages, their order and the controls' places in dialog units.
    SummarySheet sheet(summary, m_clock.now);
    // This sheet is built directly, not by the command, so the hook does not close it and it can
    // be inspected at leisure.
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Document Properties"));
    QCOMPARE(sheet.m_pages->tabText(0), QStringLiteral("Summary"));
    QCOMPARE(sheet.m_pages->tabText(1), QStringLiteral("Statistics"));
    // The units are derived from the page's font, so the places can be compared without depending
    // on the font of the machine.
    const DialogUnits units(sheet.m_summPage->font());
    QCOMPARE(sheet.m_summPage->size(), units.Size(184, 163));
    QCOMPARE(sheet.m_statPage->size(), units.Size(184, 161));
    QCOMPARE(sheet.m_summPage->m_comments->geometry(), units.Rect(46, 55, 119, 47));
    QCOMPARE(sheet.m_summPage->m_template->geometry(), units.Rect(46, 137, 119, 13));
    QCOMPARE(sheet.m_statPage->m_lastSavedBy->geometry(), units.Rect(72, 13, 84, 8));
    QCOMPARE(sheet.m_statPage->m_security->geometry(), units.Rect(72, 139, 32, 8));

    // Enter in the comments makes a new line rather than pressing OK.
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    sheet.m_summPage->m_comments->setFocus();
    // The cursor of a freshly filled edit stands at the start. Without this move the new line and
    // "third" would land before "first".
    sheet.m_summPage->m_comments->moveCursor(QTextCursor::End);
    QTest::keyClick(sheet.m_summPage->m_comments, Qt::Key_Return);
    QTest::keyClicks(sheet.m_summPage->m_comments, "third");
    QCOMPARE(sheet.m_summPage->m_comments->toPlainText(), QStringLiteral("first\nsecond\nthird"));
    QVERIFY(sheet.isVisible());
    // Rejected is also the result of a dialog that nobody has finished, so this rules out OK, and
    // the visibility check above rules out a close.
    QCOMPARE(sheet.result(), int(QDialog::Rejected));
}

void SummarySheetTest::cancelChangesNothing() {
    StartWithClock();
    SummaryInfo& summary = Document().Summary().Info();
    summary.SetText(pid::kTitle, "Kept");
    // A copy of the whole set, so the comparison also catches changes to properties that the sheet
    // does not show.
    const PropertySet before = summary.m_propertySet;
    SheetAnswer answer;
    answer.texts = Texts{"x", "x", "x", "x", "x", "x"};
    answer.ok = false;
    m_fixture.answerOther = Answer(answer);
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::SummaryInfo));
    QCOMPARE(answer.sheets, 1);
    QVERIFY(summary.m_propertySet == before);
    // Also shows that SetText called directly on the summary does not mark the document as
    // modified.
    QVERIFY(!Document().IsModified());

    // OK with nothing typed keeps even texts that do not survive a round
    // trip through the edits; it still marks the document modified.
    summary.SetText(pid::kKeywords, "\xFF\xFE not UTF-8");
    // The byte 0xFF cannot occur in UTF-8, so turning these keywords into a QString and back would
    // alter them. Were OK to write back fields that nobody edited, the two sets would differ.
    const PropertySet shown = summary.m_propertySet;
    answer.texts.reset();
    answer.ok = true;
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::SummaryInfo));
    QVERIFY(summary.m_propertySet == shown);
    QVERIFY(Document().IsModified());
}

void SummarySheetTest::statisticsOfAReopenedDocument() {
    StartWithClock();
    const QString path = m_fixture.Path("stats.drw");
    Document().Summary().Info().SetText(pid::kAuthor, "Ada");
    // The save at this moment stores 125 minutes of editing.
    m_clock.now = kStart + 125 * kMinute;
    QString error;
    QVERIFY2(Document().OnSaveDocument(path, error), qPrintable(error));

    // The clock jumps to a day after the start before the file is opened, so the time between the
    // save and the opening must stay out of the editing time.
    m_clock.now = kStart + 24 * 60 * kMinute;
    QVERIFY(Document().OnOpenDocument(path, error));
    SheetAnswer answer;
    m_fixture.answerOther = Answer(answer);
    // Adds 4 min 59 s to the stored 125 minutes. Whole minutes are shown, so the result is 129
    // min, not 130.
    m_clock.now += 4 * kMinute + 59 * kSecond;
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::SummaryInfo));
    const QDateTime saved =
        QDateTime::fromMSecsSinceEpoch(1'710'408'000'123 + 125 * 60'000, Qt::UTC);
    // mid(7) skips the Summary page. The last saver is the author at the time of the save, and the
    // save date is that of the 125th minute, not of the reopening.
    QCOMPARE(answer.shown.mid(7),
             (QStringList{"Ada", "1", "129 min", "",
                          Date(QDateTime::fromMSecsSinceEpoch(1'710'408'000'123, Qt::UTC)),
                          Date(saved), "1", "0", "0", "0"}));
}

void SummarySheetTest::savesCountRevisionsAndAFailedSaveCountsNone() {
    StartWithClock();
    Document().Summary().Info().SetText(pid::kAuthor, "Ada");
    const QString path = m_fixture.Path("three.drw");
    QString error;
    QVERIFY2(Document().OnSaveDocument(path, error), qPrintable(error));
    const SummaryInfo once = StoredSummary(path);
    QCOMPARE(once.GetText(pid::kRevisionNumber), std::optional<std::string>("1"));
    QCOMPARE(once.GetText(pid::kLastAuthor), std::optional<std::string>("Ada"));
    // The clock has not moved since the start, so creation and save carry the same time.
    QCOMPARE(once.GetFileTime(pid::kCreated), kStart);
    QCOMPARE(once.GetFileTime(pid::kLastSaved), kStart);
    QCOMPARE(once.GetCount(pid::kPageCount), 1u);
    QCOMPARE(once.GetText(pid::kAppName), std::optional<std::string>("Quillmark"));

    // The folder does not exist, so this save fails. The two good ones after it bring the revision
    // from 1 to 3; had the failure counted, it would be 4.
    QVERIFY(!Document().OnSaveDocument(m_fixture.Path("missing/folder.drw"), error));
    QVERIFY(Document().OnSaveDocument(path, error));
    QVERIFY(Document().OnSaveDocument(path, error));
    QCOMPARE(StoredSummary(path).GetText(pid::kRevisionNumber), std::optional<std::string>("3"));

    // A revision that is not a number counts as none, so the next save writes "1".
    Document().Summary().Info().SetText(pid::kRevisionNumber, "beta");
    QVERIFY(Document().OnSaveDocument(path, error));
    QCOMPARE(StoredSummary(path).GetText(pid::kRevisionNumber), std::optional<std::string>("1"));
}

void SummarySheetTest::aDamagedSummaryStillOpens() {
    m_fixture.Start();
    DrawingFile file;
    // A recognisable colour, which proves later that the drawing itself was read although its
    // summary was not.
    file.contents.m_paperColour = 0x00123456;
    SummaryInfo theirs = NewDocumentSummary(kStart);
    theirs.SetText(pid::kTitle, "lost");
    std::vector<std::uint8_t> stream = theirs.Write();
    // Half a stream breaks off before its properties are complete, so reading it must fail.
    stream.resize(stream.size() / 2);
    file.summary = stream;
    const QString path = m_fixture.Path("damaged-summary.drw");
    WriteDrawingFile(path.toStdString(), file);

    QVERIFY(m_fixture.app->OpenDocumentFile(path));
    // The fault is kept in ReadError() and no message interrupts the user. The document goes on
    // with a new summary, whose title is empty rather than "lost" and whose revisions begin again
    // at 1.
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(Document().PaperColourRef(), 0x00123456u);
    QVERIFY(!Document().Summary().ReadError().empty());
    QCOMPARE(Document().Summary().Info().GetText(pid::kTitle), std::optional<std::string>(""));
    QString error;
    QVERIFY(Document().OnSaveDocument(path, error));
    QCOMPARE(StoredSummary(path).GetText(pid::kRevisionNumber), std::optional<std::string>("1"));
}

void SummarySheetTest::printingStampsLastPrintedButPreviewDoesNot() {
    StartWithClock();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_fixture.Path("preview.pdf"));
    // Moved before both runs, so that a stamp left by the preview could be told from the zero that
    // stands for "not printed".
    m_clock.now = kStart + kMinute;
    QVERIFY(PrintDocument(Document(), printer, true));
    QCOMPARE(Document().Summary().Info().GetFileTime(pid::kLastPrinted), FileTime{0});
    printer.setOutputFileName(m_fixture.Path("printed.pdf"));
    QVERIFY(PrintDocument(Document(), printer, false));
    QCOMPARE(Document().Summary().Info().GetFileTime(pid::kLastPrinted), kStart + kMinute);
}

void SummarySheetTest::olefileReadsTheSummaryOfASavedDocument() {
    QProcess probe;
    probe.start(QString::fromLatin1(kPython), {"-c", "import olefile"});
    // waitForFinished also fails when the interpreter cannot be started, so a machine without
    // Python skips the test just like one without olefile.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        QSKIP("/usr/bin/python3 has no olefile (python3-olefile)");

    StartWithClock();
    SheetAnswer answer;
    answer.texts = Texts{"Zoë Ångström", "usd, chf",    "first\nsecond",
                         "Weekly chart", "Swiss franc", "plain.drt"};
    answer.path = m_fixture.Path("olefile.drw");
    m_fixture.answerOther = Answer(answer);
    // The sheet is opened 90 seconds in and the save follows at 5 min 30 s. Opening the sheet must
    // not disturb the count, so the file has to hold 330 seconds.
    m_clock.now = kStart + 90 * kSecond;
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::SummaryInfo));
    m_clock.now = kStart + 5 * kMinute + 30 * kSecond;
    // The same answer object replies to this command's file dialog with `path`.
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileSaveAs));
    QVERIFY(!Document().IsModified());

    const QString script = m_fixture.Write("read_metadata.py", kReadMetadata);
    QProcess python;
    python.start(QString::fromLatin1(kPython), {script, answer.path});
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // The objects are compared whole, so a missing or extra key fails too. A document that was not
    // printed stores a zero file time, which olefile reports as the start of 1601, and the editing
    // time comes out in seconds.
    const QJsonObject expected{
        {"title", "Weekly chart"},
        {"subject", "Swiss franc"},
        {"author", "Zoë Ångström"},
        {"keywords", "usd, chf"},
        {"comments", "first\nsecond"},
        {"template", "plain.drt"},
        {"last_saved_by", "Zoë Ångström"},
        {"revision_number", "1"},
        {"creating_application", "Quillmark"},
        {"create_time", "2024-03-14T09:20:00.123000"},
        {"last_saved_time", "2024-03-14T09:25:30.123000"},
        {"last_printed", "1601-01-01T00:00:00"},
        {"num_pages", 1},
        {"num_words", 0},
        {"num_chars", 0},
        {"total_edit_time", 330},
        {"codepage", -535},  // 65001, UTF-8, as a signed 16-bit value
    };
    QCOMPARE(read, expected);
}

// Each row gives the author as bytes in the stored code page and as the text those bytes mean. The
// title then decides whether the save may keep the page: "Café" fits 1252, "Неделя" does not.
void SummarySheetTest::textsKeepTheirCodePage_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("storedAuthor");  // in the code page
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("title");  // typed by the user
    QTest::addColumn<int>("savedCodePage");
    // "Zoë Ångström" in Windows-1252, "Вася Пупкин" in Windows-1251.
    const QByteArray zoe = Bytes({'Z', 'o', 0xEB, ' ', 0xC5, 'n', 'g', 's', 't', 'r', 0xF6, 'm'});
    const QByteArray vasya =
        Bytes({0xC2, 0xE0, 0xF1, 0xFF, ' ', 0xCF, 0xF3, 0xEF, 0xEA, 0xE8, 0xED});
    const QString zoeText = QStringLiteral("Zoë Ångström");
    const QString vasyaText = QStringLiteral("Вася Пупкин");
    QTest::newRow("1252") << 1252 << zoe << zoeText << QStringLiteral("Café") << 1252;
    QTest::newRow("1251") << 1251 << vasya << vasyaText << QStringLiteral("Неделя") << 1251;
    QTest::newRow("65001") << 65001 << zoeText.toUtf8() + " 李" << zoeText + QStringLiteral(" 李")
                           << QStringLiteral("Weekly ☂") << 65001;
    // A title the code page cannot hold moves every text to UTF-8.
    QTest::newRow("1252, a title beyond it")
        << 1252 << zoe << zoeText << QStringLiteral("Неделя") << 65001;
}

void SummarySheetTest::textsKeepTheirCodePage() {
    QFETCH(int, codePage);
    QFETCH(QByteArray, storedAuthor);
    QFETCH(QString, author);
    QFETCH(QString, title);
    QFETCH(int, savedCodePage);
    QProcess probe;
    probe.start(QString::fromLatin1(kPython), {"-c", "import olefile"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        QSKIP("/usr/bin/python3 has no olefile (python3-olefile)");

    SummaryInfo stored;
    PropertySection& section = *stored.m_propertySet.GetSection(kSummaryFormatId);
    // A 16-bit value, low byte first: 1252 is 0x04E4 and is stored as E4 04. The cast to one byte
    // drops the higher bits.
    section.Set(pid::kCodePage, vt::kI2,
                {static_cast<std::uint8_t>(codePage), static_cast<std::uint8_t>(codePage >> 8)});
    // The bytes go straight into the section, because they are already in the code page, while
    // SummaryInfo::SetText is given UTF-8 elsewhere in these tests.
    section.SetText(pid::kAuthor, storedAuthor.toStdString());
    section.SetText(pid::kComments, storedAuthor.toStdString());
    DrawingFile file;
    file.summary = stored.Write();
    const QString path = m_fixture.Path("coded.drw");
    WriteDrawingFile(path.toStdString(), file);

    m_fixture.Start();
    QVERIFY(m_fixture.app->OpenDocumentFile(path));
    SheetAnswer answer;
    answer.texts = Texts{author, "", author, title, "", ""};  // only the title changes
    // Another name than the file that was opened, so the script reads what this save wrote.
    answer.path = m_fixture.Path("saved.drw");
    m_fixture.answerOther = Answer(answer);
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::SummaryInfo));
    // value() gives an empty string when the list is too short, so a sheet that did not come fails
    // the comparison instead of ending the program.
    QCOMPARE(answer.shown.value(1), author);
    QCOMPARE(answer.shown.value(3), author);
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileSaveAs));
    QVERIFY(!Document().IsModified());

    const QString script = m_fixture.Write("read_in_code_page.py", kReadInCodePage);
    QProcess python;
    python.start(QString::fromLatin1(kPython), {script, answer.path});
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // The comments were stored in the same bytes as the author and must survive the same way. The
    // application's name was not in the stored file, and saving leaves it empty.
    const QJsonObject expected{
        {"codepage", savedCodePage},
        {"title", title},
        {"subject", ""},
        {"author", author},
        {"keywords", ""},
        {"comments", author},
        {"template", ""},
        {"last_saved_by", author},
        {"revision_number", "1"},
        {"creating_application", ""},
    };
    QCOMPARE(read, expected);
}

// Supplies main() with the Qt application object. The .moc include after it is needed because a
// class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(SummarySheetTest)
#include "summary_sheet_test.moc"
