// Where each section and key of an INI file stands, so that a message can
// name the line (QSettings reads the values but forgets the lines), and each
// value as written: QSettings splits at commas and trims the parts, which
// would change a secret.
#pragma once

#include <QHash>
#include <QString>

namespace quillmark {

class IniLines {
public:
    explicit IniLines(const QString& path);
    // 0 when the key is not in the file.
    int Line(const QString& section, const QString& key) const;
    int SectionLine(const QString& section) const;
    // The text after "=", without the spaces around it or enclosing quotes.
    QString Value(const QString& section, const QString& key) const;

private:
    QHash<QString, int> m_lines;  // "section/key" and "section"
    QHash<QString, QString> m_values;
};

}  // namespace quillmark
