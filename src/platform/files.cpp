#include "platform/files.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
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

Status writeFileAtomic(const fs::path& path, const std::string& content)
{
    const std::string name = path.filename().string();
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Error{name, 0, "impossibile scrivere il file"};
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return Error{name, 0, "errore di scrittura"};
        }
    }
    if (FILE* f = std::fopen(temporary.c_str(), "rb")) {
        ::fsync(::fileno(f));
        std::fclose(f);
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Error{name, 0, "impossibile sostituire il file"};
    }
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
        return Error{name, 0, "non è un file ordinario"};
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
