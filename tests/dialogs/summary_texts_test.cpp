// The summary sheet's texts and its statistics page, without the program.
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "dialogs/statistics_page.h"
#include "dialogs/summary_texts.h"
#include "document/file_time.h"
#include "document/summary_info.h"

namespace quillmark {

namespace {
// 2024-03-14 09:20:00.123 UTC.
const FileTime kStart = FileTimeFromUnixMilliseconds(1'710'408'000'123);
constexpr FileTime kMinute = kFileTimeUnitsPerMinute;
constexpr FileTime kSecond = kMinute / 60;
}  // namespace

class SummaryTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The texts of dates, times and counts, with the values no file should
    // hold; a summary without its properties shows empty fields.
    void statisticsTexts() {
        QCOMPARE(SummaryDateText(std::nullopt), QString());
        QCOMPARE(SummaryDateText(0), QString());
        QCOMPARE(SummaryDateText(FileTime{1} << 63), QStringLiteral("Invalid DateTime"));
        QCOMPARE(SummaryDateText(~FileTime{0}), QStringLiteral("Invalid DateTime"));
        const QLocale german(QLocale::German, QLocale::Germany);
        const QDateTime utc(QDate(2024, 3, 14), QTime(9, 20), Qt::UTC);
        QCOMPARE(SummaryDateText(FileTimeFromUnixMilliseconds(utc.toMSecsSinceEpoch()), german),
                 german.toString(utc.toLocalTime(), QLocale::ShortFormat));
        QCOMPARE(SummaryDateText(1, german),  // 1601, before any zone had rules
                 german.toString(QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime(),
                                 QLocale::ShortFormat));

        QCOMPARE(EditingTimeText(0), QStringLiteral("0 min"));
        QCOMPARE(EditingTimeText(125 * kMinute + 59 * kSecond), QStringLiteral("125 min"));
        QCOMPARE(EditingTimeText(~FileTime{0}), QStringLiteral("30744573456 min"));
        QCOMPARE(CountText(std::nullopt), QString());
        QCOMPARE(CountText(0xFFFFFFFFu), QStringLiteral("4294967295"));

        // A summary without the properties shows empty texts; the editing time
        // counts a missing total as 0.
        SummaryInfo bare;
        bare.m_propertySet.m_sections[0].m_properties.clear();
        bare.StartEditingPeriod(kStart);
        const StatisticsPage page(bare, kStart + 3 * kMinute);
        for (QLabel* label :
             {page.m_lastSavedBy, page.m_revision, page.m_lastPrinted, page.m_created,
              page.m_lastSaved, page.m_pages, page.m_words, page.m_chars, page.m_security})
            QCOMPARE(label->text(), QString());
        QCOMPARE(page.m_editingTime->text(), QStringLiteral("3 min"));
    }
};

}  // namespace quillmark

QTEST_MAIN(quillmark::SummaryTextsTest)
#include "summary_texts_test.moc"
