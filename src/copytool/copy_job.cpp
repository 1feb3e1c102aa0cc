/*
 * Turns the hand-over file into a complete plan before anything is written to a data folder.
 * loadCopyJob returns at the first problem, so each step can build on the ones before: paths are
 * resolved only for drives reported ready, and folders are listed only once source and destination
 * are known to be apart. The names found in the source serve both sides, and the run copies by
 * them without listing the source again. The run also calls foldersOverlap to repeat that check
 * before it touches the destination.
 */
#include "copytool/copy_job.hpp"

#include <algorithm>
#include <system_error>

#include "platform/files.hpp"

namespace orvo {

namespace fs = std::filesystem;

namespace {

std::string driveText(char letter)
{
    return std::string(1, letter) + ":";
}

CopyJobResult fail(CopyFailure failure)
{
    CopyJobResult result;
    result.failure = std::move(failure);
    return result;
}

// The data folder of a drive, or why the drive cannot give it.
std::optional<CopyFailure> driveProblem(const DriveMap& drives, char letter)
{
    switch (drives.state(letter)) {
    case DriveState::Absent:
        // The values follow the member order of CopyFailure: problem, subject, target, blocker,
        // detail, found, expected. Reordering those strings would shift them here without a
        // compile error.
        return CopyFailure{CopyProblem::DriveAbsent, driveText(letter), {}, {}, {}, 0, 0};
    case DriveState::NotReady:
        return CopyFailure{CopyProblem::DriveNotReady, driveText(letter), {}, {}, drives.folder(letter)->string(), 0, 0};
    case DriveState::Ready:
        break;
    }
    return std::nullopt;
}

bool isHidden(const std::string& name)
{
    return !name.empty() && name.front() == '.';
}

// The regular files of a source folder, sorted by name.
std::optional<CopyFailure> listFiles(const CopyFolder& folder, std::vector<std::string>& names)
{
    std::error_code ec;
    fs::directory_iterator it(folder.source, ec);
    if (ec) return CopyFailure{CopyProblem::SourceUnlistable, folder.sourceText, {}, {}, ec.message(), 0, 0};
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        if (name == "." || name == ".." || isHidden(name)) continue;
        // A separate code, so an entry whose type cannot be read is skipped and does not end the
        // listing. The test follows links, so a link to a regular file counts.
        std::error_code kind;
        if (it->is_regular_file(kind)) names.push_back(name);
    }
    // A failed increment also ends the loop; without this test a listing broken off midway would
    // pass for a whole one.
    if (ec) return CopyFailure{CopyProblem::SourceUnlistable, folder.sourceText, {}, {}, ec.message(), 0, 0};
    // Directory order is unspecified, and sorting makes the choice of the first names repeatable.
    // The comparison is by character code: "B" comes before "a".
    std::sort(names.begin(), names.end());
    return std::nullopt;
}

}  // namespace

bool foldersOverlap(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    fs::path x = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) x = fs::absolute(a, ec).lexically_normal();
    fs::path y = fs::weakly_canonical(fs::absolute(b, ec), ec);
    if (ec) y = fs::absolute(b, ec).lexically_normal();
    // Compares whole path elements, not text: /mnt/d/x lies within /mnt/d, but /mnt/dx does not.
    // An inner path that runs out first is the shorter one and not inside.
    const auto within = [](const fs::path& inner, const fs::path& outer) {
        auto i = inner.begin();
        for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
            if (o->empty()) continue;  // a trailing separator
            if (i == inner.end() || *i != *o) return false;
        }
        return true;
    };
    return within(x, y) || within(y, x);
}

CopyJobResult loadCopyJob(const fs::path& handOverFile, const DriveMap& drives)
{
    const std::string handOverName = handOverFile.string();

    // The hand-over: read once, then deleted whatever it holds.
    auto text = readFile(handOverFile);
    if (!text) return fail({CopyProblem::HandOverMissing, handOverName, {}, {}, {}, 0, 0});
    std::error_code ec;
    fs::remove(handOverFile, ec);
    const auto request = parseCopyRequest(*text, handOverFile.filename().string());
    if (!request) return fail({CopyProblem::HandOverInvalid, handOverName, {}, {}, request.error().message(), 0, 0});

    CopyJob job;
    job.request = *request;
    // The source comes first, so it is the one reported when both drives have a problem.
    for (const char letter : {request->SourceDrive, request->DestinationDrive})
        if (auto problem = driveProblem(drives, letter)) return fail(*problem);

    // Data folders and the five folders on each drive.
    job.SourceRoot = dataPathFor(request->SourceDrive);
    job.DestinationRoot = dataPathFor(request->DestinationDrive);
    // This and the later dereferences rely on the loop above having found both drives ready.
    job.sourceRoot = *drives.resolve(job.SourceRoot);
    job.destinationRoot = *drives.resolve(job.DestinationRoot);
    // Different letters can still lead to the same or nested folders, through the drive map or
    // through links.
    if (request->SourceDrive == request->DestinationDrive || foldersOverlap(job.sourceRoot, job.destinationRoot))
        return fail({CopyProblem::SameDrives, job.DestinationRoot, {}, {}, {}, 0, 0});
    for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) {
        CopyFolder& folder = job.folders[f];
        // The backslash texts are what messages and labels show; the resolved paths are what the
        // file system gets.
        const std::string step = std::string("\\") + DataArchiveFolders[f].Name;
        folder.sourceText = job.SourceRoot + step;
        folder.destinationText = job.DestinationRoot + step;
        folder.source = *drives.resolve(folder.sourceText);
        folder.destination = *drives.resolve(folder.destinationText);
    }

    // FolderFileNames, in listing order.
    for (const std::size_t f : kListingOrder) {
        // The index means the same folder in both arrays; the listing order only decides whose
        // problem is reported first.
        CopyFolder& folder = job.folders[f];
        const int count = DataArchiveFolders[f].FileCount;
        std::vector<std::string> names;
        if (auto problem = listFiles(folder, names)) return fail(*problem);
        // Must precede the resize, which would fill a short list with empty names. With a count of
        // 5, 7 names keep the first 5 and 4 names fail.
        if (static_cast<int>(names.size()) < count)
            return fail({CopyProblem::SourceShort, folder.sourceText, {}, {}, {}, static_cast<int>(names.size()), count});
        names.resize(static_cast<std::size_t>(count));
        folder.names = std::move(names);
    }
    return CopyJobResult{std::move(job), {}};
}

}  // namespace orvo
