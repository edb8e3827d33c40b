/*
 * Shows the journal's track records as a picture in a scrollable label, with buttons to reload and
 * close. The constructor builds the widgets and ends in Reload, which opens the journal, works out
 * the records after the trade cost and leaves either the picture or an error text in the label.
 */
#include "track_record_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "chart/track_record_picture.h"
#include "journal/journal.h"
#include "journal/track_record.h"
#include "widgets/translated_text.h"

namespace quillmark {

TrackRecordDialog::TrackRecordDialog(const std::string& journalPath, double costSteps,
                                     QWidget* parent)
    : QDialog(parent), m_journalPath(journalPath), m_costSteps(costSteps) {
    setWindowTitle(tr("Track record"));
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    m_view = new QLabel(scroll);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(m_view);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* reload = buttons->addButton(tr("Reload"), QDialogButtonBox::ActionRole);
    connect(reload, &QPushButton::clicked, this, &TrackRecordDialog::Reload);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Fills m_view, so it must come after the label is made.
    Reload();
    resize(1040, 700);
}

void TrackRecordDialog::Reload() {
    try {
        // Lives only for this block, so each reload opens the journal anew.
        const Journal journal(m_journalPath, true);
        const auto records = TrackRecords(journal.Rows(), journal.BlindDays(), m_costSteps);
        m_picture = TrackRecordPicture(records, m_costSteps, tr("Track record"));
        m_view->setPixmap(QPixmap::fromImage(m_picture));
    } catch (const JournalError& error) {
        // After a failure Picture() gives a null image, not the one the label has stopped showing.
        m_picture = QImage();
        m_view->setText(Translated(JournalProblem(m_journalPath, error)));
    }
}

}  // namespace quillmark
