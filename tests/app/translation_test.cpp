// The windows' languages: every text a user reads goes through the
// translation, the user's locale or --lang picks it, and a missing or damaged
// translation leaves the windows in English with one message.
#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEngine>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "alerts/desktop_sender.h"
#include "alerts/fake_sender.h"
#include "app/alerts_dialog.h"
#include "app/translation.h"
#include "app_fixture.h"
#include "board/about_dialog.h"
#include "board/signal_card_tip.h"
#include "board/track_line.h"
#include "board/track_record_dialog.h"
#include "board/tray_icon.h"
#include "chart/track_record_picture.h"
#include "commands/command_ids.h"
#include "dialogs/cell_reversal_dialog.h"
#include "dialogs/summary_sheet.h"
#include "document/summary_events.h"
#include "drawing/picture_object.h"
#include "drawing/shape_object.h"
#include "engine/signal_engine.h"
#include "journal/journal.h"
#include "journal/signal_card.h"
#include "journal/track_record.h"
#include "session/session_notices.h"
#include "storage/history_files.h"
#include "support/journal_row.h"
#include "support/temp_dir.h"
#include "view/board_link.h"
#include "view/object_properties.h"
#include "widgets/translated_text.h"

using namespace quillmark;

namespace {

// Put in front of each translated text. It is not a letter, so it does not change what IsData
// answers.
const QString kMark = QStringLiteral("\u2039");

// Marks every text that asks to be translated and that the translators
// have, so that an unmarked one on a window is a text that cannot be
// translated: one that bypasses the translation, or one that asks in a
// context or with a text that lupdate did not gather into the .ts files.
// Qt's own texts, of contexts the .ts files do not name, are marked too.
class PseudoTranslator : public QTranslator {
public:
    // Collects the translators' texts. In a .ts file the <name> of a context comes before the
    // <source> of its messages, so `context` holds the right name for each source that follows.
    // Reading fails hard, because with empty sets translate() would mark everything and the tests
    // would pass without checking anything.
    PseudoTranslator() {
        QFile file(QStringLiteral(QUILLMARK_TS_FILE));
        if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", QUILLMARK_TS_FILE);
        QXmlStreamReader ts(&file);
        QString context;
        // readNextStartElement() also returns false at an end tag, not just at the end of the
        // file. Testing atEnd() as well lets the loop step out of one element and into the next,
        // so the nested file is walked as a flat list.
        while (ts.readNextStartElement() || !ts.atEnd()) {
            if (!ts.isStartElement()) continue;
            if (ts.name() == u"name") {
                context = ts.readElementText();
                m_contexts.insert(context);
            } else if (ts.name() == u"source") {
                m_texts.insert(context + u'\n' + ts.readElementText());
            }
        }
    }
    // A null string tells Qt that this translator does not know the text, so the source is shown
    // without the mark and the checks find it. For a context listed in the .ts file, the exact
    // pair of context and source must be there; for an unlisted context the mark is given at once.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString name = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(source);
        if (m_contexts.contains(name) && !m_texts.contains(name + u'\n' + text)) return {};
        return kMark + text;
    }
    // A QTranslator that has loaded no file reports itself empty, and installTranslator() returns
    // false for such a one without announcing a change of language.
    bool isEmpty() const override { return false; }

private:
    QSet<QString> m_contexts;
    // Keys of the form "context\nsource", so the same words under another context do not count as
    // known.
    QSet<QString> m_texts;
};

// Texts that are data, not words of the program: numbers, prices, times, and
// the named labels that show a document's values.
bool IsData(const QString& text) {
    // A single Latin letter makes it words: "1.2020" and "42%" are data, "USDCHF" is not and has
    // to be kept out by the caller. The test suits English sources only.
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// A file dialog's filter of patterns alone, such as "*.dat".
bool IsPattern(const QString& filter) {
    // The anchors demand that the whole filter be patterns: "*.dat *.csv" passes, whereas "Prices
    // (*.dat)" has a word in it and must be translated.
    return filter.contains(QRegularExpression(QStringLiteral("^(\\*\\.\\w+\\s*)+$")));
}

// "where what: text" of each text of `texts` that is not marked.
QStringList Unmarked(const QStringList& texts, const QString& where) {
    // Only the start of a text is looked at. A text joined from several parts can hide an
    // untranslated one behind the first mark, so callers split such texts before they pass them
    // here.
    QStringList unmarked;
    for (const QString& text : texts)
        if (!text.isEmpty() && !text.startsWith(kMark) && !IsData(text))
            unmarked << QStringLiteral("%1: \"%2\"").arg(where, text);
    return unmarked;
}

// "where: text" of each text on `top` and its children that is not marked.
QStringList UnmarkedTexts(QWidget& top, const QString& where) {
    // Gathers the texts by kind of widget. findChildren() goes through all levels but leaves out
    // `top` itself, which is why its title and tip are checked first.
    QStringList unmarked;
    const auto check = [&](const QString& text, const QString& what) {
        unmarked << Unmarked({text}, where + u' ' + what);
    };
    check(top.windowTitle(), QStringLiteral("title"));
    check(top.toolTip(), QStringLiteral("tip"));
    // Qt gives the labels inside a message box object names, and the label check below skips named
    // labels, so the box is asked for its texts directly.
    if (auto* message = qobject_cast<QMessageBox*>(&top)) {
        check(message->text(), QStringLiteral("message"));
        check(message->informativeText(), QStringLiteral("message"));
    }
    if (auto* files = qobject_cast<QFileDialog*>(&top))
        for (const QString& filter : files->nameFilters())
            if (!IsPattern(filter)) check(filter, QStringLiteral("filter"));
    for (auto* widget : top.findChildren<QWidget*>())
        check(widget->toolTip(), QStringLiteral("tip"));
    // isHidden() rather than !isVisible(): several dialogs are checked without being shown, and
    // all their children would count as invisible, while isHidden() is true just for those hidden
    // on their own account. Labels with an object name show values of a document.
    for (auto* label : top.findChildren<QLabel*>())
        if (!label->isHidden() && label->objectName().isEmpty())
            check(label->text(), QStringLiteral("label"));
    for (auto* button : top.findChildren<QAbstractButton*>())
        if (!button->isHidden()) check(button->text(), QStringLiteral("button"));
    for (auto* group : top.findChildren<QGroupBox*>())
        if (!group->isHidden()) check(group->title(), QStringLiteral("group"));
    for (auto* tabs : top.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) check(tabs->tabText(i), QStringLiteral("tab"));
    // An action in a menu need not be a child of the window that shows it, so the actions of menu
    // bars and menus are added to the children. One action can then be met twice, and
    // removeDuplicates() drops the repeated complaint.
    QList<QAction*> actions = top.findChildren<QAction*>();
    for (auto* bar : top.findChildren<QMenuBar*>()) actions << bar->actions();
    for (auto* menu : top.findChildren<QMenu*>()) {
        check(menu->title(), QStringLiteral("menu"));
        actions << menu->actions();
    }
    // Separators have no words, and actions that carry the quillmarkRecentItem property are left
    // out.
    for (auto* action : actions)
        if (!action->isSeparator() && !action->property("quillmarkRecentItem").toBool())
            check(action->text(), QStringLiteral("action"));
    unmarked.removeDuplicates();
    return unmarked;
}

// Every text a painter draws on it; the lines of a wrapped text are one.
class TextRecorder : public QPaintDevice {
public:
    // A paint device that draws nothing and keeps the strings, for text that is painted and so
    // cannot be found on a child widget. The engine writes into m_texts through a reference, so
    // m_texts has to be declared before m_engine and the recorder must not be copied.
    explicit TextRecorder(QSize size) : m_size(size), m_engine(m_texts) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& Texts() const { return m_texts; }

protected:
    // Answers the painter's questions about the device. The fixed 96 dpi makes the layout of text
    // independent of the screen.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            // Qt expects the pixel ratio multiplied by this scale, so the scale alone means a
            // ratio of 1. The default below would be read as a ratio near zero.
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            default:
                return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claims all features, so that QPainter hands its calls over as they are and does not
        // emulate something the engine lacks.
        explicit Engine(QStringList& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        // Joins the lines of a wrapped text, so that one mark at its start covers them all. A
        // piece belongs to the previous one when it starts at the same x and lies below it by at
        // most 1.3 line heights. With an ascent of 11 and a descent of 3 the limit is 18.2: a
        // piece 16 lower is joined, one 20 lower begins a new text.
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const qreal line = (item.ascent() + item.descent()) * 1.3;
            const bool nextLine = !m_texts.isEmpty() && at.x() == m_last.x() &&
                                  at.y() > m_last.y() && at.y() - m_last.y() <= line;
            if (nextLine)
                m_texts.last() += u' ' + item.text();
            else
                m_texts << item.text();
            // Updated for joined pieces too, so a third line is measured from the second and not
            // from the first.
            m_last = at;
        }
        Type type() const override { return User; }

    private:
        QStringList& m_texts;
        QPointF m_last;
    };

    QSize m_size;
    QStringList m_texts;
    // paintEngine() is const but must return an engine that can be changed.
    mutable Engine m_engine;
};

// A journal of one instrument: a buy that hits, a sell that misses, an open buy.
std::string SmallJournal(const testing::TempDir& dir) {
    // Writes the journal into `dir` and returns its path; the callers open it again by that path.
    // The quotes rise from 1.2000 to 1.2020, which decides the first two rows: the buy hits and
    // the sell misses.
    const std::string path = dir / kJournalFileName;
    Journal journal(path);
    JournalRow row = testing::SignalRow();
    row.level = 20;
    row.repeat = 4;
    row.strength = 12;
    journal.Add(row);
    row.side = Side::Sell;
    journal.Add(row);
    journal.Quote(row.stream, 1.2000, "1.2000", row.time, 0.0020);
    journal.Quote(row.stream, 1.2020, "1.2020", row.time, 0.0020);
    // Added after the quotes, so nothing has decided it and it stays open. The strength 7 and the
    // price "1.2020" are the ones by which the signal card is looked up later.
    row.side = Side::Buy;
    row.price = "1.2020";
    row.strength = 7;
    journal.Add(row);
    // Puts the rows on disk before anyone else opens the file.
    journal.Flush();
    return path;
}

// Finds the translators that are children of the application object, as InstallPseudoTranslator
// makes them. A translator left installed would go on translating in the tests that follow. The
// list from findChildren() is separate from the children, so deleting within the loop does not
// disturb it.
void RemoveTranslators() {
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The compiled translation of the build; the data rows offer it whole and cut short.
QString RussianQm() {
    return QStringLiteral(QUILLMARK_QM_DIR "/quillmark_ru.qm");
}

}  // namespace

// One part of the tests installs PseudoTranslator and looks for texts without its mark; the other
// installs the real Russian translation and compares exact words. The modal hook stands in for the
// user, so no dialog waits for input.
class TranslationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() {
        // The windows go first: removing a translator announces a change of language, which open
        // windows would still receive.
        m_fixture.TearDown();
        RemoveTranslators();
    }
    void everyTextOnTheWindowsIsTranslatable();
    void theBoardsOwnWindowsAreTranslatable();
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

namespace {
// installTranslator() does not take ownership, so the application object becomes the parent; this
// is also how RemoveTranslators finds it. Must run before the windows are built, or their texts
// would be set without marks.
void InstallPseudoTranslator() {
    auto* pseudo = new PseudoTranslator;
    pseudo->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(pseudo);
}
}  // namespace

// Walks the program through its windows, menus, edits and prompts and gathers the unmarked texts
// in one list. It is checked at the very end, so a failure names all of them at once and not just
// the first.
void TranslationTest::everyTextOnTheWindowsIsTranslatable() {
    InstallPseudoTranslator();
    QStringList unmarked;
    QStringList prompts;
    QString history;  // the answer to the history prompt
    // Colours and shape properties are chosen, so that their edits are made.
    SetModalHookForTests([&](QDialog& dialog) {
        // Records each dialog that comes up. The counts of this list further down prove that the
        // prompts really appeared.
        prompts << dialog.windowTitle();
        auto* message = qobject_cast<QMessageBox*>(&dialog);
        // The history's own fault is the storage's text; its box is the window's.
        if (message && !history.isEmpty())
            unmarked << Unmarked({message->windowTitle()}, QStringLiteral("history message"));
        else
            unmarked << UnmarkedTexts(dialog, QStringLiteral("prompt"));
        // While `history` is set, a file dialog is answered with that path. At other times it
        // falls through and is rejected, so no file is opened or saved.
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (files && !history.isEmpty()) {
            files->selectFile(history);
            QMetaObject::invokeMethod(files, "accept");
            return files->result();
        }
        // The title is compared with the mark in front, since it has been translated by the time
        // the dialog reaches the hook.
        if (qobject_cast<QColorDialog*>(&dialog) ||
            dialog.windowTitle() == kMark + QStringLiteral("Shape Properties")) {
            QMetaObject::invokeMethod(&dialog, "accept");
            return dialog.result();
        }
        return int(QDialog::Rejected);
    });
    // English: no translation of the locale comes before the marks.
    m_fixture.app = std::make_unique<Application>();
    QVERIFY(m_fixture.app->InitInstance({QStringLiteral("--lang"), QStringLiteral("en")}));
    QVERIFY(m_fixture.Window());
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.Window()));
    // The prompt comes up after InitInstance has returned, so the event loop has to run until it
    // is there.
    QTRY_VERIFY(!prompts.isEmpty());  // the price file prompt
    QCOMPARE(prompts.constFirst(), kMark + QStringLiteral("Where is the price file?"));

    unmarked << UnmarkedTexts(*m_fixture.Frame(), QStringLiteral("main window"));
    SignalBoardWindow& board = *m_fixture.Window();
    unmarked << UnmarkedTexts(board, QStringLiteral("board"));
    unmarked << UnmarkedTexts(board.Tray().Menu(), QStringLiteral("tray menu"));
    // The balloon's texts are not on a widget that could be searched, so they are asked for
    // directly.
    unmarked << Unmarked({TrayIcon::BalloonTitle(), TrayIcon::BalloonText()},
                         QStringLiteral("tray message"));
    // The header paints its words: the counter and the signals a history left out.
    board.SetLeftOutSignals(3);
    // As large as the rectangle given to DrawBoard. It is declared before the painter because a
    // paint device must outlive the painter on it.
    TextRecorder header(QSize(1600, 120));
    QPainter painter(&header);
    board.DrawBoard(painter, QRect(0, 0, 1600, 120));
    painter.end();
    // An empty recording would have no unmarked text either, and the check after it would pass for
    // nothing.
    QVERIFY(!header.Texts().isEmpty());
    unmarked << Unmarked(header.Texts(), QStringLiteral("board header"));

    // Every edit's name in the Edit menu, the menu of drawing objects, and
    // the properties of a shape and of a picture.
    PageView& view = *m_fixture.View();
    Drawing& drawing = view.Document();
    auto shape = std::make_unique<ShapeObject>(EdgeRect(0, 100, 100, 0));
    shape->m_shapeKind = shapeRectangle;
    // Kept before the object is moved, since the drawing owns the shape from AddObject on.
    PageObject* rectangle = shape.get();
    drawing.AddObject(std::move(shape));
    view.ChooseObject(rectangle, false);
    // The Edit menu's text is refreshed by UpdateActions(), so it has to run before the text is
    // read.
    const auto undoText = [&] {
        m_fixture.Frame()->UpdateActions();
        return m_fixture.Frame()->Action(cmd::EditUndo)->text();
    };
    // The order counts: the cut fills the clipboard for the paste, and EditClear is last, so that
    // its "Delete" is the name left in the Undo item when the loop ends.
    for (const int command : {cmd::MoveToFront, cmd::MoveToBack, cmd::MoveForward, cmd::MoveBack,
                              cmd::LineColor, cmd::FillColor, cmd::EditProperties, cmd::PaperColor,
                              cmd::EditCut, cmd::EditPaste, cmd::EditClear}) {
        // A command may leave another choice behind, so the shape is chosen again before each one.
        view.ChooseObject(rectangle, false);
        const QString before = undoText();
        m_fixture.Frame()->TriggerCommand(command);
        if (undoText() == before) continue;  // not possible in this order: no edit
        // The cut took the old rectangle off the page and the paste made a new object, so the
        // pointer moves on to that one for the command that follows.
        if (command == cmd::EditPaste && !view.m_chosenObjects.empty())
            rectangle = view.m_chosenObjects.front();
        // "&Undo Move To Front\tCtrl+Z": both words are translated.
        if (undoText().count(kMark) != 2) unmarked << QStringLiteral("undo: ") + undoText();
    }
    // Proves that the loop did make edits: were all commands skipped as impossible, no complaint
    // would have been recorded.
    QVERIFY2(undoText().contains(kMark + QStringLiteral("Delete")), qPrintable(undoText()));
    // The page has lost its rectangle to EditClear, so a new shape is needed for the object menu.
    // Its box runs from 0 to 100 both ways, and the point (50, 50) used below is its centre.
    auto again = std::make_unique<ShapeObject>(EdgeRect(0, 100, 100, 0));
    again->m_shapeKind = shapeEllipse;
    drawing.AddObject(std::move(again));
    QWidget* paper = view.viewport();
    view.ShowContextMenu(paper->mapToGlobal(view.DocToClient(QPoint(50, 50))));
    QVERIFY(view.ContextMenu());
    unmarked << UnmarkedTexts(*view.ContextMenu(), QStringLiteral("object menu"));
    view.ContextMenu()->close();
    PictureObject picture(EdgeRect(0, 100, 100, 0));
    // Shown twice, first for a picture with no data behind it and then with some, since the two
    // cases may tell the user different things.
    ShowObjectProperties(picture, nullptr);
    picture.m_clientItem = std::make_unique<PictureData>(&picture);
    ShowObjectProperties(picture, nullptr);
    // A clipboard without a picture, and the documents' own prompts and problems.
    QVERIFY(!view.EmbedFromData(QMimeData(), QPoint()));
    // The five calls after this are expected to bring up five dialogs in all. The hook rejects
    // them, so the document stays open and unsaved.
    const int shown = prompts.size();
    m_fixture.app->OpenDocumentFile(m_fixture.Path(QStringLiteral("missing.drw")));
    m_fixture.app->OnFileOpen();
    m_fixture.app->SaveDocument(drawing, true);
    m_fixture.app->SaveModified(drawing);
    m_fixture.app->SendDocument(drawing);
    QCOMPARE(prompts.size(), shown + 5);
    // Setting this switches the hook to its history answers: the file dialog picks the broken file
    // and the message box that follows has just its title checked. Hence two more prompts, seven
    // in all.
    history = m_fixture.Write(QStringLiteral("broken.his"), "not a history");
    view.OnHistoryOpen();
    QCOMPARE(prompts.size(), shown + 7);  // the history asked for, and its fault
    // Puts the hook back to checking whole dialogs.
    history.clear();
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

// The alerts, the track record with its picture, a bar's card and the
// header's track line.
void TranslationTest::theBoardsOwnWindowsAreTranslatable() {
    InstallPseudoTranslator();
    QStringList unmarked;
    testing::TempDir dir;
    // The journal lies in the temporary folder, which must live as long as the dialogs and cards
    // that read it.
    const std::string journalPath = SmallJournal(dir);

    AlertConfig config;
    config.found = true;
    config.path = QString::fromStdString(dir / "alerts.ini");
    ChannelConfig channel;
    channel.name = QStringLiteral("hook");
    channel.kind = ChannelKind::Webhook;
    // Rules with values, so that the dialog has to word the lowest strength and the cooldown as
    // well.
    channel.rules.lowestStrength = 40;
    channel.rules.cooldownSeconds = 300;
    config.channels.push_back(channel);
    // Shared with the fake sender by reference, so it is declared before the dispatcher and
    // outlives it.
    testing::SenderState hook;
    AlertDispatcher alerts(
        config, [&](const ChannelConfig&) { return std::make_unique<testing::FakeSender>(hook); },
        QString::fromStdString(dir / "delivery.jsonl"));
    AlertsDialog dialog(alerts);
    unmarked << UnmarkedTexts(dialog, QStringLiteral("alerts"));
    // "hook (webhook): every instrument; ...": the name and kind are the file's.
    const QString rules = dialog.Channels()->item(0)->text().section(QStringLiteral(": "), 1);
    // Each clause between semicolons is checked by itself, because a mark on the first would hide
    // an untranslated one after it.
    unmarked << Unmarked(rules.split(QStringLiteral("; ")), QStringLiteral("alert rules"));
    dialog.SendTest();
    // Checked twice: right after sending, when the channel has not answered yet, and again once
    // the answer with the channel's name has arrived.
    unmarked << Unmarked({dialog.Results()->text()}, QStringLiteral("alerts result"));
    QTRY_VERIFY(dialog.Results()->text().contains(QStringLiteral("hook")));
    unmarked << Unmarked({dialog.Results()->text()}, QStringLiteral("alerts answer"));
    // The same configuration without file and channels gives the dialog's other wording. With no
    // channel there is no sender to make, so the factory is left empty.
    config.found = false;
    config.channels.clear();
    AlertDispatcher none(config, {}, QString::fromStdString(dir / "delivery.jsonl"));
    AlertsDialog empty(none);
    unmarked << UnmarkedTexts(empty, QStringLiteral("no alerts"));
    empty.SendTest();
    unmarked << Unmarked({empty.Results()->text()}, QStringLiteral("no alerts result"));

    // What the alerts say, on the desktop and through every channel.
    AlertMessage message = TestAlert();
    // First the test message, with a count above one, then each listed kind of event with the test
    // flag off, since title and text depend on both.
    message.count = 3;
    QStringList said{message.Title(), message.Text(), NotificationBody(message)};
    message.test = false;
    for (const auto kind :
         {AlertEvent::Kind::Signal, AlertEvent::Kind::FeedStale, AlertEvent::Kind::FeedBack,
          AlertEvent::Kind::SaveFailed, AlertEvent::Kind::SaveSaved, AlertEvent::Kind::Started,
          AlertEvent::Kind::Stopped}) {
        message.event.kind = kind;
        said << message.Title() << message.Text();
    }
    unmarked << Unmarked(said, QStringLiteral("alert"));

    TrackRecordDialog track(journalPath);
    unmarked << UnmarkedTexts(track, QStringLiteral("track record"));
    QVERIFY(!track.Picture().isNull());
    const Journal journal(journalPath, true);
    // Painted once with the journal's records and once with none, because the empty picture has
    // words of its own.
    for (const auto& records :
         {TrackRecords(journal.Rows(), journal.BlindDays(), 0), std::vector<TrackRecord>{}}) {
        TextRecorder picture(TrackRecordPictureSize(records));
        QPainter painter(&picture);
        PaintTrackRecord(painter, records, 1.5, QStringLiteral("title"));
        painter.end();
        // The weeks and the numbers in their columns are data.
        QStringList words;
        // A week label such as "2024-W11" contains a letter, so IsData would take it for words.
        // The title is the test's own string and was not translated.
        for (const QString& text : picture.Texts())
            if (text != u"title" && !text.contains(QRegularExpression(QStringLiteral("^\\d{4}-W"))))
                words << text;
        unmarked << Unmarked(words, QStringLiteral("track record picture"));
    }

    ChartSettings settings{};
    settings.sensitivity = 3;
    settings.profitLevel = 20;
    settings.strengthDivisor = 1;
    BoardEntry bar;
    // Strength and price match the open buy that SmallJournal wrote last. Raising the strength to
    // 8 afterwards leaves no matching row and brings out the other wording.
    bar.direction = 0;
    bar.strength = 7;
    bar.priceText = "1.2020";
    unmarked << Unmarked({SignalCardText(journalPath, "USDCHF", settings, bar, 0)},
                         QStringLiteral("signal card"));
    bar.strength = 8;
    unmarked << Unmarked({SignalCardText(journalPath, "USDCHF", settings, bar, 0)},
                         QStringLiteral("signal card of no row"));
    TrackFigures figures;
    // Three wins and one loss make four decided signals, so the line has a result to put into
    // words.
    figures.buys.wins = 3;
    figures.buys.losses = 1;
    unmarked << Unmarked({TrackLineOf(figures).text}, QStringLiteral("track line"));

    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

// The test runs under LANG=ru_RU.UTF-8 and under LANG=en_US.UTF-8.
void TranslationTest::theLocaleChoosesTheLanguage() {
    // The expected words follow the same variable that sets the locale, so one test covers both
    // runs.
    const bool russian = qEnvironmentVariable("LANG").startsWith(QLatin1String("ru"));
    // An empty language leaves the choice to the locale, and an empty answer means there was
    // nothing to tell the user.
    QCOMPARE(InstallTranslation({}, {QStringLiteral(QUILLMARK_QM_DIR)}), QString());

    QString promptTitle;
    SetModalHookForTests([&](QDialog& dialog) {
        // Keeps the title of the first file dialog only, which is the prompt for the price file.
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
    // The alerts' item finds the board's menu whatever its title says.
    QStringList items;
    // Searched among all actions of the window, so the test does not depend on the item's place in
    // a menu.
    for (const QAction* action : m_fixture.Window()->findChildren<QAction*>())
        items << action->text();
    QVERIFY2(
        items.contains(russian ? QStringLiteral("Оповещения...") : QStringLiteral("Alerts...")),
        qPrintable(items.join(QStringLiteral(", "))));

    CellReversalDialog cells;
    QStringList labels;
    for (auto* label : cells.findChildren<QLabel*>()) labels << label->text();
    const QStringList expected =
        russian ? QStringList{"Чуствительность клетки", "Реверс", "Реверс", "Реверс"}
                : QStringList{"Cell sensitivity", "Reversal", "Reversal", "Reversal"};
    // Compared as a list, so the order of the labels in the dialog counts as well as their words.
    QCOMPARE(labels, expected);

    SettingsDialog settings(*m_fixture.Window());
    QStringList groups;
    for (auto* group : settings.findChildren<QGroupBox*>()) groups << group->title();
    // value(1) is the second group box; with fewer boxes it gives an empty string and the
    // comparison fails in the ordinary way.
    QCOMPARE(groups.value(1),
             russian ? QStringLiteral("Чувствительность") : QStringLiteral("Sensitivity"));
    // Asks for these texts directly, without opening the windows that show them. The context must
    // be spelled as in the translation file, and the two differ there: one has the namespace in
    // front, the other has not.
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

    // The real translation is read once and offered whole in some rows and damaged in others, so
    // the good and the bad files differ only in what was done to them.
    QFile real(RussianQm());
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray qm = real.readAll();
    const QString english = QStringLiteral("Where is the price file?");
    const QString russian = QStringLiteral("Укажите где данные!!!");
    QTest::newRow("russian") << "ru" << qm << "" << russian;
    QTest::newRow("russian of russia") << "ru_RU" << qm << "" << russian;
    QTest::newRow("english") << "en" << qm << "" << english;
    // A known language without a translation is told apart from an unknown one: German is named in
    // words, "klingon" is quoted as the user wrote it.
    QTest::newRow("no translation") << "de" << qm << "no translation into German" << english;
    QTest::newRow("unknown") << "klingon" << qm << "unknown language \"klingon\"" << english;
    QTest::newRow("missing") << "ru" << QByteArray("-") << "is missing" << english;
    QTest::newRow("damaged") << "ru" << QByteArray("not a translation at all") << "cannot be read"
                             << english;
    QTest::newRow("empty") << "ru" << QByteArray() << "cannot be read" << english;
    // Begins like the real file but breaks off after 16 bytes, so looking at the beginning alone
    // would not reveal the damage.
    QTest::newRow("cut short") << "ru" << qm.left(16) << "cannot be read" << english;
}

void TranslationTest::installingATranslation() {
    QFETCH(QString, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QTemporaryDir folder;
    // The block matters: the file is closed when `qm` goes out of scope, so its bytes are on disk
    // before InstallTranslation reads them.
    if (file != "-") {
        QFile qm(folder.filePath(QStringLiteral("quillmark_ru.qm")));
        QVERIFY(qm.open(QIODevice::WriteOnly));
        qm.write(file);
    }
    // The row's own folder is the only place offered, so a translation elsewhere on the machine is
    // not found by way of this list.
    const QString told = InstallTranslation(language, {folder.path()});
    // An empty `message` in the row means success, and then nothing may be said. Any fault has to
    // name its cause and also tell the user that the windows stay in English.
    if (message.isEmpty())
        QCOMPARE(told, QString());
    else
        QVERIFY2(told.contains(message) && told.contains(QLatin1String("English")),
                 qPrintable(told));
    QCOMPARE(QCoreApplication::translate("PageView", "Where is the price file?"), title);
}

// Both separators are accepted, "en_US" as well as "de-DE". "C" is a locale but names no language,
// and a word such as "russian" is not a code.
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
    // A failed QVERIFY returns from this helper alone. The test is still marked as failed, but it
    // runs on to the lines after the call.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("empty.his", {});
    // Ten bytes, fewer than the 24 of one point, so the fault has to give both numbers.
    write("short.his", "0123456789");
    write("points.his", QByteArray(2 * 24, '\0'));  // two points of price 0

    // DIR stands for the temporary folder, whose name is known only at run time. `what` names the
    // case in the output of a failure.
    struct Case {
        const char* what;
        UserText text;
        QString english;
        QString russian;  // DIR: the folder
    };
    // The history faults are worked out while this table is built, so their files must exist by
    // now. Paths, set names and the system's own error texts stay as they are in Russian too. The
    // last case has arguments that look like placeholders: filling them in one after the other
    // would replace the "%1" inside the first argument.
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
        // replace() changes the string it is called on, so it works on a copy and leaves the table
        // alone.
        const QString english = QString(c.english).replace(QLatin1String("DIR"), folder.path());
        const QString shown =
            QString(russian ? c.russian : c.english).replace(QLatin1String("DIR"), folder.path());
        // Checked under both locales: the English text must not follow the language of the
        // windows, while Translated() must.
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
    // Two texts are joined with " | ". The second carries its context and source and is looked up
    // when shown, so each part is translated by itself while the path and the system's error stay
    // as given.
    link.ShowCaption({SaveFailedNotice("/s/a.sig", "Read-only file system"),
                      UserText{"Captions", kDataErrorCaption, {}}});
    QCOMPARE(window.windowTitle(),
             russian ? QStringLiteral("не удаётся сохранить сигналы: /s/a.sig: Read-only file "
                                      "system | ошибка чтения данных! - Укажите верный путь к "
                                      "файлу .dat с ценами...")
                     : QStringLiteral("cannot save signals: /s/a.sig: Read-only file system | ") +
                           QLatin1String(kDataErrorCaption));
    // A single text replaces the whole caption, without a separator. Verbatim text is the same in
    // both languages, and its run of four spaces is kept.
    link.ShowCaption({Verbatim("USDCHF 3/20    analyse progress: 42%")});
    QCOMPARE(window.windowTitle(), QStringLiteral("USDCHF 3/20    analyse progress: 42%"));
}

// Makes the Qt application object before the tests run; the translators are installed on it and
// belong to it.
QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
