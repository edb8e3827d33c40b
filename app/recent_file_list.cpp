/*
 * Keeps the list in memory and writes it through to the settings on every Add. Load has to run
 * before the first Add, or the save that follows replaces the stored entries.
 */
#include "recent_file_list.h"

#include <QFileInfo>

#include "widgets/program_settings.h"

namespace quillmark {

namespace {
const char* const kSection = "Recent File List";

QString EntryName(int index) {
    // Indexes start at 0 and the stored names at 1: index 3 gives File4.
    return QStringLiteral("File%1").arg(index + 1);
}
}  // namespace

void RecentFileList::Load() {
    auto settings = ProgramSettings();
    settings->beginGroup(QString::fromLatin1(kSection));
    m_files.clear();
    for (int i = 0; i < kSize; ++i) {
        const QString file = settings->value(EntryName(i)).toString();
        // Gaps close up: with only File1 and File3 stored, they become entries 0 and 1.
        if (!file.isEmpty()) m_files.append(file);
    }
}

void RecentFileList::Add(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    // Removing first keeps a reopened file from appearing twice.
    m_files.removeAll(file);
    m_files.prepend(file);
    while (m_files.size() > kSize) m_files.removeLast();
    Save();
}

void RecentFileList::Save() const {
    auto settings = ProgramSettings();
    settings->beginGroup(QString::fromLatin1(kSection));
    for (int i = 0; i < kSize; ++i) {
        if (i < m_files.size()) {
            settings->setValue(EntryName(i), m_files[i]);
        } else {
            // Clears names beyond a shorter list, which the next Load would otherwise read back.
            settings->remove(EntryName(i));
        }
    }
}

}  // namespace quillmark
