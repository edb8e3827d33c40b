/*
 * Gets the token that clients must show: a missing file is first made with random content, then
 * the file is opened, checked and read in either case. Making and reading are separate steps, so a
 * file that another program made in between is read like one made here. Failures leave as an empty
 * result with a message in the caller's error string, which may be null. A client's token is
 * compared through digests.
 */
#include "event_token.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace quillmark {

namespace {

// The reader asks for one byte more, so a file of 4097 bytes or longer is told from one that just
// fits.
constexpr qint64 kMaxTokenFileBytes = 4096;

QString SystemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool Fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// A token file made whole or not at all: written under a temporary name and
// linked into place, which fails when another program made one meanwhile.
bool MakeTokenFile(const QString& path, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(error,
                    QStringLiteral("cannot make the folder %1 for the events token").arg(folder));
    // In the same folder as the final file, because a hard link cannot cross file systems. mkstemp
    // writes the chosen name over the X's in this buffer, which the link and unlink below then
    // use.
    QByteArray temporary = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());  // made readable by the user alone
    if (fd < 0)
        return Fail(
            error,
            QStringLiteral("cannot make the events token file %1: %2").arg(path, SystemReason()));
    // Eight numbers of 4 bytes are 32 random bytes: 64 hexadecimal digits and a line end, 65 bytes
    // in the file.
    std::array<quint32, 8> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray text =
        QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toHex() + '\n';
    // The bytes are forced to disk before the final name exists, so that name does not lead to a
    // half-written token. A short write counts as a failure.
    const bool written =
        ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size() &&
        ::fsync(fd) == 0;
    // Saved at once, since the close may change errno.
    const int writeErrno = errno;
    ::close(fd);
    // EEXIST counts as success: another program's file is in place, and the caller reads that one
    // instead of this text.
    const bool linked =
        written && (::link(temporary.constData(), QFile::encodeName(path)) == 0 || errno == EEXIST);
    const int linkErrno = errno;
    ::unlink(temporary.constData());
    if (!linked) {
        // SystemReason() reads errno, so the cause of the step that failed is put back after the
        // cleanup calls.
        errno = written ? linkErrno : writeErrno;
        return Fail(
            error,
            QStringLiteral("cannot write the events token file %1: %2").arg(path, SystemReason()));
    }
    return true;
}

std::optional<QByteArray> ReadTokenFile(const QString& path, QString* error) {
    // The checks below look at this open descriptor, not at the path again, so the file checked is
    // the file read even if the path is replaced meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error,
             QStringLiteral("cannot read the events token file %1: %2").arg(path, SystemReason()));
        return std::nullopt;
    }
    struct stat info {};
    QByteArray bytes(kMaxTokenFileBytes + 1, Qt::Uninitialized);
    qint64 size = -1;
    QString problem;
    if (::fstat(fd, &info) != 0) {
        problem = SystemReason();
    } else if (!S_ISREG(info.st_mode)) {
        problem = QStringLiteral("it is not a plain file");
    } else if (info.st_uid != ::geteuid()) {
        problem = QStringLiteral("it belongs to another user; delete it to have a new one made");
    } else if ((info.st_mode & 077) != 0) {
        // Mode 0640 masked with 077 leaves 040 and is refused, while 0600 leaves 0 and passes. The
        // message shows the mode as four octal digits, such as 0640.
        problem = QStringLiteral(
                      "other users may read or change it (mode %1); make it yours alone with: "
                      "chmod 600 %2")
                      .arg(info.st_mode & 0777, 4, 8, QLatin1Char('0'))
                      .arg(path);
    } else {
        size = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        if (size < 0) problem = SystemReason();
    }
    ::close(fd);
    if (size > kMaxTokenFileBytes)
        problem = QStringLiteral("it is longer than %1 bytes").arg(kMaxTokenFileBytes);
    if (problem.isEmpty()) {
        // An empty problem means the read succeeded, so size is between 0 and 4096 here. Trimming
        // then drops the line end written by MakeTokenFile and any other whitespace around the
        // token.
        bytes.truncate(size);
        const QByteArray token = bytes.trimmed();
        const bool visible =
            std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
        if (!token.isEmpty() && visible) return token;
        problem = token.isEmpty()
                      ? QStringLiteral("it is empty")
                      : QStringLiteral("it holds spaces or characters other than plain ASCII");
        problem += QStringLiteral("; delete it to have a new one made");
    }
    Fail(error, QStringLiteral("the events token file %1 cannot be used: %2").arg(path, problem));
    return std::nullopt;
}

}  // namespace

QString EventTokenPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillmark/events-token");
}

std::optional<QByteArray> LoadEventToken(const QString& path, QString* error) {
    // exists() follows links, so a link to a missing target looks absent. The isSymLink() test
    // sends it to the reader, which reports the failed open, instead of making a file over it.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink() && !MakeTokenFile(path, error))
        return std::nullopt;
    return ReadTokenFile(path, error);
}

bool SameToken(const QByteArray& given, const QByteArray& token) {
    // Digests of equal length, compared whole: neither the length nor the
    // first differing byte shows in the time taken.
    const QByteArray a = QCryptographicHash::hash(given, QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash(token, QCryptographicHash::Sha256);
    unsigned char difference = 0;
    // Differing bits are gathered over all 32 bytes with no early exit; one unequal byte is enough
    // to leave the result nonzero.
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace quillmark
