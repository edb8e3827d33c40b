// The windows' languages: every text a user reads goes through the
// translation, the user's locale or --lang picks it, and a missing or damaged
// translation leaves the windows in English with one message.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/translation.h"
#include "app_fixture.h"
#include "board/about_dialog.h"
#include "dialogs/cell_reversal_dialog.h"
#include "dialogs/summary_sheet.h"
#include "document/summary_events.h"
#include "engine/signal_engine.h"
#include "journal/journal.h"
#include "journal/signal_card.h"
#include "session/session_notices.h"
#include "storage/history_files.h"
#include "view/board_link.h"
#include "widgets/translated_text.h"

using namespace quillmark;

namespace {

const QString kMark = QStringLiteral("\u2039");

// Marks every text that asks to be translated, so that an unmarked one on a
// window is a text that cannot be translated.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return kMark + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

// Texts that are data, not words of the program: numbers, prices, times, and
// the named labels that show a document's values.
bool IsData(const QString& text) {
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// "where: text" of each text on `top` and its children that is not marked.
QStringList UnmarkedTexts(QWidget& top, const QString& where) {
    QStringList unmarked;
    const auto check = [&](const QString& text, const QString& what) {
        if (!text.isEmpty() && !text.startsWith(kMark) && !IsData(text))
            unmarked << QStringLiteral("%1 %2: \"%3\"").arg(where, what, text);
    };
    check(top.windowTitle(), QStringLiteral("title"));
    for (auto* label : top.findChildren<QLabel*>())
        if (!label->isHidden() && label->objectName().isEmpty())
            check(label->text(), QStringLiteral("label"));
    for (auto* button : top.findChildren<QAbstractButton*>())
        if (!button->isHidden()) check(button->text(), QStringLiteral("button"));
    for (auto* group : top.findChildren<QGroupBox*>())
        if (!group->isHidden()) check(group->title(), QStringLiteral("group"));
    for (auto* tabs : top.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) check(tabs->tabText(i), QStringLiteral("tab"));
    QList<QAction*> actions = top.findChildren<QAction*>();
    for (auto* bar : top.findChildren<QMenuBar*>()) actions << bar->actions();
    for (auto* menu : top.findChildren<QMenu*>()) {
        check(menu->title(), QStringLiteral("menu"));
        actions << menu->actions();
    }
    for (auto* action : actions)
        if (!action->isSeparator() && !action->property("quillmarkRecentItem").toBool())
            check(action->text(), QStringLiteral("action"));
    unmarked.removeDuplicates();
    return unmarked;
}

void RemoveTranslators() {
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QString RussianQm() {
    return QStringLiteral(QUILLMARK_QM_DIR "/quillmark_ru.qm");
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() {
        m_fixture.TearDown();
        RemoveTranslators();
    }
    void everyTextOnTheWindowsIsTranslatable();
    void theLocaleChoosesTheLanguage();
    void installingATranslation_data();
    void installingATranslation();
    void knownLanguages_data();
    void knownLanguages();
    void theLowerLayersMessagesInTheLanguage();
    void theBoardsCaptionInTheLanguage();

private:
    testing::AppFixture m_fixture;
};

void TranslationTest::everyTextOnTheWindowsIsTranslatable() {
    auto* pseudo = new PseudoTranslator;
    pseudo->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(pseudo);

    QStringList unmarked;
    QStringList prompts;
    SetModalHookForTests([&](QDialog& dialog) {
        prompts << dialog.windowTitle();
        unmarked << UnmarkedTexts(dialog, QStringLiteral("prompt"));
        return int(QDialog::Rejected);
    });
    // English: no translation of the locale comes before the marks.
    m_fixture.app = std::make_unique<Application>();
    QVERIFY(m_fixture.app->InitInstance({QStringLiteral("--lang"), QStringLiteral("en")}));
    QVERIFY(m_fixture.Window());
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.Window()));
    QTRY_VERIFY(!prompts.isEmpty());  // the price file prompt
    QCOMPARE(prompts.constFirst(), kMark + QStringLiteral("Where is the price file?"));

    unmarked << UnmarkedTexts(*m_fixture.Frame(), QStringLiteral("main window"));
    unmarked << UnmarkedTexts(*m_fixture.Window(), QStringLiteral("board"));
    SettingsDialog settings(*m_fixture.Window());
    unmarked << UnmarkedTexts(settings, QStringLiteral("settings"));
    CellReversalDialog cells;
    unmarked << UnmarkedTexts(cells, QStringLiteral("cell reversal"));
    AboutDialog about;
    unmarked << UnmarkedTexts(about, QStringLiteral("about"));
    const SummaryInfo summary = NewDocumentSummary(FileTimeNow());
    SummarySheet sheet(summary, FileTimeNow());
    unmarked << UnmarkedTexts(sheet, QStringLiteral("summary sheet"));

    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

// The test runs under LANG=ru_RU.UTF-8 and under LANG=en_US.UTF-8.
void TranslationTest::theLocaleChoosesTheLanguage() {
    const bool russian = qEnvironmentVariable("LANG").startsWith(QLatin1String("ru"));
    QCOMPARE(InstallTranslation({}, {QStringLiteral(QUILLMARK_QM_DIR)}), QString());

    QString promptTitle;
    SetModalHookForTests([&](QDialog& dialog) {
        if (qobject_cast<QFileDialog*>(&dialog) && promptTitle.isEmpty())
            promptTitle = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    m_fixture.app = std::make_unique<Application>();
    QVERIFY(m_fixture.app->InitInstance({}));
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.Window()));
    QTRY_VERIFY(!promptTitle.isEmpty());
    QCOMPARE(promptTitle, russian ? QStringLiteral("Укажите где данные!!!")
                                  : QStringLiteral("Where is the price file?"));

    CellReversalDialog cells;
    QStringList labels;
    for (auto* label : cells.findChildren<QLabel*>()) labels << label->text();
    const QStringList expected =
        russian ? QStringList{"Чуствительность клетки", "Реверс", "Реверс", "Реверс"}
                : QStringList{"Cell sensitivity", "Reversal", "Reversal", "Reversal"};
    QCOMPARE(labels, expected);

    SettingsDialog settings(*m_fixture.Window());
    QStringList groups;
    for (auto* group : settings.findChildren<QGroupBox*>()) groups << group->title();
    QCOMPARE(groups.value(1),
             russian ? QStringLiteral("Чувствительность") : QStringLiteral("Sensitivity"));
    QCOMPARE(QCoreApplication::translate("PageView", "Where is the history?"),
             russian ? QStringLiteral("Укажите путь!!!") : QStringLiteral("Where is the history?"));
    QCOMPARE(
        QCoreApplication::translate("quillmark::SignalBoardWindow", "Signals counter: %1"),
        russian ? QStringLiteral("Счётчик сигналов: %1") : QStringLiteral("Signals counter: %1"));
}

void TranslationTest::installingATranslation_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("file");  // the quillmark_ru.qm offered; "-": none
    QTest::addColumn<QString>("message");  // a part of what the user is told
    QTest::addColumn<QString>("title");    // the price prompt's title afterwards

    QFile real(RussianQm());
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray qm = real.readAll();
    const QString english = QStringLiteral("Where is the price file?");
    const QString russian = QStringLiteral("Укажите где данные!!!");
    QTest::newRow("russian") << "ru" << qm << "" << russian;
    QTest::newRow("russian of russia") << "ru_RU" << qm << "" << russian;
    QTest::newRow("english") << "en" << qm << "" << english;
    QTest::newRow("no translation") << "de" << qm << "no translation into German" << english;
    QTest::newRow("unknown") << "klingon" << qm << "unknown language \"klingon\"" << english;
    QTest::newRow("missing") << "ru" << QByteArray("-") << "is missing" << english;
    QTest::newRow("damaged") << "ru" << QByteArray("not a translation at all") << "cannot be read"
                             << english;
    QTest::newRow("empty") << "ru" << QByteArray() << "cannot be read" << english;
    QTest::newRow("cut short") << "ru" << qm.left(16) << "cannot be read" << english;
}

void TranslationTest::installingATranslation() {
    QFETCH(QString, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QTemporaryDir folder;
    if (file != "-") {
        QFile qm(folder.filePath(QStringLiteral("quillmark_ru.qm")));
        QVERIFY(qm.open(QIODevice::WriteOnly));
        qm.write(file);
    }
    const QString told = InstallTranslation(language, {folder.path()});
    if (message.isEmpty())
        QCOMPARE(told, QString());
    else
        QVERIFY2(told.contains(message) && told.contains(QLatin1String("English")),
                 qPrintable(told));
    QCOMPARE(QCoreApplication::translate("PageView", "Where is the price file?"), title);
}

void TranslationTest::knownLanguages_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("known");
    QTest::newRow("ru") << "ru" << true;
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("de-DE") << "de-DE" << true;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("xx") << "xx" << false;
    QTest::newRow("a word") << "russian" << false;
    QTest::newRow("empty") << "" << false;
}

void TranslationTest::knownLanguages() {
    QFETCH(QString, code);
    QFETCH(bool, known);
    QCOMPARE(IsKnownLanguage(code), known);
}

// What the files, the journal and the sessions tell a window, in the
// locale's language with its data; the English text is the log's, as it was.
void TranslationTest::theLowerLayersMessagesInTheLanguage() {
    const bool russian = qEnvironmentVariable("LANG").startsWith(QLatin1String("ru"));
    QCOMPARE(InstallTranslation({}, {QStringLiteral(QUILLMARK_QM_DIR)}), QString());
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("empty.his", {});
    write("short.his", "0123456789");
    write("points.his", QByteArray(2 * 24, '\0'));  // two points of price 0

    struct Case {
        const char* what;
        UserText text;
        QString english;
        QString russian;  // DIR: the folder
    };
    const Case cases[] = {
        {"empty history", HistoryFault(dir + "/empty.his"),
         "Cannot open the history \"DIR/empty.his\": the file is empty.",
         "Не удаётся открыть историю «DIR/empty.his»: файл пуст."},
        {"history shorter than a point", HistoryFault(dir + "/short.his"),
         "Cannot open the history \"DIR/short.his\": its 10 bytes hold no whole point of 24 "
         "bytes.",
         "Не удаётся открыть историю «DIR/short.his»: в файле 10 Б, меньше одной целой точки "
         "(24 Б)."},
        {"damaged point", HistoryFault(dir + "/points.his"),
         "Cannot open the history \"DIR/points.his\": point 1 of 2 is damaged (kind 0, price 0); "
         "it is not a history of this program.",
         "Не удаётся открыть историю «DIR/points.his»: точка 1 из 2 повреждена (вид 0, цена 0); "
         "это не история этой программы."},
        {"short grid", ShortGridMessage(dir, 74),
         "Cannot open the history whole: its price grid \"DIR/CENHistori1.cen\" holds 74 rows, "
         "fewer than the 75 a chart needs.",
         "Историю не удаётся открыть целиком: в её ценовой сетке «DIR/CENHistori1.cen» строк: "
         "74, а графику нужно не меньше 75."},
        {"journal",
         JournalProblem(dir + "/j.sqlite",
                        JournalError(JournalError::Kind::Failed, "file is not a database")),
         "the journal DIR/j.sqlite cannot be used: file is not a database",
         "журналом DIR/j.sqlite нельзя пользоваться: file is not a database"},
        {"analysis stopped", AnalysisStoppedNotice("vector::_M_range_check"),
         "analysis stopped: vector::_M_range_check", "анализ остановлен: vector::_M_range_check"},
        {"set in use", SetInUseNotice("_s3p20", "USDCHF"),
         "signals _s3p20 of USDCHF are in use by another program",
         "сигналы _s3p20 инструмента USDCHF заняты другой программой"},
        {"set not locked",
         SetNotLockedNotice("_s3p20", "USDCHF", dir + "/a.lock", "Permission denied"),
         "cannot lock signals _s3p20 of USDCHF (DIR/a.lock: Permission denied): they are neither "
         "loaded nor saved",
         "не удаётся заблокировать сигналы _s3p20 инструмента USDCHF (DIR/a.lock: Permission "
         "denied): они не загружаются и не сохраняются"},
        {"save failed", SaveFailedNotice(dir + "/a.sig", "No space left on device"),
         "cannot save signals: DIR/a.sig: No space left on device",
         "не удаётся сохранить сигналы: DIR/a.sig: No space left on device"},
        {"events failed", EventsFailedNotice(dir + "/e.jsonl: the disk is full"),
         "cannot write events: DIR/e.jsonl: the disk is full",
         "не удаётся записать события: DIR/e.jsonl: the disk is full"},
        {"no journal", NoJournalNotice(dir + "/j.sqlite", "database is locked"),
         "no journal: the journal DIR/j.sqlite cannot be used: database is locked",
         "журнала нет: журналом DIR/j.sqlite нельзя пользоваться: database is locked"},
        {"journal not written", JournalWriteNotice("disk I/O error"),
         "cannot write the journal: disk I/O error", "не удаётся записать журнал: disk I/O error"},
        {"no signal decided", FiguresText(TrackFigures{}), "hit - (none decided) base -",
         "попадания - (решённых нет) база -"},
        {"a signal's outcome", OutcomeWord(JournalOutcome::Miss), "miss", "промах"},
        {"an argument that looks like a pattern", SaveFailedNotice("%2%1", "%1"),
         "cannot save signals: %2%1: %1", "не удаётся сохранить сигналы: %2%1: %1"},
    };
    for (const Case& c : cases) {
        const QString english = QString(c.english).replace(QLatin1String("DIR"), folder.path());
        const QString shown =
            QString(russian ? c.russian : c.english).replace(QLatin1String("DIR"), folder.path());
        QCOMPARE(QString::fromStdString(c.text.English()), english);
        QVERIFY2(Translated(c.text) == shown,
                 qPrintable(
                     QStringLiteral("%1: \"%2\"").arg(QLatin1String(c.what), Translated(c.text))));
    }
}

// The board joins the session's notices and the engine's caption, each in
// the language where it is words and as it is where it is figures.
void TranslationTest::theBoardsCaptionInTheLanguage() {
    const bool russian = qEnvironmentVariable("LANG").startsWith(QLatin1String("ru"));
    QCOMPARE(InstallTranslation({}, {QStringLiteral(QUILLMARK_QM_DIR)}), QString());
    SignalBoardWindow window;
    BoardLink link(&window);
    link.ShowCaption({SaveFailedNotice("/s/a.sig", "Read-only file system"),
                      UserText{"Captions", kDataErrorCaption, {}}});
    QCOMPARE(window.windowTitle(),
             russian ? QStringLiteral("не удаётся сохранить сигналы: /s/a.sig: Read-only file "
                                      "system | ошибка чтения данных! - Укажите верный путь к "
                                      "файлу .dat с ценами...")
                     : QStringLiteral("cannot save signals: /s/a.sig: Read-only file system | ") +
                           QLatin1String(kDataErrorCaption));
    link.ShowCaption({Verbatim("USDCHF 3/20    analyse progress: 42%")});
    QCOMPARE(window.windowTitle(), QStringLiteral("USDCHF 3/20    analyse progress: 42%"));
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
