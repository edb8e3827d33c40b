// The "Document Properties" sheet of Summary Info: the "Summary" page,
// whose texts OK writes back, and the "Statistics" page.
#pragma once

#include <QStringList>

#include <QDialog>

#include "document/file_time.h"

class QTabWidget;

namespace quillmark {

class CSummPage;
class CStatPage;
class SummaryInfo;

class CSummarySheet : public QDialog {
    Q_OBJECT

public:
    CSummarySheet(const SummaryInfo& summary, FileTime now, QWidget* parent = nullptr);

    // The Summary page's texts into `summary`, after OK.
    // As CSummPage::WriteBack.
    QStringList WriteBack(SummaryInfo& summary) const;

    QTabWidget* m_pages = nullptr;
    CSummPage* m_summPage = nullptr;
    CStatPage* m_statPage = nullptr;
};

}  // namespace quillmark
