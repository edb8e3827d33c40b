// "Track record..." shows the journal's picture, and says why when the
// journal cannot be read, leaving it as it is.
#include "board/track_record_dialog.h"

#include <QLabel>
#include <QTest>
#include <fstream>
#include <sstream>

#include "chart/track_record_picture.h"
#include "journal/journal.h"
#include "journal/track_record.h"
#include "support/journal_row.h"
#include "support/temp_dir.h"

using namespace quillmark;

namespace {

// Four signals at 1.2000 and a quote at 1.2025 that decides them.
std::string WriteJournal(const testing::TempDir& dir) {
    const std::string path = dir / kJournalFileName;
    Journal journal(path);
    JournalRow row = testing::SignalRow();
    row.tick = -1;
    for (int i = 0; i < 4; ++i) journal.Add(row);
    journal.Quote(row.stream, 1.2025, "1.2025", row.time, 0.0020);
    journal.Flush();
    return path;
}

}  // namespace

class TrackRecordDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheJournalsPicture() {
        testing::TempDir dir;
        const std::string path = WriteJournal(dir);
        TrackRecordDialog dialog(path);
        const QImage& picture = dialog.Picture();
        QVERIFY(!picture.isNull());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Track record"));
        // The curve and the table: the picture's halves differ.
        const int w = picture.width(), h = picture.height();
        QVERIFY(picture.copy(0, 0, w, h / 2) != picture.copy(0, h / 2, w, h - h / 2));
        QVERIFY(picture.copy(0, 0, w / 2, h) != picture.copy(w / 2, 0, w - w / 2, h));
    }

    // The cost of a trade, as the cards take it off, reaches the curve and
    // the figures.
    void takesTheCostOfATradeOff() {
        testing::TempDir dir;
        const std::string path = WriteJournal(dir);
        TrackRecordDialog free(path);
        TrackRecordDialog costly(path, 2);
        QVERIFY(free.Picture() != costly.Picture());
        const Journal journal(path, true);
        const QImage expected =
            TrackRecordPicture(TrackRecords(journal.Rows(), journal.BlindDays(), 2), 2,
                               QStringLiteral("Track record"));
        QCOMPARE(costly.Picture(), expected);
    }

    void saysWhyAJournalCannotBeRead() {
        testing::TempDir dir;
        const std::string garbage(1024, 'g');
        const std::string path = dir.Write("journal.sqlite", garbage);
        TrackRecordDialog dialog(path);
        QVERIFY(dialog.Picture().isNull());
        const auto* view = dialog.findChild<QLabel*>();
        QVERIFY(view);
        QVERIFY2(view->text().contains(QStringLiteral("file is not a database")),
                 qPrintable(view->text()));
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        QCOMPARE(bytes.str(), garbage);
    }
};

QTEST_MAIN(TrackRecordDialogTest)
#include "track_record_dialog_test.moc"
