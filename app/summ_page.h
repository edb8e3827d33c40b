// The "Summary" page of the summary sheet (dialog 104): the application
// that made the document and the six texts the user may edit.
#pragma once

#include <QStringList>

#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quillmark {

class SummaryInfo;

class CSummPage : public QWidget {
    Q_OBJECT

public:
    explicit CSummPage(const SummaryInfo& summary, QWidget* parent = nullptr);

    // Stores the edited texts. A text left as shown keeps its stored bytes,
    // so looking at the page and pressing OK never alters a document.
    // The fields changed by the user go to the summary; the labels of those
    // its code page cannot take come back (they stay as they were).
    QStringList WriteBack(SummaryInfo& summary) const;

    QLabel* m_application = nullptr;       // 120
    QLineEdit* m_author = nullptr;         // 105
    QLineEdit* m_keywords = nullptr;       // 106
    QPlainTextEdit* m_comments = nullptr;  // 107
    QLineEdit* m_title = nullptr;          // 108
    QLineEdit* m_subject = nullptr;        // 109
    QLineEdit* m_template = nullptr;       // 110

private:
    QLineEdit* AddEdit(int id, const char* label, int y);

    std::map<std::uint32_t, QString> m_shown;  // the texts as first shown, by property
};

}  // namespace quillmark
