#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.hpp"
#include "platform/list_input.hpp"
#include "../temp_dir.hpp"

namespace fs = std::filesystem;
using orvo::test::TempDir;

TEST(Files, LooksNamesUpWithoutRegardToCase)
{
    TempDir dir;
    dir.write("PARAMETRI/world.DAT", "x");
    EXPECT_EQ(orvo::joinNoCase(dir.path(), "parametri/World.dat"), dir / "PARAMETRI/world.DAT");
    EXPECT_EQ(orvo::findNoCase(dir.path(), "missing.txt"), dir / "missing.txt");
}

TEST(Files, UserCopyIsReadFirstAndEveryWriteGoesToTheUserFolder)
{
    TempDir program, user;
    program.write("localita.ita", "delivered");
    orvo::ProgramFiles files(program.path(), user.path());
    EXPECT_EQ(files.readPath("LOCALITA.ITA"), program / "localita.ita");
    EXPECT_EQ(files.writePath("localita.ita"), user / "localita.ita");
    ASSERT_TRUE(orvo::writeFileAtomic(files.writePath("localita.ita"), "mine"));
    EXPECT_EQ(files.readPath("localita.ita"), user / "localita.ita");
    EXPECT_EQ(orvo::test::slurp(program / "localita.ita"), "delivered");
}

namespace {

// Files of folder other than the one named: what a write left behind.
std::vector<std::string> othersThan(const fs::path& folder, const std::string& name)
{
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != name) left.push_back(entry.path().filename().string());
    return left;
}

// Caps the size of the files this process writes for its lifetime, so that
// a write fails part-way as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit capped = m_saved;
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

}  // namespace

TEST(Files, FailedWriteLeavesTheOldFileIntact)
{
    TempDir dir;
    const auto file = dir.write("coorDINA.GEO", "old");
    {
        // The disk fills after 16 bytes of the new file.
        const FileSizeCap cap(16);
        const auto status = orvo::writeFileAtomic(file, std::string(4096, 'n'));
        EXPECT_FALSE(status);
        EXPECT_EQ(status.error().file, "coorDINA.GEO");
    }
    EXPECT_EQ(orvo::test::slurp(file), "old");
    EXPECT_TRUE(othersThan(dir.path(), "coorDINA.GEO").empty());
    // A folder standing where the file goes: the rename fails.
    fs::create_directories(dir / "localita.ita/x");
    EXPECT_FALSE(orvo::writeFileAtomic(dir / "localita.ita", "new"));
    EXPECT_TRUE(fs::is_directory(dir / "localita.ita"));
    EXPECT_EQ(othersThan(dir.path(), "coorDINA.GEO"), std::vector<std::string>{"localita.ita"});
}

TEST(Files, ConcurrentSavesNeverMakeAMixedFileLive)
{
    TempDir dir;
    const auto file = dir / "Eclipse.cfg";
    // Two versions of different lengths, each made of one byte repeated.
    const std::string first(50, 'a');
    const std::string second(65536, 'b');
    ASSERT_TRUE(orvo::writeFileAtomic(file, first));
    constexpr int kSavesPerWriter = 300;
    std::atomic<bool> writing{true};
    std::atomic<int> failedSaves{0};
    const auto writer = [&](const std::string& content) {
        for (int i = 0; i < kSavesPerWriter; ++i)
            if (!orvo::writeFileAtomic(file, content)) ++failedSaves;
    };
    std::thread a(writer, first), b(writer, second);
    int mixedReads = 0;
    std::thread reader([&] {
        while (writing) {
            const std::string seen = orvo::test::slurp(file);
            if (seen != first && seen != second) ++mixedReads;
        }
    });
    a.join();
    b.join();
    writing = false;
    reader.join();
    EXPECT_EQ(mixedReads, 0);
    EXPECT_EQ(failedSaves, 0);
    const std::string last = orvo::test::slurp(file);
    EXPECT_TRUE(last == first || last == second);
    EXPECT_TRUE(othersThan(dir.path(), "Eclipse.cfg").empty());
}

namespace {

// Descriptors a test holds open (a lock, a write going on) for as long as the
// object lives.
class HeldFiles {
public:
    ~HeldFiles()
    {
        for (const int fd : m_fds) ::close(fd);
    }
    // Opens file with flags; with lock, holds it locked as a save of it does.
    void hold(const fs::path& file, int flags, bool lock)
    {
        const int fd = ::open(file.c_str(), flags | O_CLOEXEC);
        ASSERT_GE(fd, 0) << file;
        if (lock) {
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        }
        m_fds.push_back(fd);
    }

private:
    std::vector<int> m_fds;
};

// An entry that a user, another user or another program keeps beside a saved
// file, made under a given name.
struct Neighbour {
    const char* kind;
    const char* ending;  // six letters or digits, as a temporary's
    // Kept even under a name of the program's own temporaries: no save of it
    // could have left such an entry behind.
    bool keptUnderOurShape;
    std::function<void(const TempDir&, const fs::path&, HeldFiles&)> make;
};

void writeText(const fs::path& file, const char* text)
{
    std::ofstream(file, std::ios::binary) << text;
}

const std::vector<Neighbour>& neighbours()
{
    static const std::vector<Neighbour> all = {
        {"user's file", "backup", false, [](const TempDir&, const fs::path& p, HeldFiles&) { writeText(p, "mine"); }},
        {"user's file ending in digits", "2026ok", false,
         [](const TempDir&, const fs::path& p, HeldFiles&) { writeText(p, "mine"); }},
        {"read-only file", "rdonly", false,
         [](const TempDir&, const fs::path& p, HeldFiles&) {
             writeText(p, "read-only");
             fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
         }},
        {"file open for writing", "openwr", false,
         [](const TempDir&, const fs::path& p, HeldFiles& held) {
             writeText(p, "being written");
             held.hold(p, O_WRONLY | O_APPEND, false);
         }},
        {"a copy tool's copy in progress", "Xy12Zq", false,
         [](const TempDir&, const fs::path& p, HeldFiles& held) {
             writeText(p, "half a copy");
             held.hold(p, O_WRONLY | O_APPEND, false);
         }},
        {"another user's file", "others", true,
         [](const TempDir&, const fs::path& p, HeldFiles&) {
             writeText(p, "not mine");
             constexpr uid_t kNobody = 65534;
             ASSERT_EQ(::chown(p.c_str(), kNobody, kNobody), 0);
         }},
        {"symlink", "symlnk", true,
         [](const TempDir& dir, const fs::path& p, HeldFiles&) {
             fs::create_symlink(dir.write("altro/segreto.txt", "keep"), p);
         }},
        {"dangling symlink", "dangle", true,
         [](const TempDir& dir, const fs::path& p, HeldFiles&) { fs::create_symlink(dir / "altro/nessuno.txt", p); }},
        {"hard link", "hardln", true,
         [](const TempDir& dir, const fs::path& p, HeldFiles&) {
             const auto other = dir / "mio.txt";
             if (!fs::exists(other)) writeText(other, "mine");
             fs::create_hard_link(other, p);
         }},
        {"FIFO", "fifo01", true,
         [](const TempDir&, const fs::path& p, HeldFiles&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", "folder", true, [](const TempDir&, const fs::path& p, HeldFiles&) { fs::create_directories(p / "x"); }},
        {"a save going on (locked)", "locked", true,
         [](const TempDir&, const fs::path& p, HeldFiles& held) {
             writeText(p, "a save going on");
             held.hold(p, O_RDWR, true);
         }},
    };
    return all;
}

// Only root can make a file of another user.
bool canMake(const Neighbour& n)
{
    return std::string(n.kind) != "another user's file" || ::geteuid() == 0;
}

}  // namespace

// Beside a saved file, in the per-user folder or in any folder the user picks
// for a table, a save removes only what a save of this program killed midway
// left behind: every other entry stays as it was, whatever its name.
TEST(Files, ASaveLeavesEveryEntryThatIsNotItsOwnTemporary)
{
    TempDir dir;
    const auto target = dir.write("coorDINA.GEO", "old");
    const std::string copyShape = ".coorDINA.GEO.";
    const std::string ourShape = std::string(".coorDINA.GEO") + orvo::kTemporaryMarker;
    const auto leftByAKilledSave = dir.write(ourShape + "Ab3dE9", "half a save");
    HeldFiles held;
    std::vector<std::string> kept;
    for (const Neighbour& n : neighbours()) {
        if (!canMake(n)) continue;
        for (const std::string& prefix : {copyShape, ourShape}) {
            if (prefix == ourShape && !n.keptUnderOurShape) continue;
            kept.push_back(prefix + n.ending);
            n.make(dir, dir / kept.back(), held);
        }
    }
    // Names near the temporaries' shape.
    for (const std::string& near : {ourShape + "Ab3dE", ourShape + "Ab3dE9x", ourShape + "Ab-dE9",
                                    ourShape + "Ab3dé", std::string(".Coordpri.dat") + orvo::kTemporaryMarker + "Ab3dE9",
                                    std::string("coorDINA.GEO") + orvo::kTemporaryMarker + "Ab3dE9"}) {
        kept.push_back(near);
        writeText(dir / near, "not ours");
    }

    ASSERT_TRUE(orvo::writeFileAtomic(target, "new"));
    EXPECT_EQ(orvo::test::slurp(target), "new");
    EXPECT_FALSE(fs::exists(leftByAKilledSave));
    for (const std::string& name : kept) {
        const auto entry = dir / name;
        EXPECT_TRUE(fs::exists(fs::symlink_status(entry))) << name;
        if (fs::is_regular_file(fs::symlink_status(entry))) {
            EXPECT_FALSE(orvo::test::slurp(entry).empty()) << name;
        }
    }
    for (const std::string& prefix : {copyShape, ourShape}) {
        EXPECT_TRUE(fs::is_symlink(dir / (prefix + "symlnk")));
        EXPECT_TRUE(fs::is_symlink(dir / (prefix + "dangle")));
        EXPECT_TRUE(fs::is_fifo(dir / (prefix + "fifo01")));
        EXPECT_TRUE(fs::is_directory(dir / (prefix + "folder/x")));
        EXPECT_EQ(fs::hard_link_count(dir / (prefix + "hardln")), 3u);
    }
    EXPECT_EQ(orvo::test::slurp(dir / "altro/segreto.txt"), "keep");
    EXPECT_EQ(orvo::test::slurp(dir / "mio.txt"), "mine");
}

// A save killed before its rename leaves its temporary file behind; the next
// save of that file removes it, and only what such a save could have left.
TEST(Files, TemporariesOfKilledSavesGoAtTheNextSave)
{
    TempDir dir;
    const auto file = dir.write("Eclipse.cfg", "old");
    const std::string ourShape = std::string(".Eclipse.cfg") + orvo::kTemporaryMarker;
    // Regular files of this user with one link, held by nobody, whatever
    // their permissions: a save killed after it set the new file's mode
    // leaves one read-only.
    std::vector<std::string> stale = {ourShape + "Ab3dE9", ourShape + "000000"};
    for (const auto& name : stale) dir.write(name, "half a save");
    stale.push_back(ourShape + "rdonly");
    dir.write(stale.back(), "half a save");
    fs::permissions(dir / stale.back(), fs::perms::owner_read);

    const auto live = dir.write(ourShape + "Live01", "a save going on");
    const int liveFd = ::open(live.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(liveFd, 0);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);

    ASSERT_TRUE(orvo::writeFileAtomic(file, "new"));
    EXPECT_EQ(orvo::test::slurp(file), "new");
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(dir / name))) << name;
    EXPECT_EQ(orvo::test::slurp(live), "a save going on");

    // Once its writer is gone, the last one goes too.
    ::close(liveFd);
    ASSERT_TRUE(orvo::writeFileAtomic(file, "newer"));
    EXPECT_FALSE(fs::exists(live));
    EXPECT_TRUE(othersThan(dir.path(), "Eclipse.cfg").empty());
}

// Saves killed at any moment: whatever each one left goes at the next save,
// and the file is always one whole version.
TEST(Files, WhatKilledSavesLeaveGoesAtTheNextSave)
{
    TempDir dir;
    const auto file = dir / "Eclipse.cfg";
    const std::string first(200000, 'a');
    const std::string second(100, 'b');
    ASSERT_TRUE(orvo::writeFileAtomic(file, first));
    constexpr int kKills = 100;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) orvo::writeFileAtomic(file, kill % 2 ? first : second);
        }
        ::usleep(static_cast<useconds_t>(2000 + (kill * 137) % 3000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string seen = orvo::test::slurp(file);
        ASSERT_TRUE(seen == first || seen == second) << "after kill " << kill;
        ASSERT_TRUE(orvo::writeFileAtomic(file, first));
        ASSERT_TRUE(othersThan(dir.path(), "Eclipse.cfg").empty()) << "after kill " << kill;
    }
}

// A save while another holds the folder for longer than it waits: it saves
// without the clean-up, which the next save does.
TEST(Files, ASaveNeverWaitsLongForTheFolder)
{
    TempDir dir;
    const auto file = dir.write("coorDINA.GEO", "old");
    const auto stale = dir.write(std::string(".coorDINA.GEO") + orvo::kTemporaryMarker + "Ab3dE9", "half a save");
    const int folderFd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folderFd, 0);
    ASSERT_EQ(::flock(folderFd, LOCK_EX), 0);
    auto save = std::async(std::launch::async, [&] { return orvo::writeFileAtomic(file, "new"); });
    const bool ended = save.wait_for(orvo::kFolderLockWait + std::chrono::seconds(3)) == std::future_status::ready;
    ::close(folderFd);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(save.get());
    EXPECT_EQ(orvo::test::slurp(file), "new");
    EXPECT_TRUE(fs::exists(stale));
    ASSERT_TRUE(orvo::writeFileAtomic(file, "newer"));
    EXPECT_FALSE(fs::exists(stale));
}

TEST(Files, SavedFileKeepsThePermissionsOfTheFileItReplaces)
{
    TempDir dir;
    const auto file = dir.write("coorDINA.GEO", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(orvo::writeFileAtomic(file, "new"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(orvo::test::slurp(file), "new");
}

TEST(Files, OnlyRegularFilesAreReadAndTheErrorNamesTheFile)
{
    TempDir dir;
    fs::create_directories(dir / "localita.ita");
    const auto fifo = dir / "coorDINA.GEO";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* source;
        fs::path path;
        const char* name;
    };
    // A FIFO without a writer would block a plain open; /dev/zero never ends.
    const Case cases[] = {
        {"folder", dir / "localita.ita", "localita.ita"},
        {"FIFO without a writer", fifo, "coorDINA.GEO"},
        {"character device", "/dev/zero", "zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto text = orvo::readFile(c.path);
        ASSERT_FALSE(text);
        EXPECT_EQ(text.error().file, c.name);
        const auto list = orvo::ListReader::open(c.path);
        ASSERT_FALSE(list);
        EXPECT_EQ(list.error().file, c.name);
    }
}

TEST(Files, FileAboveTheSizeBoundIsRefused)
{
    TempDir dir;
    const auto big = dir / "terminat.dat";
    {
        std::ofstream out(big, std::ios::binary);
        out.seekp(static_cast<std::streamoff>(orvo::kMaxReadFileBytes));
        out.put('x');
    }
    const auto text = orvo::readFile(big);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error().file, "terminat.dat");
    const auto atBound = dir.write("ok.txt", "12");
    fs::resize_file(atBound, orvo::kMaxReadFileBytes);
    EXPECT_TRUE(orvo::readFile(atBound));
}

TEST(Files, ByteOrderMarkAtTheStartOfAListIsSkipped)
{
    orvo::ListReader in("\xEF\xBB\xBF" "9.19,45.47", "coorDINA.GEO");
    const auto first = in.readNumber();
    ASSERT_TRUE(first) << first.error().message();
    EXPECT_EQ(*first, 9.19);
    // Only at the very start: elsewhere the bytes are not a number.
    orvo::ListReader later("9.19,\xEF\xBB\xBF" "45.47", "coorDINA.GEO");
    ASSERT_TRUE(later.readNumber());
    EXPECT_FALSE(later.readNumber());
}
