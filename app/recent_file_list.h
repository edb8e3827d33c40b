// The recently used files, kept under "Recent File List" as File1..File4 in
// the program's settings, newest first.
#pragma once

#include <QStringList>

namespace quillmark {

class RecentFileList {
public:
    static constexpr int kSize = 4;

    void Load();
    void Add(const QString& path);  // moves the file to the top and saves the list
    QStringList Files() const { return m_files; }

private:
    void Save() const;

    QStringList m_files;
};

}  // namespace quillmark
