#pragma once
// Drive letters over folders. The program's files name data by a drive letter
// ("E:\ORVO_4_0_1"); Linux has none, so each letter C..Z may stand for a
// folder. A letter with no folder does not exist; a letter whose folder is
// missing (a removable volume not mounted) is "not ready".

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

enum class DriveState { Absent, NotReady, Ready };

// Name of the delivered data folder, as the program's files write it.
inline constexpr const char* kDataFolderName = "ORVO_4_0_1";

class DriveMap {
public:
    DriveMap() = default;

    // The usual map: C: is programDir (which holds the delivered data
    // folder); then the lines "X=/folder" of mapFile (missing file: none);
    // then each folder of removableRoots (sorted) on the first free letter
    // from D.
    static DriveMap standard(const std::filesystem::path& programDir,
                             const std::filesystem::path& mapFile,
                             const std::vector<std::filesystem::path>& removableParents);

    // The folders holding mounted removable volumes for this user.
    static std::vector<std::filesystem::path> defaultRemovableParents();

    // Sets or replaces a letter (upper or lower case; others ignored).
    void assign(char letter, std::filesystem::path folder);

    DriveState state(char letter) const;
    std::optional<std::filesystem::path> folder(char letter) const;

    // Letters that have a folder, in order.
    std::vector<char> letters() const;

    // The folder a path "X:\A\B" stands for, the steps looked up without
    // regard to case; nothing when the letter has no folder.
    std::optional<std::filesystem::path> resolve(const std::string& dosPath) const;

private:
    std::map<char, std::filesystem::path> m_folders;
};

// True when text is a drive letter followed by ":\ORVO_4_0_1" (any case).
bool isDataPath(const std::string& text);

// "X:\ORVO_4_0_1" for a letter.
std::string dataPathFor(char letter);

// Outcome of looking for the data folder on the drives C to Z in order.
struct DriveSearch {
    std::optional<char> found;        // first letter that holds the folder
    std::vector<char> notReady;       // letters passed over as not ready
};

DriveSearch searchDataFolder(const DriveMap& drives);

}  // namespace orvo
