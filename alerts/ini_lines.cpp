/*
 * Reads an INI file once, in the constructor, into two maps, one of line numbers and one of raw
 * values, which the lookups then query by "section/key". A file that cannot be opened leaves both
 * empty, so the lookups give 0 or an empty string.
 */
#include "ini_lines.h"

#include <QFile>

namespace quillmark {

IniLines::IniLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    // Keys above the first header go under "General", as in QSettings.
    QString section = QStringLiteral("General");
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            // A repeated section keeps its first line number, but its keys are still added.
            if (!m_lines.contains(section)) m_lines.insert(section, number);
            continue;
        }
        const auto equals = line.indexOf(u'=');
        // Also skips lines with no "=" or with nothing before it.
        if (line.startsWith(u';') || line.startsWith(u'#') || equals <= 0) continue;
        const QString key = section + u'/' + line.left(equals).trimmed();
        // The first of several equal keys wins, for both line and value.
        if (m_lines.contains(key)) continue;
        m_lines.insert(key, number);
        // Split at the first "=" only, so "key = a=b" gives "a=b".
        QString value = line.mid(equals + 1).trimmed();
        // The length test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        m_values.insert(key, value);
    }
}

int IniLines::Line(const QString& section, const QString& key) const {
    return m_lines.value(section + u'/' + key, 0);
}

int IniLines::SectionLine(const QString& section) const {
    return m_lines.value(section, 0);
}

}  // namespace quillmark

namespace quillmark {

QString IniLines::Value(const QString& section, const QString& key) const {
    return m_values.value(section + u'/' + key);
}

}  // namespace quillmark
