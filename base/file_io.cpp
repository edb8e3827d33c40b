#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

namespace quillmark {

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

int CloseRetrying(int fd) {
    // After EINTR the descriptor is gone on Linux: no second close.
    const int result = ::close(fd);
    return result == 0 || errno == EINTR ? 0 : result;
}

// Temporary files are named <file>.<6 letters or digits>.tmp.
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporaryLetters = 6;

// A new file beside `path`, with the permissions the user's umask gives any
// new file; mkstemp's private mode would need the process umask changed.
int CreateTemporary(const std::string& path, std::string& temp) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".";
        for (std::size_t i = 0; i < kTemporaryLetters; ++i)
            temp += kLetters[random() % (sizeof kLetters - 1)];
        temp += kTemporaryEnd;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself survive a power cut.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    CloseRetrying(fd);
}

bool IsTemporaryOf(std::string_view name, std::string_view file) {
    if (name.size() != file.size() + 1 + kTemporaryLetters + kTemporaryEnd.size()) return false;
    if (!name.starts_with(file) || name[file.size()] != '.' || !name.ends_with(kTemporaryEnd))
        return false;
    const std::string_view letters = name.substr(file.size() + 1, kTemporaryLetters);
    return letters.find_first_not_of(std::string_view(kLetters, sizeof kLetters - 1)) ==
           std::string_view::npos;
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& path) {
    constexpr auto kStale = std::chrono::minutes(10);
    const std::filesystem::path target(path);
    const std::string file = target.filename().string();
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!IsTemporaryOf(it->path().filename().string(), file)) continue;
        std::error_code ignored;
        const auto written = std::filesystem::last_write_time(it->path(), ignored);
        if (!ignored && now - written > kStale) std::filesystem::remove(it->path(), ignored);
    }
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                   std::size_t maxBytes) {
    bytes.clear();
    const FilePtr file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return false;
    // Room for the whole of a regular file at once; a file that grows
    // meanwhile is read on, up to maxBytes.
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    std::uint8_t chunk[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
        const std::size_t got = std::fread(chunk, 1, want, file.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want) break;
    }
    return !std::ferror(file.get());
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path,
                                                       std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, maxBytes)) return std::nullopt;
    return bytes;
}

bool ReadWholeFile(const std::string& path, LargeBytes& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Room for the whole of a regular file, without copying what the
    // buffer held before; a file that grows meanwhile is read on.
    struct stat info {};
    std::size_t expected = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        expected = static_cast<std::size_t>(info.st_size);
    // One byte more than the file, so that the read which finds its end
    // needs no room of its own (growing would copy the whole file).
    if (bytes.capacity() < expected + 1) {
        LargeBytes().swap(bytes);
        bytes.reserve(expected + 1);
    }
    constexpr std::size_t kStep = 65536;
    std::size_t size = 0;
    int error = 0;
    while (true) {
        if (size == bytes.size()) bytes.resize(std::max(expected + 1, size + kStep));
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    CloseRetrying(fd);
    errno = error;
    return error == 0;
}

namespace {
// The file a write of `path` replaces: a symbolic link is followed to its
// target, so that the link stays and the target gets the new contents.
std::string ReplacedFile(const std::string& path) {
    std::filesystem::path file(path);
    std::error_code ec;
    // As many links as the system itself follows (SYMLOOP_MAX on Linux).
    for (int link = 0; link < 40 && std::filesystem::is_symlink(file, ec); ++link) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file.string();
}

// The new file takes the old one's permissions, and its owner and group where
// the process may give them; a file written for the first time follows the
// umask.
void KeepOwnerAndMode(int fd, const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0) return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither may be given: the new file stays the process's own.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

// How a replacement waits for the disk, and whether it tidies the folder.
struct ReplaceMode {
    bool syncContents;
    bool syncFolder;
    bool removeStale;
};
constexpr ReplaceMode kDurable{true, true, true};
constexpr ReplaceMode kUnsynced{false, false, true};
constexpr ReplaceMode kOften{true, false, false};

bool Replace(const std::string& requested, std::span<const std::uint8_t> bytes, std::string* reason,
             ReplaceMode mode) {
    const std::string path = ReplacedFile(requested);
    if (mode.removeStale) RemoveStaleTemporaryFiles(path);
    std::string temp;
    const int fd = CreateTemporary(path, temp);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        KeepOwnerAndMode(fd, path);
        if (!WriteAll(fd, bytes.data(), bytes.size()) || (mode.syncContents && ::fsync(fd) != 0))
            error = errno;
        if (CloseRetrying(fd) != 0 && error == 0) error = errno;
        if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
        if (error != 0) ::unlink(temp.c_str());
    }
    if (error != 0) {
        if (reason) *reason = std::generic_category().message(error);
        return false;
    }
    if (mode.syncFolder) SyncFolderOf(path);
    return true;
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
}  // namespace

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* reason) {
    return Replace(path, bytes, reason, kDurable);
}

bool WriteFileAtomicallyUnsynced(const std::string& path, std::string_view text,
                                 std::string* reason) {
    return Replace(path, Bytes(text), reason, kUnsynced);
}

bool WriteFileAtomicallyOften(const std::string& path, std::string_view text, std::string* reason) {
    return Replace(path, Bytes(text), reason, kOften);
}

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* reason) {
    return Replace(path, Bytes(text), reason, kDurable);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace quillmark
