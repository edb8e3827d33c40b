// The "Statistics" page of the summary sheet: who saved the
// document last, its revision, editing time, dates and counts. Display only.
#pragma once

#include <QLocale>
#include <QWidget>

#include "document/file_time.h"

class QLabel;

namespace quillmark {

class SummaryInfo;

class StatisticsPage : public QWidget {
    Q_OBJECT

public:
    // The editing time includes the period running at `now`.
    StatisticsPage(const SummaryInfo& summary, FileTime now, const QLocale& locale = QLocale(),
                   QWidget* parent = nullptr);

    QLabel* m_lastSavedBy = nullptr;
    QLabel* m_revision = nullptr;
    QLabel* m_editingTime = nullptr;
    QLabel* m_lastPrinted = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_lastSaved = nullptr;
    QLabel* m_pages = nullptr;
    QLabel* m_words = nullptr;
    QLabel* m_chars = nullptr;
    QLabel* m_security = nullptr;
};

}  // namespace quillmark
