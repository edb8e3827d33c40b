/*
 * Joins the editable summary page and the read-only statistics page in one tabbed dialog. Both
 * read the summary during construction; changes go back when the caller invokes WriteBack, not
 * when OK is pressed.
 */
#include "summary_sheet.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "statistics_page.h"
#include "summary_page.h"

namespace quillmark {

SummarySheet::SummarySheet(const SummaryInfo& summary, FileTime now, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Document Properties"));
    // Created without a parent; addTab below hands both pages to the tab widget, which then
    // deletes them.
    m_summPage = new SummaryPage(summary);
    m_statPage = new StatisticsPage(summary, now);
    m_pages = new QTabWidget(this);
    m_pages->addTab(m_summPage, tr("Summary"));
    m_pages->addTab(m_statPage, tr("Statistics"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    // Keeps the dialog at its layout's preferred size, since the pages themselves have fixed
    // sizes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QStringList SummarySheet::WriteBack(SummaryInfo& summary) const {
    return m_summPage->WriteBack(summary);
}

}  // namespace quillmark
