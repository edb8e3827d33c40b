/*
 * Drives the application in-process through a shared fixture and checks how whole drawings behave:
 * colour and page size, saving and reopening, refusal of damaged files, windows and panes,
 * printing and preview. A test that needs the program calls Start on the fixture, then puts a
 * callable into answerOther before it triggers a command whose dialog has to be answered. The
 * command-line tests start the built program as a separate process, so they first save a drawing
 * to disk and then judge exit code, output and PDF. The external tools pdftoppm and pdfinfo read
 * that PDF independently of Qt.
 */
#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QColorDialog>
#include <QFileDialog>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "app/document_window.h"
#include "app/draw_print.h"
#include "app_fixture.h"
#include "commands/command_ids.h"
#include "document/drawing_file.h"
#include "drawing/drawing.h"
#include "drawing/shape_object.h"
#include "widgets/program_settings.h"

using namespace quillmark;

namespace {

// Answers a file dialog with a path, a colour dialog with a colour.
std::function<int(QDialog&)> Choose(const QString& path) {
    return [path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files) return int(QDialog::Rejected);
        // Without this option, accepting a save dialog on a file that exists would open a second
        // question that nothing here answers.
        files->setOption(QFileDialog::DontConfirmOverwrite);
        files->selectFile(path);
        // QFileDialog makes accept() protected, so it is called by name through the slot that
        // QDialog declares. Returning result() afterwards reports whether the dialog really took
        // the path.
        QMetaObject::invokeMethod(files, "accept");
        return files->result();
    };
}
// The same scheme for colours. A dialog of another type is rejected, so a command that opens the
// wrong one fails in the test instead of waiting for input.
std::function<int(QDialog&)> Choose(const QColor& colour) {
    return [colour](QDialog& dialog) {
        auto* colours = qobject_cast<QColorDialog*>(&dialog);
        if (!colours) return int(QDialog::Rejected);
        colours->setCurrentColor(colour);
        QMetaObject::invokeMethod(colours, "accept");
        return colours->result();
    };
}

// Keeps four page edges as they are given. Page y grows upwards, so top is usually the larger
// number: Bounds(0, 100, 100, 0) has top() 100 and bottom() 0, and its height() is negative. Read
// the edges, not the size.
QRect Bounds(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The default exit code of -1 stands for a program that did not run to its end, so it cannot be
// confused with the 0 and 1 the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the built program with folder as its working directory and collects what it wrote. A failed
// start or a run of more than 30 seconds gives a default Run, whose exit code fails the caller's
// comparison.
Run Program(const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child draws to memory, so it needs no display of its own.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLMARK_PROGRAM), arguments);
    if (!process.waitForFinished(30000)) return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

class DrawingDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and, for a data-driven test, around
    // each row, so rows do not share a program or its messages.
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void paperColourAndPageSurviveSaveAndReopen();
    void damagedFilesAreRefusedWithTheirName_data();
    void damagedFilesAreRefusedWithTheirName();
    void openingAnOpenDrawingBringsItToTheFront();
    void frontObjectIsTheLastOneThatMeetsThePoint();
    void pageFollowsTheScreenAndViewsShareItsCoordinates();
    void splitterHoldsUpToFourViews();
    void chartBringsTheHiddenFrameBack();
    void printToPdfWritesThePaper();
    void printOfADamagedFileFails();
    void printSetupHoldsForPrintPreviewAndThePage();
    void previewPagesSurviveARestart();
    void helpAndVersionAnswer();

private:
    // Looked up through the active frame at each call, so after a close and reopen it gives the
    // new drawing. Call it only while a document frame is open, and do not keep the reference
    // across a close.
    Drawing& Document() const { return *m_fixture.Frame()->ActiveFrame()->Document(); }

    testing::AppFixture m_fixture;
};

// Follows one colour through its whole way: dialog, document, file, and a document loaded afresh
// from that file.
void DrawingDocumentTest::paperColourAndPageSurviveSaveAndReopen() {
    m_fixture.Start();
    QCOMPARE(Document().PaperColourRef(), 0u);  // a new drawing is black
    m_fixture.answerOther = Choose(QColor(0x40, 0x80, 0xFF));
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::PaperColor));
    // The colour value holds red in its lowest byte: red 0x40, green 0x80 and blue 0xFF make
    // 0x00FF8040.
    QCOMPARE(Document().PaperColourRef(), 0x00FF8040u);
    QVERIFY(Document().IsModified());

    const QString path = m_fixture.Path("chart.drw");
    // The answer has to be replaced before the next command, because the colour answer would
    // reject a file dialog.
    m_fixture.answerOther = Choose(path);
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileSaveAs));
    QVERIFY(!Document().IsModified());
    QCOMPARE(m_fixture.Frame()->ActiveFrame()->windowTitle(), QStringLiteral("chart.drw"));
    // Reading the file itself shows that the colour reached the disk; the open document would give
    // the same value from memory.
    const DrawingFile stored = ReadDrawingFile(path.toStdString());
    QCOMPARE(stored.contents.m_paperColour, 0x00FF8040u);

    // The drawing is closed first so that opening the path has to load the file and cannot just
    // return to a frame that already shows it.
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FileClose));
    QVERIFY(m_fixture.Frame()->DocumentFrames().isEmpty());
    QVERIFY(m_fixture.app->OpenDocumentFile(path));
    QCOMPARE(Document().PaperColourRef(), 0x00FF8040u);
    QCOMPARE(Document().PathName(), path);
    QCOMPARE(m_fixture.app->RecentFiles().constFirst(), path);
    QVERIFY(m_fixture.messages.isEmpty());
}

void DrawingDocumentTest::damagedFilesAreRefusedWithTheirName_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("a drawing, honestly\n");
    // Eight signature bytes and 504 zeros make 512 bytes, the length of a compound file header. A
    // check of the signature alone would let this row through; the refusal must come from reading
    // further.
    QTest::newRow("compound header only")
        << QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0');
}

void DrawingDocumentTest::damagedFilesAreRefusedWithTheirName() {
    QFETCH(QByteArray, content);
    m_fixture.Start();
    const QString path = m_fixture.Write("damaged.drw", content);
    // Kept so that the list of frames can be compared with its state before the failed opening: no
    // frame may be added, and the existing one may not be replaced.
    DocumentWindow* before = m_fixture.Frame()->ActiveFrame();
    QVERIFY(!m_fixture.app->OpenDocumentFile(path));
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY2(m_fixture.messages.constFirst().contains(path), qPrintable(m_fixture.messages[0]));
    QCOMPARE(m_fixture.Frame()->DocumentFrames(), QList<DocumentWindow*>{before});
    QCOMPARE(QFileInfo(path).size(), qint64(content.size()));  // the file is left alone
}

// Saves the open drawing under a path and opens that same path again. The call has to succeed
// while the number of frames stays at one.
void DrawingDocumentTest::openingAnOpenDrawingBringsItToTheFront() {
    m_fixture.Start();
    const QString path = m_fixture.Path("one.drw");
    QString error;
    QVERIFY2(Document().OnSaveDocument(path, error), qPrintable(error));
    QVERIFY(m_fixture.app->OpenDocumentFile(path));
    QCOMPARE(m_fixture.Frame()->DocumentFrames().size(), 1);
}

void DrawingDocumentTest::frontObjectIsTheLastOneThatMeetsThePoint() {
    Drawing document(QStringLiteral("Zel9"));
    // The two squares overlap between 50 and 100 on both axes, so (60, 60) meets both and only
    // their order decides, while (10, 10) meets the back one alone.
    auto back = std::make_unique<ShapeObject>(Bounds(0, 100, 100, 0));
    auto front = std::make_unique<ShapeObject>(Bounds(50, 150, 150, 50));
    // The plain pointers are taken before the moves below hand ownership to the document; they
    // serve to compare identities afterwards.
    PageObject* backObject = back.get();
    PageObject* frontObject = front.get();
    document.AddObject(std::move(back));
    document.AddObject(std::move(front));
    QCOMPARE(frontObject->m_owner, &document);
    QVERIFY(document.IsModified());

    QCOMPARE(document.FrontObjectAt(QPoint(60, 60)), frontObject);
    QCOMPARE(document.FrontObjectAt(QPoint(10, 10)), backObject);
    QCOMPARE(document.FrontObjectAt(QPoint(100, 10)), nullptr);  // right edge is outside
    QCOMPARE(document.FrontObjectAt(QPoint(-1, 10)), nullptr);

    // RemoveObject gives the ownership back. Holding it in removed keeps frontObject a valid
    // pointer for the second removal, which finds nothing and returns null.
    const std::unique_ptr<PageObject> removed = document.RemoveObject(frontObject);
    QCOMPARE(removed.get(), frontObject);
    QCOMPARE(document.FrontObjectAt(QPoint(60, 60)), backObject);
    QCOMPARE(document.RemoveObject(frontObject), nullptr);
}

void DrawingDocumentTest::pageFollowsTheScreenAndViewsShareItsCoordinates() {
    // The screen's width is kept and its height loses 100: 1080 becomes 980.
    QCOMPARE(ScreenPageSize(QSize(1920, 1080)), QSize(1920, 980));
    QCOMPARE(PrinterPageSize(QSizeF(215.9, 279.4)), QSize(1062, 602));  // Letter

    m_fixture.Start();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(Document().PageSize(), ScreenPageSize(screen));
    PageView* view = m_fixture.View();
    const QSize scroll = view->ScrollSize();
    const QPoint centre = view->DocToClient(QPoint(0, 0));
    // The page's origin lies in the middle of the scrolled area, so page coordinates run negative
    // to the left of it and below it.
    QCOMPARE(centre, QPoint(scroll.width() / 2, scroll.height() / 2));
    const QPoint up = view->DocToClient(QPoint(0, 100));
    QVERIFY(up.y() < centre.y());  // y grows upwards on the page
    // A point with a negative y has to come back exactly, which catches a wrong sign or a shift in
    // either direction of the conversion.
    QCOMPARE(view->ClientToDoc(view->DocToClient(QPoint(123, -45))), QPoint(123, -45));
    QCOMPARE(view->DocToClient(QRect(QPoint(0, 100), QPoint(100, 0))).topLeft(), up);
}

void DrawingDocumentTest::splitterHoldsUpToFourViews() {
    m_fixture.Start();
    DocumentWindow* frame = m_fixture.Frame()->ActiveFrame();
    // One column split and one row split make two by two panes. After that both calls return false
    // and must leave the four views as they are.
    QVERIFY(frame->SplitColumn());
    QVERIFY(frame->SplitRow());
    QVERIFY(!frame->SplitRow());
    QVERIFY(!frame->SplitColumn());
    const QList<PageView*> views = frame->Views();
    QCOMPARE(views.size(), 4);
    for (PageView* view : views) {
        QCOMPARE(&view->Document(), &Document());
        QVERIFY(view->SignalWindow());
    }
    // Counts the panes once more by way of the document, which shows that FramesOf reaches all
    // four.
    qsizetype shown = 0;
    for (DocumentWindow* each : m_fixture.Frame()->FramesOf(Document()))
        shown += each->Views().size();
    QCOMPARE(shown, 4);

    frame->ActivateNextPane(true);
    // Waits with the event loop running, since the change of the active view may arrive only with
    // later events.
    QTRY_VERIFY(frame->ActiveView() != views[0]);
}

void DrawingDocumentTest::chartBringsTheHiddenFrameBack() {
    m_fixture.Start();
    MainWindow* frame = m_fixture.Frame();
    QVERIFY(!frame->isVisible());  // hidden by the board's first paint
    m_fixture.View()->ShowChart();
    QVERIFY(frame->isVisible());
    QVERIFY(frame->isMaximized());

    // The close box hides it again; the program goes on.
    QCloseEvent close;
    // Marks the event as coming from the window system, as a click on the close box does.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // The event is handed over directly because sendEvent would clear the spontaneous mark again.
    // The cast is needed since event() is protected in QWidget but public in QObject.
    static_cast<QObject*>(frame)->event(&close);
    QVERIFY(!frame->isVisible());
    QCOMPARE(frame->DocumentFrames().size(), 1);
}

void DrawingDocumentTest::printToPdfWritesThePaper() {
    m_fixture.Start();
    const QString drawing = m_fixture.Path("paper.drw");
    Document().SetPaperColour(QColor(0, 0, 255));
    QString error;
    QVERIFY2(Document().OnSaveDocument(drawing, error), qPrintable(error));

    const QString pdf = m_fixture.Path("out.pdf");
    // The child process sees only the file, so the colour has to be saved before this call.
    const Run run = Program({"--print-to", pdf, drawing}, m_fixture.Path("."));
    QCOMPARE(run.exitCode, 0);
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(5) == "%PDF-");

    // The page as a reader shows it: the blue paper, and no chart on it.
    QProcess raster;
    // Ten dots per inch are enough for a plain colour, and -singlefile keeps a page number out of
    // the name, so the result is page.png.
    raster.start(QStringLiteral("pdftoppm"),
                 {"-r", "10", "-png", "-singlefile", pdf, m_fixture.Path("page")});
    QVERIFY(raster.waitForFinished(30000));
    const QImage page(m_fixture.Path("page.png"));
    QVERIFY(!page.isNull());
    // Samples every seventh pixel in both directions, beginning at the very edge, so a white
    // margin at the top or left fails as well as a mark on the paper.
    for (int y = 0; y < page.height(); y += 7) {
        for (int x = 0; x < page.width(); x += 7)
            QCOMPARE(page.pixelColor(x, y), QColor(0, 0, 255));
    }
}

// A refused file has to show in three ways: exit code 1, its name on the error output, and no PDF
// left behind.
void DrawingDocumentTest::printOfADamagedFileFails() {
    m_fixture.Start();
    const QString drawing = m_fixture.Write("bad.drw", "no drawing");
    const QString pdf = m_fixture.Path("out.pdf");
    const Run run = Program({"--print-to", pdf, drawing}, m_fixture.Path("."));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("bad.drw"), run.errors.constData());
    QVERIFY(!QFile::exists(pdf));
}

// The user picks A5 landscape in Print Setup: Print, Preview and the page
// follow it for the rest of the run.
void DrawingDocumentTest::printSetupHoldsForPrintPreviewAndThePage() {
    m_fixture.Start();
    const QString pdf = m_fixture.Path("a5.pdf");
    QPageLayout previewed;
    // One answer serves all three dialogs and tells them apart by type. It holds pdf and previewed
    // by reference; the commands below run it while both are alive.
    m_fixture.answerOther = [&](QDialog& dialog) {
        if (auto* setup = qobject_cast<QPageSetupDialog*>(&dialog)) {
            QMetaObject::invokeMethod(setup, "accept");
            // Set after accept, so that this layout replaces whatever the dialog itself leaves on
            // the printer.
            setup->printer()->setPageLayout(
                QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF()));
            return int(QDialog::Accepted);
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            QMetaObject::invokeMethod(print, "accept");
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        }
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
            // The preview is not drawn here; its layout is only noted and compared at the end.
            previewed = preview->printer()->pageLayout();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FilePrintSetup));
    // Landscape puts the long side first, hence 210 by 148 millimetres.
    const QSize a5 = PrinterPageSize(QSizeF(210, 148));
    RecomputePage(Document());
    QCOMPARE(Document().PageSize(), a5);
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FilePrint));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match = size.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // A5 is 148 x 210 mm: 419.53 x 595.28 points, here the long side across.
    QVERIFY2(qAbs(match.captured(1).toDouble() - 595.28) < 1, qPrintable(text));
    QVERIFY2(qAbs(match.captured(2).toDouble() - 419.53) < 1, qPrintable(text));

    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FilePrintPreview));
    // The preview opens after a print to a file, so these checks also show that printing has not
    // disturbed the chosen layout.
    QCOMPARE(previewed.pageSize().id(), QPageSize::A5);
    QCOMPARE(previewed.orientation(), QPageLayout::Landscape);
    QCOMPARE(Document().PageSize(), a5);
}

// One page shows first; two facing pages chosen in a preview show after a
// restart.
void DrawingDocumentTest::previewPagesSurviveARestart() {
    // Stored settings outlive a run, so the key is removed here to start from the default and
    // again at the end to leave nothing for other tests.
    ProgramSettings()->remove(QStringLiteral("Settings/PreviewPages"));
    QList<QPrintPreviewWidget::ViewMode> shown;
    m_fixture.answerOther = [&shown](QDialog& dialog) {
        // If the preview widget or its button is not found, nothing is added to shown, and the
        // comparison of both runs at the end fails.
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        if (!pages) return int(QDialog::Rejected);
        auto* facing = dialog.findChild<QAction*>(QStringLiteral("facingModeAction"));
        if (!facing) return int(QDialog::Rejected);
        // The widget and the dialog's own button agree.
        if (facing->isChecked() != (pages->viewMode() == QPrintPreviewWidget::FacingPagesView))
            return int(QDialog::Rejected);
        // Noted before the button is triggered, so the list holds the mode each preview opened
        // with, not the one chosen in it.
        shown << pages->viewMode();
        facing->trigger();  // as the user does
        return int(QDialog::Accepted);
    };
    m_fixture.Start();
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FilePrintPreview));
    QCOMPARE(ProgramSettings()->value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);
    // Ends the program but not the fixture: answerOther stays in place for the second run, and the
    // page mode can come back only from the stored settings.
    m_fixture.app.reset();
    m_fixture.Start();
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::FilePrintPreview));
    QCOMPARE(shown, (QList<QPrintPreviewWidget::ViewMode>{QPrintPreviewWidget::SinglePageView,
                                                          QPrintPreviewWidget::FacingPagesView}));
    ProgramSettings()->remove(QStringLiteral("Settings/PreviewPages"));
}

// Needs no Start, because both answers come from a child process and no drawing is involved.
void DrawingDocumentTest::helpAndVersionAnswer() {
    const Run help = Program({"--help"}, QDir::tempPath());
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.output.startsWith("Usage: quillmark [options] [FILE...]"));
    QVERIFY(help.output.contains("--print-to <PRINTER>"));
    const Run version = Program({"--version"}, QDir::tempPath());
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.output.startsWith("quillmark "));
}

QTEST_MAIN(DrawingDocumentTest)
#include "drawing_document_test.moc"
