// Starting the copy tool: the hand-over file, the two data folders through
// the drive map, the refusal of one folder copied onto itself, and the
// listing of the five source folders.

#include <gtest/gtest.h>

#include "copytool/copy_job.hpp"
#include "copy_fixture.hpp"

namespace fs = std::filesystem;
using orvo::CopyProblem;
using orvo::DataArchiveFolders;
using orvo::kDataArchiveFolderCount;
using orvo::test::CopyDrives;

// A normal start: the five folders are filled, two entries that must be ignored are added to zoom,
// and the loaded job is compared name by name with the fixture's own numbering.
TEST(CopyJob, ReadsAndDeletesTheHandOverAndListsTheFiveFolders)
{
    // The constructor has already written a hand-over file for D: to E:, so the normal case only
    // needs a filled source.
    CopyDrives d;
    d.fillSource();
    // Entries that are not files of the folder are not listed.
    d.source.write("ORVO_4_0_1/zoom/.nascosto", "");
    // Both extra names sort before "zoom_f001.dat". If either were listed it would take the first
    // place and push file 54 out, so the count would still be right and only the comparison by
    // name would fail.
    fs::create_directories(d.sourceFolder(0) / "sottocartella");

    const auto loaded = orvo::loadCopyJob(d.handOverFile(), d.drives);
    // The assertion has to end the test here, because the next lines dereference the job.
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(fs::exists(d.handOverFile()));
    const orvo::CopyJob& job = *loaded.job;
    // SourceRoot and DestinationRoot are the texts with drive letters, while destinationRoot,
    // which differs only in its first letter, is the real path the drive map gives under the
    // temporary folder.
    EXPECT_EQ(job.SourceRoot, "D:\\ORVO_4_0_1");
    EXPECT_EQ(job.DestinationRoot, "E:\\ORVO_4_0_1");
    EXPECT_EQ(job.destinationRoot, d.destinationRoot());
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) {
        SCOPED_TRACE(DataArchiveFolders[f].Name);
        const auto& folder = job.folders[f];
        EXPECT_EQ(folder.sourceText, std::string("D:\\ORVO_4_0_1\\") + DataArchiveFolders[f].Name);
        EXPECT_EQ(folder.destinationText, std::string("E:\\ORVO_4_0_1\\") + DataArchiveFolders[f].Name);
        EXPECT_EQ(folder.source, d.sourceFolder(f));
        // The size is asserted, not just expected, since the loop below indexes up to FileCount -
        // 1.
        ASSERT_EQ(folder.names.size(), static_cast<std::size_t>(DataArchiveFolders[f].FileCount));
        for (int n = 1; n <= DataArchiveFolders[f].FileCount; ++n)
            EXPECT_EQ(folder.names[static_cast<std::size_t>(n - 1)], CopyDrives::fileName(f, n));
    }
    // Nothing was made on the destination.
    EXPECT_TRUE(CopyDrives::entries(d.destination.path()).empty());
}

// With three extra files zoom holds 57, and the job must keep f001 to f054. A surplus is no reason
// to refuse the start, unlike a shortage.
TEST(CopyJob, AFolderHoldingMoreFilesKeepsTheFirstByName)
{
    CopyDrives d;
    d.fillSource(3);
    const auto loaded = orvo::loadCopyJob(d.handOverFile(), d.drives);
    ASSERT_TRUE(loaded);
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) {
        const auto& names = loaded.job->folders[f].names;
        ASSERT_EQ(names.size(), static_cast<std::size_t>(DataArchiveFolders[f].FileCount));
        // The last name kept must be file number FileCount, so a list cut in any order other than
        // by name is caught here.
        EXPECT_EQ(names.back(), CopyDrives::fileName(f, DataArchiveFolders[f].FileCount));
    }
}

// Each row spoils one thing in an otherwise good set-up and gives the problem expected for it. The
// checks after the load are the same for all rows: the hand-over file is gone and neither drive
// has changed.
TEST(CopyJob, EachReasonNotToStartIsNamed)
{
    // The prepare steps are plain function pointers, so their lambdas cannot capture and must
    // reach everything through the fixture.
    struct Case {
        const char* what;
        CopyProblem problem;
        std::string subject;  // empty: not checked
        void (*prepare)(CopyDrives&);
    };
    // When the whole data folder is gone, the row expects crateri as the subject and not zoom,
    // which is folder 0. Changing which absent folder is reported first breaks that row.
    const Case cases[] = {
        {"no hand-over file", CopyProblem::HandOverMissing, "",
         [](CopyDrives& d) { fs::remove(d.handOverFile()); }},
        {"one item only", CopyProblem::HandOverInvalid, "", [](CopyDrives& d) { d.handOverText("\"D\"\r\n"); }},
        {"empty file", CopyProblem::HandOverInvalid, "", [](CopyDrives& d) { d.handOverText(""); }},
        {"letter B", CopyProblem::HandOverInvalid, "", [](CopyDrives& d) { d.handOverText("\"B\"\r\n\"E\"\r\n"); }},
        {"lower case", CopyProblem::HandOverInvalid, "", [](CopyDrives& d) { d.handOverText("\"d\"\r\n\"e\"\r\n"); }},
        {"two letters", CopyProblem::HandOverInvalid, "", [](CopyDrives& d) { d.handOverText("\"DE\"\r\n\"E\"\r\n"); }},
        {"a path", CopyProblem::HandOverInvalid, "",
         [](CopyDrives& d) { d.handOverText("\"D\"\r\n\"E:\\..\\..\"\r\n"); }},
        {"equal letters", CopyProblem::SameDrives, "", [](CopyDrives& d) { d.handOver({'D', 'D'}); }},
        {"two letters for one folder", CopyProblem::SameDrives, "",
         [](CopyDrives& d) { d.drives.assign('E', d.source.path()); }},
        {"destination inside the source", CopyProblem::SameDrives, "",
         [](CopyDrives& d) { d.drives.assign('E', d.sourceFolder(0)); }},
        {"source inside the destination", CopyProblem::SameDrives, "",
         [](CopyDrives& d) {
             // D: now points into E:'s own data folder, and the next line creates a data folder
             // there. It has none of the five folders, so expecting SameDrives also requires the
             // overlap to be found before the source is listed.
             d.drives.assign('D', d.destinationRoot() / "crateri");
             d.destination.write("ORVO_4_0_1/crateri/ORVO_4_0_1/x", "");
         }},
        {"destination data folder a link to the source", CopyProblem::SameDrives, "",
         [](CopyDrives& d) { fs::create_directory_symlink(d.source / "ORVO_4_0_1", d.destinationRoot()); }},
        {"source drive unknown", CopyProblem::DriveAbsent, "F:", [](CopyDrives& d) { d.handOver({'F', 'E'}); }},
        {"destination not ready", CopyProblem::DriveNotReady, "E:",
         [](CopyDrives& d) { d.drives.assign('E', d.destination / "not mounted"); }},
        {"no data folder on the source", CopyProblem::SourceUnlistable, "D:\\ORVO_4_0_1\\crateri",
         [](CopyDrives& d) { fs::remove_all(d.source / "ORVO_4_0_1"); }},
        {"a folder missing", CopyProblem::SourceUnlistable, "D:\\ORVO_4_0_1\\lunawave",
         [](CopyDrives& d) { fs::remove_all(d.sourceFolder(2)); }},
        {"a folder short of one file", CopyProblem::SourceShort, "D:\\ORVO_4_0_1\\terminatore",
         [](CopyDrives& d) { fs::remove(d.sourceFolder(4) / CopyDrives::fileName(4, 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyDrives d;
        d.fillSource();
        c.prepare(d);
        // The snapshots are taken after prepare, so its own changes do not count as changes made
        // by the load. They hold names only, not contents.
        const auto before = CopyDrives::entries(d.destination.path());
        const auto sourceBefore = CopyDrives::entries(d.source.path());
        const auto loaded = orvo::loadCopyJob(d.handOverFile(), d.drives);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.failure.problem, c.problem);
        if (!c.subject.empty()) {
            EXPECT_EQ(loaded.failure.subject, c.subject);
        }
        // The hand-over file must be used up by a refused start too, so that a later start cannot
        // pick up an old request.
        EXPECT_FALSE(fs::exists(d.handOverFile()));
        EXPECT_EQ(CopyDrives::entries(d.destination.path()), before);
        EXPECT_EQ(CopyDrives::entries(d.source.path()), sourceBefore);
    }
}

// Zoom should hold 54 files. With the first one removed, the failure reports 53 found and 54
// expected.
TEST(CopyJob, ShortFolderTellsHowManyFilesItHolds)
{
    CopyDrives d;
    d.fillSource();
    fs::remove(d.sourceFolder(0) / CopyDrives::fileName(0, 1));
    const auto loaded = orvo::loadCopyJob(d.handOverFile(), d.drives);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.failure.found, 53);
    EXPECT_EQ(loaded.failure.expected, 54);
}

// Overlap is tested in both directions, through a link, through dot-dot and a trailing slash, and
// with paths that do not exist, such as a/b/c.
TEST(CopyJob, FoldersOverlapWhenOneHoldsTheOther)
{
    orvo::test::TempDir t;
    fs::create_directories(t / "a/b");
    fs::create_directory_symlink(t / "a/b", t / "link");
    EXPECT_TRUE(orvo::foldersOverlap(t / "a", t / "a"));
    EXPECT_TRUE(orvo::foldersOverlap(t / "a", t / "a/b/c"));
    EXPECT_TRUE(orvo::foldersOverlap(t / "a/b/c/d", t / "a"));
    EXPECT_TRUE(orvo::foldersOverlap(t / "link/x", t / "a/b"));
    EXPECT_TRUE(orvo::foldersOverlap(t / "a/../a/b", t / "a/b/"));
    // The text "a/b" is a prefix of "a/bc", yet the folders are siblings, so a plain comparison of
    // the strings would wrongly report an overlap.
    EXPECT_FALSE(orvo::foldersOverlap(t / "a/b", t / "a/bc"));
    EXPECT_FALSE(orvo::foldersOverlap(t / "a/b", t / "x"));
}
