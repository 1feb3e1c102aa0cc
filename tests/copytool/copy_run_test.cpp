// The copy: folders made, files copied in copy order with their progress, an
// earlier copy cleaned out first, the clean-up kept to the listed files of the
// destination, and each way the copy can stop.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "copytool/copy_job.hpp"
#include "copytool/copy_run.hpp"
#include "copy_fixture.hpp"

namespace fs = std::filesystem;
using orvo::CopyOutcome;
using orvo::CopyProblem;
using orvo::CopyStep;
using orvo::DataArchiveFolders;
using orvo::kDataArchiveFolderCount;
using orvo::TotalFileCount;
using orvo::test::CopyDrives;
using orvo::test::slurp;

namespace {

// The sink below starts a bar at 1, not 0, so its value is the same before and after the first
// file and only moves with the second.
struct Bar {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
};

// Records what the window would show.
struct RecordingSink final : orvo::CopySink {
    // Holds the phases only, in the order they are reported. Single files go into steps, which
    // keeps the expected event lists short.
    std::vector<std::string> events;
    std::vector<CopyStep> steps;
    Bar total;
    Bar bars[kDataArchiveFolderCount];
    // Called before each file; false stops the copy.
    std::function<bool(const CopyStep&)> onFile = [](const CopyStep&) { return true; };

    // The total bar is set once for the whole run, while each folder has its own bar, set when
    // that folder is announced.
    void copyStarted(int totalFileCount) override
    {
        events.push_back("copy");
        total = {1, totalFileCount, 1};
    }
    void folderStarted(std::size_t folder, int fileCount) override
    {
        events.push_back(std::string("folder ") + DataArchiveFolders[folder].Name);
        bars[folder] = {1, fileCount, 1};
    }
    void cleanupStarted() override { events.push_back("cleanup"); }
    void cleanupFinished() override { events.push_back("cleaned"); }
    // The step is stored before onFile is asked, so a file that is refused or then fails to copy
    // is still the last entry in steps.
    bool beforeFile(const CopyStep& step) override
    {
        steps.push_back(step);
        return onFile(step);
    }
    // Bars advance only after a file has been copied. When a run stops early, total.value is
    // therefore one less than the number of recorded steps.
    void fileCopied(const CopyStep& step) override
    {
        bars[step.folder].value = step.fileNumber;
        total.value = step.CopiedCount;
    }
};

// Loading deletes the hand-over file, so a test that loads twice from the same fixture must call
// handOver again in between.
orvo::CopyJob load(CopyDrives& d)
{
    auto loaded = orvo::loadCopyJob(d.handOverFile(), d.drives);
    EXPECT_TRUE(loaded);
    return *loaded.job;
}

}  // namespace

// Checks one full run from three sides: the files on disk, the phases and final bar values seen by
// the sink, and the numbers and texts of every single step.
TEST(CopyRun, EmptyDestinationReceivesEveryFileInCopyOrder)
{
    CopyDrives d;
    d.fillSource();
    const orvo::CopyJob job = load(d);
    RecordingSink sink;
    const auto result = orvo::runCopy(job, sink);
    ASSERT_EQ(result.outcome, CopyOutcome::Completed);
    EXPECT_TRUE(d.destinationIsCompleteCopy());

    // Zoom's bar is set before the folders are made, the others at their turn.
    EXPECT_EQ(sink.events, (std::vector<std::string>{"copy", "folder zoom", "folder crateri", "folder lunawave",
                                                     "folder disegni", "folder terminatore"}));
    EXPECT_EQ(sink.total.maximum, TotalFileCount);
    EXPECT_EQ(sink.total.value, TotalFileCount);
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) {
        EXPECT_EQ(sink.bars[f].maximum, DataArchiveFolders[f].FileCount);
        EXPECT_EQ(sink.bars[f].value, DataArchiveFolders[f].FileCount);
    }

    // The number of steps must match before the loop indexes them, as k runs through all folders
    // without starting again.
    ASSERT_EQ(sink.steps.size(), static_cast<std::size_t>(TotalFileCount));
    std::size_t k = 0;
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f)
        for (int n = 1; n <= DataArchiveFolders[f].FileCount; ++n, ++k) {
            const CopyStep& step = sink.steps[k];
            const std::string folder = std::string("\\") + DataArchiveFolders[f].Name + "\\";
            ASSERT_EQ(step.folder, f);
            ASSERT_EQ(step.fileNumber, n);
            // CopiedCount goes on across folders while fileNumber starts again at 1. The first
            // crateri file, coming after the 54 of zoom, has fileNumber 1 and CopiedCount 55.
            ASSERT_EQ(step.CopiedCount, static_cast<int>(k) + 1);
            ASSERT_EQ(step.sourceText, "D:\\ORVO_4_0_1" + folder + CopyDrives::fileName(f, n));
            ASSERT_EQ(step.destinationText, "E:\\ORVO_4_0_1" + folder + CopyDrives::fileName(f, n));
        }
}

// The percentages already count the file about to be copied and are cut down, not rounded: 1 of 54
// is 1.85 and shows 1, and 1 of 832 is 0.12 and shows 0.
TEST(CopyRun, PercentagesAreShownBeforeEachFile)
{
    CopyDrives d;
    d.fillSource();
    RecordingSink sink;
    ASSERT_EQ(orvo::runCopy(load(d), sink).outcome, CopyOutcome::Completed);
    const auto& s = sink.steps;
    // The first zoom file: 1 % of the folder, 0 % of the whole.
    EXPECT_EQ(s[0].folderPercent, 1);
    EXPECT_EQ(s[0].totalPercent, 0);
    // Files 208, 416, 624 and 832 of the whole: a quarter each.
    const std::pair<int, int> quarters[] = {{208, 25}, {416, 50}, {624, 75}, {832, 100}};
    // File numbers count from 1 and steps from 0, hence the subtraction: file 208 is s[207], and
    // 208 of 832 is exactly 25 %.
    for (const auto& [file, percent] : quarters) EXPECT_EQ(s[static_cast<std::size_t>(file - 1)].totalPercent, percent);
    // The last file of every folder shows 100 %.
    int last = 0;
    for (const auto& folder : DataArchiveFolders) {
        // The running sum gives the number of each folder's last file in the whole copy. For zoom
        // it is 54, so s[53] must show 100 and s[52], at 53 of 54, must stay below it.
        last += folder.FileCount;
        EXPECT_EQ(s[static_cast<std::size_t>(last - 1)].folderPercent, 100) << folder.Name;
        EXPECT_LT(s[static_cast<std::size_t>(last - 2)].folderPercent, 100) << folder.Name;
    }
}

// The two surplus files per folder must not reach the destination. The fixture compares the exact
// set of entries there, so a single extra file would fail the test.
TEST(CopyRun, FolderHoldingMoreFilesGivesOnlyItsCount)
{
    CopyDrives d;
    d.fillSource(2);
    RecordingSink sink;
    ASSERT_EQ(orvo::runCopy(load(d), sink).outcome, CopyOutcome::Completed);
    EXPECT_EQ(sink.steps.size(), static_cast<std::size_t>(TotalFileCount));
    EXPECT_TRUE(d.destinationIsCompleteCopy());
}

// A second copy over a complete first one must clean up and then copy everything again, not skip
// the files whose names are already there.
TEST(CopyRun, EarlierCopyIsCleanedOutAndCopiedAgain)
{
    CopyDrives d;
    d.fillSource();
    {
        RecordingSink first;
        d.handOver({'D', 'E'});
        ASSERT_EQ(orvo::runCopy(load(d), first).outcome, CopyOutcome::Completed);
    }
    // An earlier copy whose files have since changed.
    fs::resize_file(d.destinationFolder(3) / CopyDrives::fileName(3, 5), 0);
    // The first load used up the hand-over file, so it has to be written again before the second
    // one.
    d.handOver({'D', 'E'});
    RecordingSink sink;
    const auto result = orvo::runCopy(load(d), sink);
    ASSERT_EQ(result.outcome, CopyOutcome::Completed);
    // Only the first four events are compared. The clean-up falls after zoom's bar is set and
    // before the first file, and an empty destination would give no clean-up events at all.
    EXPECT_EQ(std::vector<std::string>(sink.events.begin(), sink.events.begin() + 4),
              (std::vector<std::string>{"copy", "folder zoom", "cleanup", "cleaned"}));
    EXPECT_EQ(sink.steps.size(), static_cast<std::size_t>(TotalFileCount));
    EXPECT_TRUE(d.destinationIsCompleteCopy());
}

// The clean-up must cope with what an unfinished copy leaves: zoom is there but empty, crateri is
// absent, and lunawave holds one file. That file contains "x", so if it survived, the comparison
// of contents would show it.
TEST(CopyRun, HalfMadeDestinationIsCleanedToo)
{
    CopyDrives d;
    d.fillSource();
    // An earlier copy stopped in lunawave, with zoom and crateri emptied.
    fs::create_directories(d.destinationFolder(0));
    fs::create_directories(d.destinationFolder(2));
    d.destination.write("ORVO_4_0_1/lunawave/" + CopyDrives::fileName(2, 1), "x");
    RecordingSink sink;
    ASSERT_EQ(orvo::runCopy(load(d), sink).outcome, CopyOutcome::Completed);
    EXPECT_TRUE(d.destinationIsCompleteCopy());
}

// Each row starts from a complete earlier copy and puts one thing in the way that the clean-up may
// not delete. The run must then fail, name that thing as the blocker and copy nothing.
TEST(CopyRun, CleanUpDeletesOnlyListedRegularFilesAndEmptyFolders)
{
    orvo::test::TempDir outside;
    // The outside file has the same data folder, folder and file name as a listed zoom file. If
    // the clean-up followed any of the links below, it would find a name on its list there and
    // could delete it.
    const auto keepMe = outside.write("ORVO_4_0_1/zoom/" + CopyDrives::fileName(0, 2), "altrui");
    // The lambdas cannot capture, so the outside file is handed to prepare as its second argument.
    struct Case {
        const char* what;
        std::string blocker;  // what the clean-up reports it left
        void (*prepare)(CopyDrives&, const fs::path&);
    };
    const Case cases[] = {
        {"a file of the user's own", "E:\\ORVO_4_0_1\\zoom\\appunti.txt",
         [](CopyDrives& dd, const fs::path&) { dd.destination.write("ORVO_4_0_1/zoom/appunti.txt", "mie note"); }},
        {"a hidden file", "E:\\ORVO_4_0_1\\crateri\\.nascosto",
         [](CopyDrives& dd, const fs::path&) { dd.destination.write("ORVO_4_0_1/crateri/.nascosto", "x"); }},
        {"a subfolder with a listed name", "E:\\ORVO_4_0_1\\disegni\\" + CopyDrives::fileName(3, 1),
         [](CopyDrives& dd, const fs::path&) {
             // The name is on the list but now belongs to a folder with something in it, so
             // matching by name alone is not enough to delete an entry.
             fs::remove(dd.destinationFolder(3) / CopyDrives::fileName(3, 1));
             dd.destination.write("ORVO_4_0_1/disegni/" + CopyDrives::fileName(3, 1) + "/dentro", "x");
         }},
        {"a listed name that links outside", "E:\\ORVO_4_0_1\\zoom\\" + CopyDrives::fileName(0, 2),
         [](CopyDrives& dd, const fs::path& target) {
             fs::remove(dd.destinationFolder(0) / CopyDrives::fileName(0, 2));
             fs::create_symlink(target, dd.destinationFolder(0) / CopyDrives::fileName(0, 2));
         }},
        {"a folder that links outside", "E:\\ORVO_4_0_1\\zoom",
         [](CopyDrives& dd, const fs::path& target) {
             fs::remove_all(dd.destinationFolder(0));
             // The link stands for the whole zoom folder, so the blocker is the folder itself and
             // not a file in it. The next row does the same one level higher, with two parent_path
             // steps.
             fs::create_directory_symlink(target.parent_path(), dd.destinationFolder(0));
         }},
        {"a data folder that links outside", "E:\\ORVO_4_0_1",
         [](CopyDrives& dd, const fs::path& target) {
             fs::remove_all(dd.destinationRoot());
             fs::create_directory_symlink(target.parent_path().parent_path(), dd.destinationRoot());
         }},
        {"a file where the data folder goes", "E:\\ORVO_4_0_1",
         [](CopyDrives& dd, const fs::path&) {
             fs::remove_all(dd.destinationRoot());
             dd.destination.write("ORVO_4_0_1", "un file");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyDrives dd;
        dd.fillSource();
        const auto sourceBefore = CopyDrives::entries(dd.source.path());
        // A complete earlier copy, then what the clean-up must leave alone.
        {
            RecordingSink first;
            // The first run has to succeed, otherwise there would be no earlier copy to clean and
            // the row would prove nothing.
            ASSERT_EQ(orvo::runCopy(load(dd), first).outcome, CopyOutcome::Completed);
        }
        c.prepare(dd, keepMe);
        // Taken after prepare and before the second run, so any difference later comes from the
        // clean-up or the copy.
        const auto outsideBefore = CopyDrives::entries(outside.path());
        dd.handOver({'D', 'E'});
        RecordingSink sink;
        const auto result = orvo::runCopy(load(dd), sink);
        ASSERT_EQ(result.outcome, CopyOutcome::Failed);
        EXPECT_EQ(result.failure.problem, CopyProblem::FolderNotMade);
        // The subject is the data folder that could not be made, the same in every row, while the
        // blocker tells what stood in the way.
        EXPECT_EQ(result.failure.subject, "E:\\ORVO_4_0_1");
        EXPECT_EQ(result.failure.blocker, c.blocker);
        // One clean-up, no copying; the source and the link targets untouched.
        EXPECT_EQ(std::count(sink.events.begin(), sink.events.end(), "cleanup"), 1);
        // A failed clean-up ends the run before any file is announced, and it is not tried a
        // second time.
        EXPECT_TRUE(sink.steps.empty());
        EXPECT_EQ(slurp(keepMe), "altrui");
        EXPECT_EQ(CopyDrives::entries(outside.path()), outsideBefore);
        EXPECT_EQ(CopyDrives::entries(dd.source.path()), sourceBefore);
    }
}

// Loading would refuse such folders, so the test changes a job that is already loaded. That shows
// that runCopy makes its own check and does not rely on the one made at the start.
TEST(CopyRun, OverlappingFoldersAreRefusedBeforeAnythingIsMade)
{
    CopyDrives d;
    d.fillSource();
    orvo::CopyJob job = load(d);
    // A job whose destination has become the source itself.
    job.destinationRoot = job.sourceRoot;
    // Each folder carries its own destination path, so changing the root alone would leave these
    // pointing at E:. The display texts are not changed, which is why the clean-up below still
    // answers with the E: name.
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) job.folders[f].destination = job.folders[f].source;
    const auto before = CopyDrives::entries(d.source.path());
    RecordingSink sink;
    const auto result = orvo::runCopy(job, sink);
    ASSERT_EQ(result.outcome, CopyOutcome::Failed);
    EXPECT_EQ(result.failure.problem, CopyProblem::SameDrives);
    // Not even copyStarted may be called, so the refusal comes before the window would show any
    // progress.
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(CopyDrives::entries(d.source.path()), before);
    // The clean-up called on such a job touches nothing either.
    EXPECT_EQ(orvo::cleanUpDestination(job), "E:\\ORVO_4_0_1");
    EXPECT_EQ(CopyDrives::entries(d.source.path()), before);
}

// Stops at file 60, the sixth of crateri after zoom's 54. That leaves 54 files in zoom, 5 in
// crateri and a total bar at 59, and what was already copied stays in place.
TEST(CopyRun, StoppingBeforeAFileCopiesNoFurtherFile)
{
    CopyDrives d;
    d.fillSource();
    RecordingSink sink;
    sink.onFile = [](const CopyStep& step) { return step.CopiedCount < 60; };
    const auto result = orvo::runCopy(load(d), sink);
    EXPECT_EQ(result.outcome, CopyOutcome::Interrupted);
    EXPECT_EQ(CopyDrives::entries(d.destinationFolder(0)).size(), 54u);
    EXPECT_EQ(CopyDrives::entries(d.destinationFolder(1)).size(), 5u);
    EXPECT_EQ(sink.total.value, 59);
}

// The damage is done from within beforeFile, after the job was loaded and 99 files were copied.
// File 100 is number 46 of crateri, since 100 - 54 = 46.
TEST(CopyRun, FileThatCannotBeCopiedEndsTheCopyNamingIt)
{
    struct Case {
        const char* what;
        int atFile;  // CopiedCount of the file
        void (*spoil)(CopyDrives&);
    };
    const Case cases[] = {
        {"source file gone", 100, [](CopyDrives& d) { fs::remove(d.sourceFolder(1) / CopyDrives::fileName(1, 46)); }},
        {"destination folder gone", 100, [](CopyDrives& d) { fs::remove_all(d.destinationFolder(1)); }},
        {"link planted at the destination", 100,
         [](CopyDrives& d) {
             // The link points to a name that does not exist, so a copy that followed it would
             // create "elsewhere" on the destination.
             fs::create_symlink(d.destination / "elsewhere", d.destinationFolder(1) / CopyDrives::fileName(1, 46));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyDrives d;
        d.fillSource();
        RecordingSink sink;
        sink.onFile = [&](const CopyStep& step) {
            // Spoiling happens only at the chosen file, and the sink still answers true, so the
            // run ends through the failed copy and not as an interruption.
            if (step.CopiedCount == c.atFile) c.spoil(d);
            return true;
        };
        const auto result = orvo::runCopy(load(d), sink);
        ASSERT_EQ(result.outcome, CopyOutcome::Failed);
        EXPECT_EQ(result.failure.problem, CopyProblem::FileNotCopied);
        EXPECT_EQ(result.failure.subject, "D:\\ORVO_4_0_1\\crateri\\" + CopyDrives::fileName(1, 46));
        EXPECT_EQ(result.failure.target, "E:\\ORVO_4_0_1\\crateri\\" + CopyDrives::fileName(1, 46));
        // Only the presence of a detail text is required here, not its wording.
        EXPECT_FALSE(result.failure.detail.empty());
        // The failing file was announced, and no file after it was tried.
        EXPECT_EQ(sink.steps.size(), 100u);
        // Nothing was written through the planted link. In the other two rows the name was never
        // in use, so the check holds there as well.
        EXPECT_FALSE(fs::exists(d.destination / "elsewhere"));
    }
}
