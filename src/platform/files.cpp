#include "platform/files.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvo {

namespace fs = std::filesystem;

static bool equalNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

fs::path findNoCase(const fs::path& folder, const std::string& name)
{
    const fs::path exact = folder / name;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (equalNoCase(entry, name)) return it->path();
    }
    return exact;
}

fs::path joinNoCase(const fs::path& root, const std::string& relative)
{
    fs::path result = root;
    for (const auto& part : fs::path(relative)) {
        const std::string step = part.string();
        if (step.empty() || step == "/") continue;
        result = findNoCase(result, step);
    }
    return result;
}

namespace {

// Writes all of content to fd, going on after a partial write or a signal.
bool writeAll(int fd, const std::string& content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The permission bits of a new file: 0666 less the process's umask, read
// from /proc so that the umask itself is never changed.
mode_t newFileMode()
{
    constexpr mode_t kDefaultUmask = 022;
    mode_t mask = kDefaultUmask;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned int value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return static_cast<mode_t>(0666 & ~mask);
}

// Makes a rename within folder durable.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary files of the writes of name: "." + name + kTemporaryMarker
// followed by the six letters or digits that mkostemp puts in. The marker is
// the program's own, so that no file of another program or of the user has
// that shape (a copy tool's ".NAME.XXXXXX" has not).
constexpr std::size_t kTemporarySuffixLength = 6;

std::string temporaryPrefix(const std::string& name)
{
    return "." + name + kTemporaryMarker;
}

bool isTemporaryOf(const std::string& entry, const std::string& name)
{
    const std::string prefix = temporaryPrefix(name);
    if (entry.size() != prefix.size() + kTemporarySuffixLength || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// An exclusive lock on a folder, held while the temporaries in it are looked
// over. It waits at most kFolderLockWait for another save to let it go; then
// the save goes on without looking them over.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : m_fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0) return;
        constexpr auto kRetry = std::chrono::milliseconds(10);
        const auto deadline = std::chrono::steady_clock::now() + kFolderLockWait;
        for (;;) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            if (std::chrono::steady_clock::now() >= deadline) return;
            std::this_thread::sleep_for(kRetry);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

// Removes the temporaries of name in folder that writes killed before their
// rename left behind: only regular files of this user with one link (a link,
// a folder, a FIFO, another user's file or a second name of a file stays, and
// no link is followed), and only those no write in progress holds locked.
void removeStaleTemporaries(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!isTemporaryOf(it->path().filename().string(), name)) continue;
        const std::string entry = it->path().string();
        struct stat seen {};
        if (::lstat(entry.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) continue;
        const int fd = ::open(entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        if (::fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino &&
            opened.st_uid == ::geteuid() && opened.st_nlink == 1 &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Still the same file under that name when it goes.
            struct stat now {};
            if (::lstat(entry.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
                ::unlink(entry.c_str());
        }
        ::close(fd);
    }
}

// Makes the temporary of one write: created exclusively (never an existing
// file, never through a symbolic link) and locked. A save cleaning up may
// take a new one for a stale one before it is locked: then it is gone from
// its name once the lock is had, and another is made.
int makeLockedTemporary(std::string& temporary, const std::string& pattern)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = pattern;
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // Where the file system has no locks the clean-up can take none either.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) continue;
        struct stat mine {}, named {};
        if (::fstat(fd, &mine) == 0 && ::lstat(temporary.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
            mine.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

}  // namespace

Status writeFileAtomic(const fs::path& path, const std::string& content)
{
    const std::string name = path.filename().string();
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);

    // Those of earlier writes that were killed are removed first, unless
    // another save keeps the folder too long.
    {
        const FolderLock lock(folder);
        if (lock.held()) removeStaleTemporaries(folder, name);
    }
    // A temporary file of this write only, locked while the write goes on.
    std::string temporary;
    const int fd = makeLockedTemporary(temporary, (folder / (temporaryPrefix(name) + "XXXXXX")).string());
    if (fd < 0) return Error{name, 0, "impossibile scrivere il file"};
    const auto fail = [&](const char* cause) {
        ::unlink(temporary.c_str());
        return Error{name, 0, cause};
    };

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, content) || ::fsync(fd) != 0) {
        ::close(fd);
        return fail("errore di scrittura");
    }
    // Renamed while still open and locked: never taken for a stale one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::close(fd);
        return fail("impossibile sostituire il file");
    }
    ::close(fd);
    syncFolder(folder);
    return {};
}

Result<std::string> readFile(const fs::path& path)
{
    const std::string name = path.filename().string();
    // Non-blocking, so that opening a FIFO never waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Error{name, 0, "impossibile aprire il file"};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error{name, 0, kNotRegularFile};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadFileBytes) {
        ::close(fd);
        return Error{name, 0, "file troppo grande"};
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return Error{name, 0, "errore di lettura"};
        }
        // A file that grows while it is read is held to the same bound.
        if (content.size() + static_cast<std::size_t>(got) > kMaxReadFileBytes) {
            ::close(fd);
            return Error{name, 0, "file troppo grande"};
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

std::size_t utf8BomLength(const std::string& text)
{
    return text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
}

ProgramFiles::ProgramFiles(fs::path programDir, fs::path userDir)
    : m_programDir(std::move(programDir)), m_userDir(std::move(userDir))
{
}

fs::path ProgramFiles::defaultUserDir()
{
    if (const char* dir = std::getenv("ORVO_USER_DIR"); dir && *dir) return dir;
    if (const char* dir = std::getenv("XDG_DATA_HOME"); dir && *dir) return fs::path(dir) / "orvo";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/orvo";
    return fs::temp_directory_path() / "orvo";
}

fs::path ProgramFiles::readPath(const std::string& relative) const
{
    std::error_code ec;
    const fs::path user = joinNoCase(m_userDir, relative);
    if (!m_userDir.empty() && fs::exists(user, ec)) return user;
    return deliveredPath(relative);
}

fs::path ProgramFiles::writePath(const std::string& relative) const
{
    return joinNoCase(m_userDir, relative);
}

fs::path ProgramFiles::deliveredPath(const std::string& relative) const
{
    return joinNoCase(m_programDir, relative);
}

}  // namespace orvo
