#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <atomic>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// A save killed before its rename leaves its temporary file behind; the next
// save of that file removes it, and only what such a save could have left.
TEST(Files, TemporariesOfKilledSavesGoAtTheNextSave)
{
    TempDir dir;
    const auto file = dir.write("Eclipse.cfg", "old");
    const auto elsewhere = dir.write("altro/segreto.txt", "keep");
    const std::vector<std::string> stale = {".Eclipse.cfg.Ab3dE9", ".Eclipse.cfg.000000"};
    for (const auto& name : stale) dir.write(name, "half a save");
    // Kept: other names, a link, a folder and a FIFO of the pattern, and the
    // temporary of a save still in progress (locked by its writer).
    const std::vector<std::string> kept = {".Eclipse.cfg.Ab3dE", ".Eclipse.cfg.Ab3dE9x", ".Eclipse.cfg.Ab-dE9",
                                           ".Coordpri.dat.Ab3dE9", "Eclipse.cfg.Ab3dE9", ".Eclipse.cfg.Link01",
                                           ".Eclipse.cfg.Dir001", ".Eclipse.cfg.Fifo01", ".Eclipse.cfg.Live01"};
    for (const auto& name : {kept[0], kept[1], kept[2], kept[3], kept[4]}) dir.write(name, "not ours");
    fs::create_symlink(elsewhere, dir / kept[5]);
    fs::create_directories(dir / kept[6]);
    ASSERT_EQ(::mkfifo((dir / kept[7]).c_str(), 0600), 0);
    const auto live = dir.write(kept[8], "a save going on");
    const int liveFd = ::open(live.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(liveFd, 0);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);

    ASSERT_TRUE(orvo::writeFileAtomic(file, "new"));
    EXPECT_EQ(orvo::test::slurp(file), "new");
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(dir / name))) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(dir / name))) << name;
    EXPECT_TRUE(fs::is_symlink(dir / kept[5]));
    EXPECT_EQ(orvo::test::slurp(elsewhere), "keep");
    EXPECT_EQ(orvo::test::slurp(live), "a save going on");

    // Once its writer is gone, the last one goes too.
    ::close(liveFd);
    ASSERT_TRUE(orvo::writeFileAtomic(file, "newer"));
    EXPECT_FALSE(fs::exists(live));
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
