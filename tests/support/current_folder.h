// A fresh temporary folder as the current folder, where the program keeps
// its price, signal and event files; the previous one comes back after.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace quillmark::testing {

class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder() : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_folder.path());
    }
    ~TemporaryCurrentFolder() { QDir::setCurrent(m_previous); }
    TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
    TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;

    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_folder;
};

}  // namespace quillmark::testing
