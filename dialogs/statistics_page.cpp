/*
 * Shows a document's statistics as ten rows of a label and a value, placed in dialog units. The
 * constructor reads each value from the summary, turns it into text and hands it to one local
 * helper that creates the row. Nothing is refreshed afterwards and the page keeps no reference to
 * the summary, so it shows the state at the time it was built.
 */
#include "statistics_page.h"

#include <QLabel>

#include "chart/font_faces.h"
#include "document/summary_info.h"
#include "summary_texts.h"
#include "widgets/dialog_units.h"

namespace quillmark {

namespace {

// The page's layout, in dialog units.
constexpr int kWidth = 184;
constexpr int kHeight = 161;
constexpr int kLabelX = 7;
constexpr int kFirstRow = 13;
// Rows are 8 units high, so a step of 14 leaves 6 between them.
constexpr int kRowStep = 14;
// Values start here, which leaves labels 72 - 7 = 65 units; a longer translation would be cut off.
constexpr int kValueX = 72;
constexpr int kWideValue = 84;
constexpr int kNarrowValue = 32;
constexpr int kRowHeight = 8;

}  // namespace

StatisticsPage::StatisticsPage(const SummaryInfo& summary, FileTime now, const QLocale& locale,
                               QWidget* parent)
    : QWidget(parent) {
    setFont(FaceFont(QStringLiteral("MS Sans Serif"), 8));
    // The font must be set first, since the units are computed from it.
    const DialogUnits units(font());
    setFixedSize(units.Size(kWidth, kHeight));

    int row = 0;
    // Adds one row and returns its value label. The value name becomes the object name, by which
    // findChild can locate the label. The caption comes in marked but untranslated, and tr
    // translates it here.
    const auto add = [&](const char* valueName, const char* label, int width,
                         const QString& value) {
        // The counter is captured by reference and advances with each call, so the order of the
        // calls is the order on the page. The tenth row has y = 13 + 9 * 14 = 139 and ends at 147,
        // within the height of 161. An added row needs that room too.
        const int y = kFirstRow + row++ * kRowStep;
        auto* name = new QLabel(tr(label), this);
        name->setGeometry(units.Rect(kLabelX, y, kValueX - kLabelX, kRowHeight));
        auto* text = new QLabel(value, this);
        text->setObjectName(QString::fromLatin1(valueName));
        text->setGeometry(units.Rect(kValueX, y, width, kRowHeight));
        return text;
    };
    // A property missing from the summary leaves its value blank, but the row and its caption
    // remain.
    m_lastSavedBy = add("lastSavedBy", QT_TR_NOOP("Last Saved By:"), kWideValue,
                        SummaryText(summary.GetText(pid::kLastAuthor)));
    m_revision = add("revision", QT_TR_NOOP("Revision number:"), kWideValue,
                     SummaryText(summary.GetText(pid::kRevisionNumber)));
    m_editingTime = add("editingTime", QT_TR_NOOP("Total Editing Time:"), kWideValue,
                        EditingTimeText(summary.TotalEditingTime(now)));
    m_lastPrinted = add("lastPrinted", QT_TR_NOOP("Last Printed:"), kWideValue,
                        SummaryDateText(summary.GetFileTime(pid::kLastPrinted), locale));
    m_created = add("created", QT_TR_NOOP("Created:"), kWideValue,
                    SummaryDateText(summary.GetFileTime(pid::kCreated), locale));
    m_lastSaved = add("lastSaved", QT_TR_NOOP("Last Saved:"), kWideValue,
                      SummaryDateText(summary.GetFileTime(pid::kLastSaved), locale));
    // The counts need less room than names and dates, hence the narrow width from here on.
    m_pages = add("pages", QT_TR_NOOP("# Pages:"), kNarrowValue,
                  CountText(summary.GetCount(pid::kPageCount)));
    m_words = add("words", QT_TR_NOOP("# words:"), kNarrowValue,
                  CountText(summary.GetCount(pid::kWordCount)));
    m_chars = add("chars", QT_TR_NOOP("# chars:"), kNarrowValue,
                  CountText(summary.GetCount(pid::kCharCount)));
    m_security = add("security", QT_TR_NOOP("Security Level:"), kNarrowValue,
                     CountText(summary.GetCount(pid::kSecurity)));
}

}  // namespace quillmark
