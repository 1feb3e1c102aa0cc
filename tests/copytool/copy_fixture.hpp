#pragma once
// Two drives over temporary folders for the copy tool: D: holds a small data
// folder with the right number of files in each of the five folders, E: is
// the destination; the hand-over file lies in a program folder of its own.

#include <filesystem>
#include <set>
#include <string>

#include "copytool/data_archive.hpp"
#include "frame/copy_request.hpp"
#include "platform/drives.hpp"
#include "../temp_dir.hpp"

namespace orvo::test {

class CopyDrives {
public:
    CopyDrives()
    {
        drives.assign('C', program.path());
        drives.assign('D', source.path());
        drives.assign('E', destination.path());
        handOver(CopyRequest{'D', 'E'});
    }

    // The file name of file n (1-based) of a folder, sorting in that order.
    static std::string fileName(std::size_t folder, int n)
    {
        char name[32];
        std::snprintf(name, sizeof name, "f%03d.dat", n);
        return std::string(DataArchiveFolders[folder].Name) + "_" + name;
    }

    // The source data folder with FileCount + extra files in each folder.
    void fillSource(int extra = 0) const
    {
        for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f)
            for (int n = 1; n <= DataArchiveFolders[f].FileCount + extra; ++n)
                source.write(sourceRelative(f, n), contentOf(f, n));
    }

    static std::string sourceRelative(std::size_t folder, int n)
    {
        return std::string(kDataFolderName) + "/" + DataArchiveFolders[folder].Name + "/" + fileName(folder, n);
    }

    static std::string contentOf(std::size_t folder, int n) { return "data " + fileName(folder, n); }

    void handOver(const CopyRequest& request) const { program.write(kCopyRequestFile, formatCopyRequest(request)); }
    void handOverText(const std::string& text) const { program.write(kCopyRequestFile, text); }
    std::filesystem::path handOverFile() const { return program / kCopyRequestFile; }

    std::filesystem::path sourceFolder(std::size_t folder) const
    {
        return source / kDataFolderName / DataArchiveFolders[folder].Name;
    }
    std::filesystem::path destinationRoot() const { return destination / kDataFolderName; }
    std::filesystem::path destinationFolder(std::size_t folder) const
    {
        return destinationRoot() / DataArchiveFolders[folder].Name;
    }

    // Every entry under a folder, as relative paths; links are not followed.
    static std::set<std::string> entries(const std::filesystem::path& root)
    {
        std::set<std::string> found;
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            found.insert(std::filesystem::relative(it->path(), root).string());
        return found;
    }

    // True when the destination holds exactly the FileCount first files of
    // each source folder, with their contents.
    bool destinationIsCompleteCopy() const
    {
        std::set<std::string> expected;
        for (std::size_t f = 0; f < kDataArchiveFolderCount; ++f) {
            expected.insert(DataArchiveFolders[f].Name);
            for (int n = 1; n <= DataArchiveFolders[f].FileCount; ++n) {
                const std::string relative = std::string(DataArchiveFolders[f].Name) + "/" + fileName(f, n);
                expected.insert(relative);
                if (slurp(destinationRoot() / relative) != contentOf(f, n)) return false;
            }
        }
        return entries(destinationRoot()) == expected;
    }

    TempDir program;
    TempDir source;
    TempDir destination;
    DriveMap drives;
};

}  // namespace orvo::test
