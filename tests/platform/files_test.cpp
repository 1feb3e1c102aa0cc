#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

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

TEST(Files, FailedWriteLeavesTheOldFileIntact)
{
    TempDir dir;
    const auto file = dir.write("coorDINA.GEO", "old");
    // A folder standing where the temporary file must go makes the write fail.
    fs::create_directories(dir / "coorDINA.GEO.tmp");
    const auto status = orvo::writeFileAtomic(file, "new");
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error().file, "coorDINA.GEO");
    EXPECT_EQ(orvo::test::slurp(file), "old");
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
