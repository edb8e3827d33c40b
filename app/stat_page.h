// The "Statistics" page of the summary sheet (dialog 105): who saved the
// document last, its revision, editing time, dates and counts. Display only.
#pragma once

#include <QLocale>
#include <QWidget>

#include "document/file_time.h"

class QLabel;

namespace quillmark {

class SummaryInfo;

class CStatPage : public QWidget {
    Q_OBJECT

public:
    // The editing time includes the period running at `now`.
    CStatPage(const SummaryInfo& summary, FileTime now, const QLocale& locale = QLocale(),
              QWidget* parent = nullptr);

    QLabel* m_lastSavedBy = nullptr;  // 111
    QLabel* m_revision = nullptr;     // 112
    QLabel* m_editingTime = nullptr;  // 113
    QLabel* m_lastPrinted = nullptr;  // 114
    QLabel* m_created = nullptr;      // 115
    QLabel* m_lastSaved = nullptr;    // 116
    QLabel* m_pages = nullptr;        // 117
    QLabel* m_words = nullptr;        // 118
    QLabel* m_chars = nullptr;        // 119
    QLabel* m_security = nullptr;     // 122
};

}  // namespace quillmark
