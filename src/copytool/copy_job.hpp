#pragma once
// What the copy tool copies, fixed when it starts: the two data folders named
// by the hand-over file through the drive map, and for each of the five
// folders the names of the files to copy, taken from the source's listing.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "copytool/data_archive.hpp"
#include "frame/copy_request.hpp"
#include "platform/drives.hpp"

namespace orvo {

// Why the copy cannot start or could not finish.
enum class CopyProblem {
    HandOverMissing,   // subject: the hand-over file, which could not be read
    HandOverInvalid,   // subject: the hand-over file; detail: which item is wrong
    SameDrives,        // the two data folders are one, or one lies inside the other
    DriveAbsent,       // subject: "E:", a letter the drive map does not know
    DriveNotReady,     // subject: "E:"; detail: the folder it stands for
    SourceUnlistable,  // subject: the source folder; detail: the system's reason
    SourceShort,       // subject: the source folder; found and expected file counts
    FolderNotMade,     // subject: the destination folder; blocker or detail: why
    FileNotCopied,     // subject: the source file; target: the destination file
};

struct CopyFailure {
    CopyProblem problem = CopyProblem::HandOverMissing;
    std::string subject;  // a drive "E:", a path as the program names it ("E:\ORVO_4_0_1\zoom") or a file
    std::string target;   // FileNotCopied: the destination file
    std::string blocker;  // FolderNotMade: an entry the clean-up left in place, empty when none
    std::string detail;   // the system's reason or the parser's message, may be empty
    int found = 0;        // SourceShort: files in the folder
    int expected = 0;     // SourceShort: files the folder must hold
};

// One of the five folders, on both drives.
struct CopyFolder {
    std::string sourceText;       // "D:\ORVO_4_0_1\zoom"
    std::string destinationText;  // "E:\ORVO_4_0_1\zoom"
    std::filesystem::path source;
    std::filesystem::path destination;
    // FolderFileNames: exactly FileCount names, used for source and destination.
    std::vector<std::string> names;
};

struct CopyJob {
    CopyRequest request;
    std::string SourceRoot;       // "D:\ORVO_4_0_1"
    std::string DestinationRoot;  // "E:\ORVO_4_0_1"
    std::filesystem::path sourceRoot;
    std::filesystem::path destinationRoot;
    std::array<CopyFolder, kDataArchiveFolderCount> folders;  // copy order
};

// The job, or why there is none.
struct CopyJobResult {
    std::optional<CopyJob> job;
    CopyFailure failure;  // when job is empty
    explicit operator bool() const { return job.has_value(); }
};

// Starts the copy tool's work: reads the hand-over file and deletes it (once
// read, whatever it holds), resolves both data folders through drives,
// refuses equal or nested folders, and lists the five source folders in
// listing order. A folder's names are its regular files (links to them
// included), leaving out "." and "..", hidden entries (a leading ".") and
// subfolders, sorted by name; the first FileCount are kept, and a folder with
// fewer fails. Nothing is made or deleted in either data folder.
CopyJobResult loadCopyJob(const std::filesystem::path& handOverFile, const DriveMap& drives);

// True when the two folders are the same folder or one lies inside the other,
// after resolving links and "." or ".." steps of the parts that exist.
bool foldersOverlap(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace orvo
