/*
 * Checks how drive letters stand for folders and how the data folder is found through them.
 * DriveMap gets its letters from assign or standard, then tells their state and resolves paths
 * written with them; searchDataFolder goes through the same map. Temporary folders play the
 * drives, and a folder never created plays one that is not ready.
 */
#include <gtest/gtest.h>

#include "platform/drives.hpp"
#include "../temp_dir.hpp"

using orvo::DriveMap;
using orvo::DriveState;
using orvo::test::TempDir;

TEST(Drives, LettersMapToFoldersAndMissingFoldersAreNotReady)
{
    TempDir c, e;
    DriveMap drives;
    drives.assign('c', c.path());
    drives.assign('E', e.path());
    drives.assign('F', e / "unmounted");
    EXPECT_EQ(drives.state('C'), DriveState::Ready);
    EXPECT_EQ(drives.state('D'), DriveState::Absent);
    EXPECT_EQ(drives.state('F'), DriveState::NotReady);
    e.write("orvo_4_0_1/zoom/A.jpg", "");
    // The path is matched without regard to case, and the result has the spelling found on disk.
    EXPECT_EQ(*drives.resolve("E:\\ORVO_4_0_1\\ZOOM\\a.jpg"), e / "orvo_4_0_1/zoom/A.jpg");
    EXPECT_FALSE(drives.resolve("Q:\\ORVO_4_0_1"));
}

TEST(Drives, StandardMapTakesProgramFolderMapFileAndRemovableVolumes)
{
    TempDir program, media, other;
    std::filesystem::create_directories(media / "USB1");
    std::filesystem::create_directories(media / "USB2");
    const auto mapFile = other.write("drives.map", "D=" + (other / "cd").string() + "\r\nbad line\n");
    const auto drives = DriveMap::standard(program.path(), mapFile, {media.path()});
    EXPECT_EQ(*drives.folder('C'), program.path());
    // The CR that ends the line is not part of the folder name, and the line without = is skipped.
    EXPECT_EQ(*drives.folder('D'), other / "cd");
    EXPECT_EQ(drives.state('D'), DriveState::NotReady);
    // C and D are taken, so the volumes get the next free letters.
    EXPECT_EQ(*drives.folder('E'), media / "USB1");
    EXPECT_EQ(*drives.folder('F'), media / "USB2");
}

TEST(Drives, SearchTakesTheFirstLetterHoldingTheDataFolder)
{
    TempDir d, e, g;
    e.write("ORVO_4_0_1/x", "");
    g.write("ORVO_4_0_1/x", "");
    DriveMap drives;
    drives.assign('D', d.path());
    drives.assign('E', e.path());
    drives.assign('F', d / "no disc");
    drives.assign('G', g.path());
    const auto search = orvo::searchDataFolder(drives);
    ASSERT_TRUE(search.found);
    EXPECT_EQ(*search.found, 'E');
    // F has no folder behind it, but the search ended at E before reaching it.
    EXPECT_TRUE(search.notReady.empty());

    drives.assign('E', e / "not mounted");
    const auto again = orvo::searchDataFolder(drives);
    EXPECT_EQ(*again.found, 'G');
    EXPECT_EQ(again.notReady, std::vector<char>({'E', 'F'}));
}

TEST(Drives, DataPathIsALetterAndTheDataFolderOnly)
{
    EXPECT_TRUE(orvo::isDataPath("E:\\ORVO_4_0_1"));
    EXPECT_TRUE(orvo::isDataPath("e:\\orvo_4_0_1"));
    EXPECT_FALSE(orvo::isDataPath("E:\\ORVO_4_0_1\\..\\.."));
    EXPECT_FALSE(orvo::isDataPath("E:\\altro"));
    EXPECT_FALSE(orvo::isDataPath("1:\\ORVO_4_0_1"));
    EXPECT_FALSE(orvo::isDataPath(""));
    EXPECT_EQ(orvo::dataPathFor('d'), "D:\\ORVO_4_0_1");
}
