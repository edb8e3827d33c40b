// The drawing document. For now it fixes the page that every view of it uses:
// its size in hundredths of an inch, with the origin at the page centre.
#pragma once

#include <QSize>
#include <QString>
#include <utility>

namespace quillmark {

inline constexpr QSize kDefaultPageSize{1000, 700};

class CDrawDoc {
public:
    explicit CDrawDoc(QString title) : m_title(std::move(title)) {}

    const QString& Title() const { return m_title; }

    QSize m_pageSize = kDefaultPageSize;

private:
    QString m_title;
};

}  // namespace quillmark
