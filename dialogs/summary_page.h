// The "Summary" page of the summary sheet: the application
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

class SummaryPage : public QWidget {
    Q_OBJECT

public:
    explicit SummaryPage(const SummaryInfo& summary, QWidget* parent = nullptr);

    // Stores the edited texts. A text left as shown keeps its stored bytes,
    // so looking at the page and pressing OK never alters a document.
    // The fields changed by the user go to the summary; the labels of those
    // its code page cannot take come back (they stay as they were).
    QStringList WriteBack(SummaryInfo& summary) const;

    QLabel* m_application = nullptr;
    QLineEdit* m_author = nullptr;
    QLineEdit* m_keywords = nullptr;
    QPlainTextEdit* m_comments = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_subject = nullptr;
    QLineEdit* m_template = nullptr;

private:
    QLineEdit* AddEdit(const char* name, const char* label, int y);

    std::map<std::uint32_t, QString> m_shown;  // the texts as first shown, by property
};

}  // namespace quillmark
