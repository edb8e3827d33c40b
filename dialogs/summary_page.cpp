/*
 * Edits a summary's descriptive texts and writes back those the user changed. The constructor
 * first records each editable text as it will be shown, then fills the controls from that record.
 * WriteBack compares the controls with the record and passes on the differences. The record
 * therefore has to hold exactly what an untouched control returns, or merely viewing the page
 * would count as an edit.
 */
#include "summary_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>

#include "chart/font_faces.h"
#include "document/summary_info.h"
#include "summary_texts.h"
#include "widgets/dialog_units.h"

namespace quillmark {

namespace {

// The page's layout, in dialog units.
constexpr int kWidth = 184;
constexpr int kHeight = 163;
constexpr int kLabelX = 7;
constexpr int kFieldX = 46;
constexpr int kFieldWidth = 119;
constexpr int kLabelHeight = 8;
constexpr int kEditHeight = 13;
constexpr int kCommentsHeight = 47;

// Comments written on Windows break their lines with CR LF.
QString ShownComments(const SummaryInfo& summary) {
    // QPlainTextEdit returns its line breaks as LF. With CR LF left in the record, "a\r\nb" would
    // come back as "a\nb" and look edited.
    return SummaryText(summary.GetText(pid::kComments))
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The context is the class's qualified name, the one tr uses, so both find the same translations.
// The label gets the 46 - 7 = 39 units left of the fields.
void AddLabel(QWidget& page, const DialogUnits& units, const char* text, int y) {
    auto* label = new QLabel(QCoreApplication::translate("quillmark::SummaryPage", text), &page);
    label->setGeometry(units.Rect(kLabelX, y, kFieldX - kLabelX, kLabelHeight));
}

}  // namespace

SummaryPage::SummaryPage(const SummaryInfo& summary, QWidget* parent) : QWidget(parent) {
    // Each property that WriteBack stores needs an entry here or in the comments line below.
    for (const std::uint32_t id :
         {pid::kAuthor, pid::kKeywords, pid::kSubject, pid::kTemplate, pid::kTitle})
        m_shown[id] = SummaryText(summary.GetText(id));
    m_shown[pid::kComments] = ShownComments(summary);
    setFont(FaceFont(QStringLiteral("MS Sans Serif"), 8));
    // Needs the font set above. AddEdit builds its own units from the same font, so it too must be
    // called after setFont.
    const DialogUnits units(font());
    setFixedSize(units.Size(kWidth, kHeight));

    AddLabel(*this, units, QT_TRANSLATE_NOOP("quillmark::SummaryPage", "Application:"), 7);
    // A plain label, because the application name is shown but not edited; it has no entry in the
    // record.
    m_application = new QLabel(SummaryText(summary.GetText(pid::kAppName)), this);
    m_application->setObjectName(QStringLiteral("application"));
    m_application->setGeometry(units.Rect(kFieldX, 7, kFieldWidth, kLabelHeight));

    m_author = AddEdit("author", QT_TRANSLATE_NOOP("quillmark::SummaryPage", "Author:"), 23);
    m_keywords = AddEdit("keywords", QT_TRANSLATE_NOOP("quillmark::SummaryPage", "Keywords:"), 39);

    AddLabel(*this, units, QT_TRANSLATE_NOOP("quillmark::SummaryPage", "Comments:"), 55);
    m_comments = new QPlainTextEdit(m_shown[pid::kComments], this);
    m_comments->setObjectName(QStringLiteral("comments"));
    // Tab moves on to the title instead of inserting a tab character.
    m_comments->setTabChangesFocus(true);
    m_comments->setGeometry(units.Rect(kFieldX, 55, kFieldWidth, kCommentsHeight));

    // Created after the comments because Qt's default tab order follows creation. The comments box
    // ends at 55 + 47 = 102, just above this row at 105.
    m_title = AddEdit("title", QT_TRANSLATE_NOOP("quillmark::SummaryPage", "Title:"), 105);
    m_subject = AddEdit("subject", QT_TRANSLATE_NOOP("quillmark::SummaryPage", "Subject:"), 121);
    m_template = AddEdit("template", QT_TRANSLATE_NOOP("quillmark::SummaryPage", "Template:"), 137);

    // Filled after AddEdit has lifted the length limit; set earlier, a long text would be cut and
    // then differ from the record.
    m_author->setText(m_shown[pid::kAuthor]);
    m_keywords->setText(m_shown[pid::kKeywords]);
    m_title->setText(m_shown[pid::kTitle]);
    m_subject->setText(m_shown[pid::kSubject]);
    m_template->setText(m_shown[pid::kTemplate]);
}

// Creates a caption and an empty edit on the same row; the caller sets the text.
QLineEdit* SummaryPage::AddEdit(const char* name, const char* text, int y) {
    const DialogUnits units(font());
    AddLabel(*this, units, text, y);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    // A stored text may be longer than an edit's usual limit; cutting it
    // would lose its end on OK.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(units.Rect(kFieldX, y, kFieldWidth, kEditHeight));
    return edit;
}

// A refused text doesn't stop the others from being stored. An empty result means that nothing was
// refused, including when nothing had changed.
QStringList SummaryPage::WriteBack(SummaryInfo& summary) const {
    QStringList refused;
    const auto store = [&](std::uint32_t id, const QString& text, const char* label) {
        // The comparison comes first, so SetText is not called for an unchanged text. The record
        // is read with at(), which throws for a property the constructor did not record.
        if (text != m_shown.at(id) && !summary.SetText(id, text.toStdString()))
            refused << tr(label);
    };
    store(pid::kAuthor, m_author->text(), QT_TR_NOOP("Author"));
    store(pid::kKeywords, m_keywords->text(), QT_TR_NOOP("Keywords"));
    store(pid::kSubject, m_subject->text(), QT_TR_NOOP("Subject"));
    store(pid::kComments, m_comments->toPlainText(), QT_TR_NOOP("Comments"));
    store(pid::kTemplate, m_template->text(), QT_TR_NOOP("Template"));
    store(pid::kTitle, m_title->text(), QT_TR_NOOP("Title"));
    return refused;
}

}  // namespace quillmark
