// The "Document Properties" sheet of Summary Info: the "Summary" page,
// whose texts OK writes back, and the "Statistics" page.
#pragma once

#include <QStringList>

#include <QDialog>

#include "document/file_time.h"

class QTabWidget;

namespace quillmark {

class SummaryPage;
class StatisticsPage;
class SummaryInfo;

class SummarySheet : public QDialog {
    Q_OBJECT

public:
    SummarySheet(const SummaryInfo& summary, FileTime now, QWidget* parent = nullptr);

    // The Summary page's texts into `summary`, after OK.
    // As SummaryPage::WriteBack.
    QStringList WriteBack(SummaryInfo& summary) const;

    QTabWidget* m_pages = nullptr;
    SummaryPage* m_summPage = nullptr;
    StatisticsPage* m_statPage = nullptr;
};

}  // namespace quillmark
