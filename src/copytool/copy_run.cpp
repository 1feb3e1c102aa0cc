/*
 * Carries out a prepared CopyJob in one blocking call and reports its progress to a CopySink. The
 * destination folders must be new: if they cannot be made, runCopy has cleanUpDestination clear an
 * earlier copy, tries once more, and then copies folder by folder. The clean-up deletes only
 * regular files with names listed in the job and folders that are empty, so other content stays
 * and is named in the failure. A stop or a failed file returns at once and leaves the files copied
 * so far in place.
 */
#include "copytool/copy_run.hpp"

#include <system_error>
#include <unordered_set>

namespace orvo {

namespace fs = std::filesystem;

namespace {

struct MadeFolders {
    bool ok = true;
    std::string folder;  // the one that could not be made
    std::string detail;  // the system's reason, empty when it was there already
};

// DestinationRoot, then its five folders in copy order. Each must be new: one
// that exists already (an earlier copy) counts as not made.
MadeFolders makeFolders(const CopyJob& job)
{
    std::error_code ec;
    // create_directory gives false without an error when the folder exists, hence the empty detail
    // in that case. It makes one level only, so the parent must be there.
    if (!fs::create_directory(job.destinationRoot, ec))
        return {false, job.DestinationRoot, ec ? ec.message() : std::string()};
    // Stops at the first failure; folders made until then stay.
    for (const CopyFolder& folder : job.folders)
        if (!fs::create_directory(folder.destination, ec))
            return {false, folder.destinationText, ec ? ec.message() : std::string()};
    return {};
}

bool isRealFolder(const fs::path& path)
{
    // symlink_status does not follow links, so a link to a folder is not a real folder. A status
    // that cannot be read is neither real nor absent, and such an entry is left alone.
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::directory;
}

bool isAbsent(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

// Removes an empty real folder; a missing one is already gone.
bool removeEmptyFolder(const fs::path& path)
{
    if (isAbsent(path)) return true;
    if (!isRealFolder(path)) return false;
    std::error_code ec;
    // fs::remove refuses a folder with content, so files left in it are not lost.
    return fs::remove(path, ec) && !ec;
}

CopyFailure folderNotMade(const MadeFolders& made, const std::string& blocker)
{
    CopyFailure failure;
    failure.problem = CopyProblem::FolderNotMade;
    failure.subject = made.folder;
    failure.blocker = blocker;
    failure.detail = made.detail;
    return failure;
}

}  // namespace

// Looks at the file system anew, so links changed since the job was loaded count. Both runCopy and
// cleanUpDestination call it, which keeps the clean-up guarded when it is called on its own.
bool dataFoldersOverlap(const CopyJob& job)
{
    return job.request.SourceDrive == job.request.DestinationDrive
           || foldersOverlap(job.sourceRoot, job.destinationRoot);
}

// Returns the first entry it had to leave, as the program names paths, or an empty string when the
// data folder is gone.
std::string cleanUpDestination(const CopyJob& job)
{
    // Never inside the source, nor through a data folder that is a link.
    if (dataFoldersOverlap(job)) return job.DestinationRoot;
    if (isAbsent(job.destinationRoot)) return {};
    if (!isRealFolder(job.destinationRoot)) return job.DestinationRoot;

    std::string leftover;
    // Only the first entry is kept, and files are visited before their folders are removed. A
    // foreign notes.txt in zoom is thus reported as "E:\ORVO_4_0_1\zoom\notes.txt", not as the
    // zoom folder that then cannot be removed.
    const auto keep = [&leftover](const std::string& entry) {
        if (leftover.empty()) leftover = entry;
    };

    // The listed regular files of each folder that is a real folder.
    for (const std::size_t f : kListingOrder) {
        const CopyFolder& folder = job.folders[f];
        if (isAbsent(folder.destination)) continue;
        if (!isRealFolder(folder.destination)) {
            keep(folder.destinationText);
            continue;
        }
        const std::unordered_set<std::string> listed(folder.names.begin(), folder.names.end());
        // Collected first and deleted after the loop, because it is unspecified whether an
        // iterator sees changes made to its folder meanwhile.
        std::vector<fs::path> doomed;
        std::error_code ec;
        for (fs::directory_iterator it(folder.destination, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code kind;
            // The type is that of the entry itself, so a link with a listed name is kept.
            if (listed.count(name) && it->symlink_status(kind).type() == fs::file_type::regular)
                doomed.push_back(it->path());
            else
                keep(folder.destinationText + "\\" + name);
        }
        if (ec) keep(folder.destinationText);
        for (const fs::path& file : doomed) {
            std::error_code removed;
            if (!fs::remove(file, removed) || removed)
                keep(folder.destinationText + "\\" + file.filename().string());
        }
    }

    // The folders in copy order, then the data folder, each when empty.
    for (const CopyFolder& folder : job.folders)
        if (!removeEmptyFolder(folder.destination)) keep(folder.destinationText);
    // Comes last, since it can be empty only after its folders are gone. An extra entry directly
    // in it is not named; the data folder is reported instead.
    if (!removeEmptyFolder(job.destinationRoot)) keep(job.DestinationRoot);
    return leftover;
}

CopyRunResult runCopy(const CopyJob& job, CopySink& sink)
{
    CopyRunResult result;
    // Ends the run before the sink has been called at all.
    if (dataFoldersOverlap(job)) {
        result.outcome = CopyOutcome::Failed;
        result.failure.problem = CopyProblem::SameDrives;
        result.failure.subject = job.DestinationRoot;
        return result;
    }

    sink.copyStarted(TotalFileCount);
    // Folder 0 is announced here, ahead of the folders being made; the copy loop therefore
    // announces only from folder 1 on.
    sink.folderStarted(0, DataArchiveFolders[0].FileCount);

    // The destination folders: one clean-up of an earlier copy, then a
    // second and last attempt.
    MadeFolders made = makeFolders(job);
    if (!made.ok) {
        sink.cleanupStarted();
        const std::string leftover = cleanUpDestination(job);
        sink.cleanupFinished();
        // Tried whatever the clean-up left; leftover serves only the message. If the parent folder
        // is missing, the clean-up finds nothing, leftover is empty and the system's reason is
        // shown.
        made = makeFolders(job);
        if (!made.ok) {
            result.outcome = CopyOutcome::Failed;
            result.failure = folderNotMade(made, leftover);
            return result;
        }
    }

    // Every listed file, in copy order.
    CopyStep step;
    step.CopiedCount = 1;
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) {
        const CopyFolder& folder = job.folders[f];
        const int count = DataArchiveFolders[f].FileCount;
        if (f > 0) sink.folderStarted(f, count);
        step.folder = f;
        for (int i = 1; i <= count; ++i) {
            // Relies on names holding count entries, as loadCopyJob ensures; the index is not
            // checked.
            const std::string& name = folder.names[static_cast<std::size_t>(i - 1)];
            step.fileNumber = i;
            // Integer division rounds down: a folder of 3 files shows 33, 66 and 100. The total
            // stays at 0 for the first file when there are more than 100.
            step.folderPercent = 100 * i / count;
            step.totalPercent = 100 * step.CopiedCount / TotalFileCount;
            step.sourceText = folder.sourceText + "\\" + name;
            step.destinationText = folder.destinationText + "\\" + name;
            if (!sink.beforeFile(step)) {
                result.outcome = CopyOutcome::Interrupted;
                return result;
            }
            std::error_code ec;
            // With copy_options::none an existing destination file is an error and is not
            // overwritten.
            if (!fs::copy_file(folder.source / name, folder.destination / name, fs::copy_options::none, ec) || ec) {
                result.outcome = CopyOutcome::Failed;
                result.failure.problem = CopyProblem::FileNotCopied;
                result.failure.subject = step.sourceText;
                result.failure.target = step.destinationText;
                result.failure.detail = ec ? ec.message() : std::string();
                return result;
            }
            sink.fileCopied(step);
            // Raised only after fileCopied, which sets the total bar from it.
            ++step.CopiedCount;
        }
    }
    // Nothing on this path has set outcome, so the value CopyRunResult starts with is returned.
    return result;
}

}  // namespace orvo
