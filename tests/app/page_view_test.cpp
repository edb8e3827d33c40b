/*
 * Tests a page view together with its engine, its signal board window and the main frame around
 * it. The fixture answers the price file prompt and the settings dialog, so the answers must be
 * set before Start(). Keys, clicks and signals then go in at the view or the board, and the
 * results are read from the engine state, the window captions and grabbed pixels. Several tests
 * hold references into the view's live state, so a value to compare with later is copied first.
 */
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>

#include "app/document_window.h"
#include "app_fixture.h"
#include "board/sound_player.h"
#include "commands/command_ids.h"
#include "dialogs/cell_reversal_dialog.h"
#include "storage/chart_settings.h"

using namespace quillmark;

class PageViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.SetUp(); }
    void cleanup() { m_fixture.TearDown(); }

    void cancelledPromptLeavesTheEngineIdle();
    void chosenPriceFileRunsTheFirstCycle_data();
    void chosenPriceFileRunsTheFirstCycle();
    void notifications_data();
    void notifications();
    void stepKeysReachTheSteps_data();
    void stepKeysReachTheSteps();
    void f12OpensOneMorePropertyDialog();
    void closedPropertyDialogsAreFreed_data();
    void closedPropertyDialogsAreFreed();
    void typingIntoTextFieldsIsNoCommand();
    void boardLearnsWhenTheSignalFilesLoad_data();
    void boardLearnsWhenTheSignalFilesLoad();
    void loadSignalCountsTheLevel25Stores();
    void newWindowIsAnotherViewOfTheDocument();
    void chartKeysMoveAndRegridTheChart();
    void musicAreaTogglesTheLoop();
    void gridLinesKeyHidesTheChart();
    void paintShowsWhatIsDrawnAlsoInPart();

private:
    // Sets both answers before Start(), because the prompt and the settings dialog come up during
    // the start. The first price has five decimals, and the captions expected below show it as
    // 1.3834, with the last digit dropped.
    void StartWithPriceFile(bool confirm = true) {
        m_fixture.priceFileAnswer = m_fixture.Write("EURUSD.dat", "1.38345\n1.2\n");
        m_fixture.confirmSettings = confirm;
        m_fixture.Start();
    }
    // The caption after a step, which has no symbol in it, unlike that of the first cycle. The
    // count is read from the engine at the time of the call, so this must be called after the
    // step.
    QString StepCaption() {
        return QStringLiteral("working... 1.3834    analyse progress: %1")
            .arg(m_fixture.View()->Engine().State().m_points.size());
    }

    testing::AppFixture m_fixture;
};

void PageViewTest::cancelledPromptLeavesTheEngineIdle() {
    // No price file answer is set, which the fixture treats as a cancelled prompt.
    m_fixture.Start();
    QCOMPARE(m_fixture.lastFileDialogTitle, QStringLiteral("Where is the price file?"));
    QCOMPARE(m_fixture.lastFileDialogFilters, QStringList{"*.dat"});
    const EngineState& engine = m_fixture.View()->Engine().State();
    QVERIFY(engine.m_dataPath.empty());
    QCOMPARE(engine.m_instrumentKind, KIND_UNSET);
    QVERIFY(!m_fixture.View()->AnalysisTimerActive());

    // Later paints of the window ask no more.
    m_fixture.Window()->repaint();
    // repaint() paints at once, while update() merely asks for a paint, which the wait below lets
    // the event loop deliver.
    m_fixture.Window()->update();
    QTest::qWait(50);
    QCOMPARE(m_fixture.priceFilePrompts, 1);
    QCOMPARE(m_fixture.settingsDialogs, 0);
}

void PageViewTest::chosenPriceFileRunsTheFirstCycle_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("settings confirmed") << true;
    QTest::newRow("settings cancelled") << false;
}

void PageViewTest::chosenPriceFileRunsTheFirstCycle() {
    QFETCH(bool, confirm);
    StartWithPriceFile(confirm);
    const EngineState& engine = m_fixture.View()->Engine().State();
    const QString path = m_fixture.Path("EURUSD.dat");
    QCOMPARE(QString::fromStdString(engine.m_dataPath), path);
    QCOMPARE(engine.m_symbol, std::string("EURUSD"));
    QCOMPARE(m_fixture.Window()->m_symbol, std::string("EURUSD"));
    QCOMPARE(QString::fromStdString(FieldText(m_fixture.Window()->Settings().dataPath)), path);
    QCOMPARE(engine.m_instrumentKind, 0);
    QCOMPARE(m_fixture.settingsDialogs, 1);
    QCOMPARE(QDir::currentPath(), QString::fromStdString(engine.m_startDir));

    // Cancelling the settings still leaves path, symbol and kind taken over, as checked above;
    // what must not happen is the start of the timer and the grid.
    QCOMPARE(m_fixture.View()->AnalysisTimerActive(), confirm);
    QCOMPARE(engine.m_gridReady, confirm);
    // The expected grid size is (700 + 100) / 5 = 160, from the page height and a cell of 5.
    if (confirm) {
        // The chart was laid out from the 1000 x 700 page before the first cycle.
        QCOMPARE(engine.m_grid.size(), std::size_t{(700 + 100) / 5});
        QCOMPARE(m_fixture.Window()->windowTitle(),
                 QStringLiteral("working...    EURUSD : 1.3834    analyse progress: 0"));
        QCOMPARE(m_fixture.Window()->m_priceText, std::string("1.3834"));
    }
}

void PageViewTest::notifications_data() {
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("frameVisible");
    QTest::addColumn<bool>("steps");
    QTest::newRow("window shown hides the frame") << "shown" << false << false;
    QTest::newRow("step right") << "step right" << true << true;
    QTest::newRow("step left") << "step left" << true << true;
    QTest::newRow("chart asked for shows the frame") << "chart" << true << false;
}

void PageViewTest::notifications() {
    QFETCH(QString, notice);
    QFETCH(bool, frameVisible);
    QFETCH(bool, steps);
    StartWithPriceFile();
    QVERIFY(!m_fixture.Frame()->isVisible());  // the first paint hid it
    // Shown again so that the "shown" notice has something to hide.
    m_fixture.Frame()->show();
    // Kept for the rows without a step, where the caption must stay as it is.
    const QString caption = m_fixture.Window()->windowTitle();

    if (notice == QLatin1String("shown"))
        Q_EMIT m_fixture.Window()->shown();
    else if (notice == QLatin1String("chart"))
        Q_EMIT m_fixture.Window()->chartRequested();
    else if (notice == QLatin1String("step right"))
        m_fixture.View()->OnStepRight();
    else
        m_fixture.View()->OnStepLeft();
    QCOMPARE(m_fixture.Frame()->isVisible(), frameVisible);
    QCOMPARE(m_fixture.Window()->windowTitle(), steps ? StepCaption() : caption);
    QCOMPARE(m_fixture.Frame()->DocumentFrames().size(), 1);
}

void PageViewTest::stepKeysReachTheSteps_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Left") << int(Qt::Key_Left);
}

void PageViewTest::stepKeysReachTheSteps() {
    QFETCH(int, key);
    StartWithPriceFile();
    // The key goes to the view, not to the board whose caption it changes.
    QTest::keyClick(m_fixture.View(), Qt::Key(key));
    QCOMPARE(m_fixture.Window()->windowTitle(), StepCaption());
}

void PageViewTest::f12OpensOneMorePropertyDialog() {
    m_fixture.Start();
    QTest::keyClick(m_fixture.View(), Qt::Key_F12);
    QTest::keyClick(m_fixture.View(), Qt::Key_F12);
    const auto& dialogs = m_fixture.View()->PropertyDialogs();
    QCOMPARE(dialogs.size(), std::size_t{2});
    for (const auto& dialog : dialogs) {
        QVERIFY(dialog->isVisible());
        // A modal dialog would keep the user from the view, and with it from opening a second one.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->m_cellSensitivity->maximum(), 100);
        QCOMPARE(dialog->m_firstReversal->value(), 0);
    }
}

void PageViewTest::closedPropertyDialogsAreFreed_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// OK and Cancel hide a property dialog for good: it goes, the others stay.
void PageViewTest::closedPropertyDialogsAreFreed() {
    QFETCH(bool, ok);
    m_fixture.Start();
    for (int i = 0; i < 3; ++i) QTest::keyClick(m_fixture.View(), Qt::Key_F12);
    // A reference to the view's own container, so the sizes checked below follow each closing and
    // opening.
    const auto& dialogs = m_fixture.View()->PropertyDialogs();
    QCOMPARE(dialogs.size(), std::size_t{3});
    // The middle dialog is closed, so that a neighbour on either side must survive. A QPointer
    // becomes null when its object is deleted, which a plain pointer could not show.
    const QPointer<CellReversalDialog> closed = dialogs[1].get();
    const QPointer<CellReversalDialog> first = dialogs[0].get();
    if (ok)
        closed->accept();
    else
        closed->reject();
    // The list must shrink at once, but the deletion may follow in the event loop and is therefore
    // polled for below.
    QCOMPARE(dialogs.size(), std::size_t{2});
    QCOMPARE(dialogs[0].get(), first.data());
    QTRY_VERIFY(closed.isNull());
    QVERIFY(first && first->isVisible());
    // The shortened list must still take a new dialog.
    QTest::keyClick(m_fixture.View(), Qt::Key_F12);
    QCOMPARE(dialogs.size(), std::size_t{3});
}

void PageViewTest::boardLearnsWhenTheSignalFilesLoad_data() {
    QTest::addColumn<bool>("priceFile");
    QTest::newRow("prompt cancelled") << false;
    QTest::newRow("settings confirmed") << true;
}

// The board's settings dialog then keeps the two settings that choose the
// files; its OK goes to the view's engine.
void PageViewTest::boardLearnsWhenTheSignalFilesLoad() {
    QFETCH(bool, priceFile);
    if (priceFile)
        StartWithPriceFile();
    else
        m_fixture.Start();
    SignalBoardWindow* board = m_fixture.Window();
    QCOMPARE(board->SignalFilesLoaded(), priceFile);
    ChartSettings settings = board->Settings();
    settings.profitLevel = 33;
    // The changed level is put in beforehand, as the fixture just confirms the dialog that opens
    // next.
    board->SetSettings(settings);
    board->OpenSettings();  // OK, as the fixture answers
    // The start shows the settings dialog once if a price file was chosen and not at all
    // otherwise; OpenSettings() adds one. The level of 33 then gives a distance of 33 * 0.0001 =
    // 0.0033 with a price, while without one the distance stays at 0.002.
    QCOMPARE(m_fixture.settingsDialogs, priceFile ? 2 : 1);
    // Without a price the engine has no price step to apply it with.
    QCOMPARE(m_fixture.View()->Engine().State().m_profitDistance, priceFile ? 33 * 0.0001 : 0.002);
}

void PageViewTest::typingIntoTextFieldsIsNoCommand() {
    StartWithPriceFile();
    // The first paint of the board hid the frame, and a field inside a hidden window cannot take
    // the focus.
    m_fixture.Frame()->show();
    const QString caption = m_fixture.Window()->windowTitle();

    // A text field in the main window, and one in a dialog of the program.
    auto* field = new QLineEdit(m_fixture.View());
    // A child made after its parent became visible stays hidden until it is shown.
    field->show();
    QTest::keyClick(m_fixture.View(), Qt::Key_F12);
    QSpinBox* spin = m_fixture.View()->PropertyDialogs().back()->m_cellSensitivity;
    for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(spin)}) {
        widget->setFocus();
        QTest::keyClicks(widget, QStringLiteral("12"));
        // In the view, Left and Right run steps, so a key that got past the field would change the
        // caption.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete})
            QTest::keyClick(widget, key);
    }
    // G and the plus and minus keys are menu shortcuts, yet here they must arrive as text. The
    // field still holds "12" at this point: Left and Right bring the cursor back to the end, where
    // Delete finds nothing to remove.
    QTest::keyClicks(field, QStringLiteral("erg-+"));
    QCOMPARE(field->text(), QStringLiteral("12erg-+"));
    QCOMPARE(m_fixture.Window()->windowTitle(), caption);  // no step ran
    // The one dialog is that opened by F12 above.
    QCOMPARE(m_fixture.View()->PropertyDialogs().size(), std::size_t{1});
}

void PageViewTest::loadSignalCountsTheLevel25Stores() {
    // Made before the start, as the saved files are expected below this directory.
    QDir(m_fixture.Path(".")).mkpath(QStringLiteral("signals"));
    StartWithPriceFile();
    PatternStores& stores = m_fixture.View()->Session().Stores();
    PatternRecord<25> buy;
    buy.pattern[0] = Up;
    // One record goes into each of the two stores, so that the count after loading must add them
    // up.
    stores.m_buyStore25.push_back(buy);
    stores.m_sellStore25.push_back(PatternRecord<25>{});
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::SaveSignal));
    // The name carries the store's size, 25, and the settings suffix, so files of other settings
    // stay apart.
    QVERIFY(QFileInfo::exists(m_fixture.Path("signals/EURUSD/Signal_By_25_s1p20.sig")));

    // Empties the session's own stores through the reference, so that whatever is counted
    // afterwards came from the files.
    stores = {};
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::LoadSignal));
    QCOMPARE(m_fixture.Window()->SignalCount(), 2);
    QCOMPARE(stores.m_buyStore25.size(), std::size_t{1});
}

void PageViewTest::newWindowIsAnotherViewOfTheDocument() {
    m_fixture.Start();
    PageView* first = m_fixture.View();
    QVERIFY(m_fixture.Frame()->TriggerCommand(cmd::WindowNew));
    const auto frames = m_fixture.Frame()->DocumentFrames();
    QCOMPARE(frames.size(), 2);
    PageView* second = frames.constLast()->ActiveView();
    QVERIFY(second != first);
    // Addresses are compared: both views must work on the same document object, not on equal
    // copies.
    QCOMPARE(&second->Document(), &first->Document());
    QVERIFY(second->SignalWindow() && second->SignalWindow() != first->SignalWindow());
    QCOMPARE(frames.constLast()->windowTitle(), QStringLiteral("Zel1:2"));
}

void PageViewTest::chartKeysMoveAndRegridTheChart() {
    StartWithPriceFile();
    const EngineState& chart = m_fixture.View()->Engine().State();
    QVERIFY(!chart.m_points.empty());
    // A copy, since the chart reference shows every later move.
    const int x = chart.m_points.front().x;
    for (int i = 0; i < 3; ++i) QTest::keyClick(m_fixture.View(), Qt::Key_Up);
    // Each Up moves the points by 100, so three give 300, and one Down takes 100 back.
    QCOMPARE(chart.m_points.front().x, x + 300);
    QTest::keyClick(m_fixture.View(), Qt::Key_Down);
    QCOMPARE(chart.m_points.front().x, x + 200);

    // Ctrl+M switches between two cell sizes, 5 and 10, so a second press restores the first.
    QTest::keyClick(m_fixture.View(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(chart.m_cell, 10);
    QTest::keyClick(m_fixture.View(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(chart.m_cell, 5);
}

void PageViewTest::musicAreaTogglesTheLoop() {
    QStringList played;
    // Sounds are noted as text here, with " loop" added for those that repeat.
    SoundPlayer::Instance().SetSinkForTests([&played](const QString& path, bool loop) {
        played << path + (loop ? QStringLiteral(" loop") : QString());
    });
    m_fixture.Start();
    PageView* view = m_fixture.View();
    view->viewport()->grab();  // a paint places the music area
    // Forgets what the start may have played, so the list holds the sounds of the clicks alone.
    played.clear();
    const QSize page = view->Document().PageSize();
    // Page coordinates have their origin in the middle of the page. For 1000 x 700 the area begins
    // at -500 + 430 = -70 and -350 - 5 = -355, which is 5 above the page's top edge.
    const int left = -(page.width() / 2) + 430, top = -(page.height() / 2) - 5;
    auto click = [view](QPoint pagePoint) {
        // Mouse events want viewport pixels, so the page point is converted at the moment of the
        // click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->DocToClient(pagePoint));
    };

    // The area is 20 wide and 24 high: left + 19 and top + 23 are the last points inside.
    click({left + 20, top + 10});  // the right edge is outside
    click({left + 5, top + 24});   // so is the bottom edge
    QVERIFY(!view->m_musicOn);
    click({left, top});  // the left and top edges are inside
    QVERIFY(view->m_musicOn);
    // A single entry also shows that the two clicks outside played nothing.
    QCOMPARE(played, QStringList{"Dance_X_B.wav loop"});
    click({left + 19, top + 23});
    QVERIFY(!view->m_musicOn);
    // The sink writes into a local list, so it is removed before that list goes away.
    SoundPlayer::Instance().SetSinkForTests({});
}

void PageViewTest::gridLinesKeyHidesTheChart() {
    m_fixture.Start();
    PageView* view = m_fixture.View();
    // Taken with the chart on, to prove that the key changes the picture and not just the flag.
    const QImage chart = view->viewport()->grab().toImage();
    QTest::keyClick(view, Qt::Key_G);
    QVERIFY(!view->m_showGrid);
    QVERIFY(!m_fixture.Checked(cmd::ViewGrid));
    const QImage paper = view->viewport()->grab().toImage();
    QVERIFY(chart != paper);
    // Without the chart the new drawing is its black paper alone.
    for (const QPoint at : {QPoint(0, 0), QPoint(paper.width() / 2, paper.height() / 2)})
        QCOMPARE(paper.pixelColor(at), QColor(Qt::black));
    QTest::keyClick(view, Qt::Key_G);
    QVERIFY(m_fixture.Checked(cmd::ViewGrid));
}

// The page is painted through a bitmap kept from paint to paint: a whole
// paint, then a paint of a part (with the bitmap bigger than the part), show
// exactly what drawing straight onto an image shows.
void PageViewTest::paintShowsWhatIsDrawnAlsoInPart() {
    m_fixture.Start();
    PageView* view = m_fixture.View();
    QImage direct(view->viewport()->size(), QImage::Format_RGB32);
    direct.fill(view->Document().PaperColour());
    {
        // The painter lives in its own scope, so that it has finished with the image before the
        // comparison.
        QPainter painter(&direct);
        painter.setTransform(view->PageTransform());
        view->OnDraw(painter, false);
    }
    QCOMPARE(view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32), direct);
    // A part away from all edges: for a 600 x 400 viewport it is 300 x 133 at (200, 100). An
    // offset left out anywhere in the painting would shift the picture.
    const QRect part(direct.width() / 3, direct.height() / 4, direct.width() / 2,
                     direct.height() / 3);
    QImage painted(part.size(), QImage::Format_RGB32);
    // Magenta marks any pixel that the partial paint leaves untouched.
    painted.fill(Qt::magenta);
    // The region's top left corner lands at the image's origin, which is why the same part is cut
    // out of the direct image below.
    view->viewport()->render(&painted, QPoint(), QRegion(part));
    QCOMPARE(painted, direct.copy(part));
}

QTEST_MAIN(PageViewTest)
#include "page_view_test.moc"
