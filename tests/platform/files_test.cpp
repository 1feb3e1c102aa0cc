#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.hpp"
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
