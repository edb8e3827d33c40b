/*
 * Writes the desktop integration files below a data folder and removes them again.
 * RegisterFileType builds each file's content in memory and passes it to WriteIfDifferent, which
 * touches the disk only for a change. The result drives the rest: it is counted, and in the
 * desktop's own folder a written type or entry also starts the matching cache tool. Failures are
 * not reported; a file that could not be written is simply not counted.
 */
#include "file_type_registration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace quillmark {

namespace {

const char* const kMimeFile = "mime/packages/quillmark-zel.xml";
const char* const kDesktopFile = "applications/quillmark.desktop";
const char* const kAppIconFile = "icons/hicolor/64x64/apps/quillmark.png";
const char* const kDocumentIconFile =
    "icons/hicolor/64x64/mimetypes/application-x-zel-document.png";
const char* const kIconResource = ":/quillmark/quillmark.png";
const char* const kMimeResource = ":/quillmark/quillmark-zel.xml";

QString DataHome(const QString& dataHome) {
    return dataHome.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
               : dataHome;
}

// The same file the package installs for every user.
QByteArray MimeInfo() {
    QFile info(QString::fromLatin1(kMimeResource));
    return info.open(QIODevice::ReadOnly) ? info.readAll() : QByteArray();
}

// An installed program brings its own entry for every user; a per-user copy
// would only shadow it.
bool InstalledForEveryUser() {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& entry : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                          QString::fromLatin1(kDesktopFile))) {
        // The search also finds the entry that an earlier run wrote in the user's own folder. That
        // one must not count as an installation, or the program would stop updating it. The added
        // slash keeps a sibling folder such as "share2" from passing for "share".
        if (!entry.startsWith(own + QLatin1Char('/'))) return true;
    }
    return false;
}

QByteArray DesktopEntry(const QString& executable) {
    // Both values go into one arg() call, which replaces the markers in a single pass. Chained
    // calls could take a "%2" inside the program's path for a marker. %F and %f are not followed
    // by digits, so they stay for the desktop to fill in: a list of files and a single file.
    const QString entry =
        QStringLiteral(
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Quillmark\n"
            "Comment=Trading signals from a live price\n"
            "Exec=%1 %F\n"
            "Icon=quillmark\n"
            "MimeType=%2;\n"
            "Categories=Office;Finance;\n"
            "Terminal=false\n"
            "Actions=Print;\n"
            "\n"
            "[Desktop Action Print]\n"
            "Name=Print\n"
            "Exec=%1 --print %f\n")
            .arg(DesktopExecArgument(executable), QString::fromLatin1(kDrawingMimeType));
    return entry.toUtf8();
}

QByteArray IconPng() {
    QFile icon(QString::fromLatin1(kIconResource));
    return icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray();
}

// Writes the file when its content differs; true when it was written.
bool WriteIfDifferent(const QString& path, const QByteArray& content) {
    // Empty content means that a resource could not be read, so an existing file is kept rather
    // than emptied.
    if (content.isEmpty()) return false;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return false;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure midway
    // leaves the old file whole. Commit also fails after a write error, which is why the result of
    // write() is not tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(content);
    return file.commit();
}

// The desktop's caches follow the files; a missing tool only delays that.
// Only the desktop's own folder has caches worth refreshing.
void RefreshCache(const char* tool, const QString& folder) {
    if (!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
        // The tool runs detached, so its run time does not delay the caller.
        QProcess::startDetached(QString::fromLatin1(tool), {folder});
    }
}

}  // namespace

QString DesktopExecArgument(const QString& argument) {
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    // An empty argument needs quotes as well, or it would vanish from the line.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) needsQuotes = needsQuotes || kReserved.contains(c);
    QString text = argument;
    // A percent sign starts a field code in an Exec line, so a literal one is doubled, with or
    // without quotes.
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (!needsQuotes) return text;
    QString quoted;
    for (const QChar c : text) {
        // Inside quotes these take a backslash, and every backslash is
        // doubled once more because the value itself is an escaped string.
        if (c == QLatin1Char('\\')) {
            // One backslash comes out as four, and a dollar sign as two backslashes and the sign.
            // A path with only a space, such as /opt/my app/quillmark, is just put in quotes.
            quoted += QStringLiteral("\\\\\\\\");
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')) {
            quoted += QStringLiteral("\\\\");
            quoted += c;
        } else {
            quoted += c;
        }
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

int RegisterFileType(const QString& executable, const QString& dataHome) {
    const QDir home(DataHome(dataHome));
    const bool desktopFolder = dataHome.isEmpty();
    // A data folder given by the caller skips the check for an installation.
    if (home.path().isEmpty() || (desktopFolder && InstalledForEveryUser())) return 0;
    const QByteArray icon = IconPng();
    int written = 0;
    if (WriteIfDifferent(home.filePath(QString::fromLatin1(kMimeFile)), MimeInfo())) {
        ++written;
        if (desktopFolder)
            RefreshCache("update-mime-database", home.filePath(QStringLiteral("mime")));
    }
    // The entry contains the program's path, so starting the program from a new place makes the
    // content differ and the entry is rewritten.
    if (WriteIfDifferent(home.filePath(QString::fromLatin1(kDesktopFile)),
                         DesktopEntry(executable))) {
        ++written;
        if (desktopFolder) {
            RefreshCache("update-desktop-database", home.filePath(QStringLiteral("applications")));
        }
    }
    // The result adds 1 or 0; one image serves as both the program's and the documents' icon. A
    // repeated run with nothing changed returns 0.
    written += WriteIfDifferent(home.filePath(QString::fromLatin1(kAppIconFile)), icon);
    written += WriteIfDifferent(home.filePath(QString::fromLatin1(kDocumentIconFile)), icon);
    return written;
}

void UnregisterFileType(const QString& dataHome) {
    const QDir home(DataHome(dataHome));
    for (const char* file : {kMimeFile, kDesktopFile, kAppIconFile, kDocumentIconFile}) {
        // The result is ignored, so files already missing do no harm. The folders stay.
        QFile::remove(home.filePath(QString::fromLatin1(file)));
    }
    RefreshCache("update-mime-database", home.filePath(QStringLiteral("mime")));
}

}  // namespace quillmark
