/*
 * Gives DOS-style paths a meaning on Linux through a map from upper-case drive letters to folders.
 * DriveMap::standard fills the map by way of assign, and folder is the lookup that state and
 * resolve build on. searchDataFolder goes through the letters, asks state first and resolves the
 * data path only on a ready drive.
 */
#include "platform/drives.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/files.hpp"

namespace orvo {

namespace fs = std::filesystem;

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF.
static std::optional<char> driveLetter(char c)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper < 'A' || upper > 'Z') return std::nullopt;
    return upper;
}

DriveMap DriveMap::standard(const fs::path& programDir, const fs::path& mapFile,
                            const std::vector<fs::path>& removableParents)
{
    DriveMap map;
    // Assigned before the file is read, so a "C=" line there replaces it; among lines for one
    // letter the last wins.
    map.assign('C', programDir);
    if (const auto text = readFile(mapFile)) {
        // A byte order mark left in place would shift the first line and its "=" would not be
        // found.
        std::istringstream in(text->substr(utf8BomLength(*text)));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() < 3 || line[1] != '=') continue;
            if (driveLetter(line[0])) map.assign(line[0], line.substr(2));
        }
    }
    std::vector<fs::path> volumes;
    for (const auto& parent : removableParents) {
        std::error_code ec;
        for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec)) volumes.push_back(it->path());
    }
    // Directory order is unspecified; sorting gives the same set of volumes the same letters each
    // time.
    std::sort(volumes.begin(), volumes.end());
    char next = 'D';
    for (const auto& volume : volumes) {
        while (next <= 'Z' && map.m_folders.count(next)) ++next;
        // With D taken by the file, volumes start at E. Once Z is passed, the remaining volumes
        // get no letter.
        if (next > 'Z') break;
        map.assign(next, volume);
    }
    return map;
}

std::vector<fs::path> DriveMap::defaultRemovableParents()
{
    std::vector<fs::path> parents;
    if (const char* user = std::getenv("USER"); user && *user) {
        parents.push_back(fs::path("/media") / user);
        parents.push_back(fs::path("/run/media") / user);
    }
    return parents;
}

void DriveMap::assign(char letter, fs::path folder)
{
    if (auto upper = driveLetter(letter)) m_folders[*upper] = std::move(folder);
}

DriveState DriveMap::state(char letter) const
{
    // The folder is checked at each call, so a volume mounted later turns from NotReady to Ready.
    const auto folderOf = folder(letter);
    if (!folderOf) return DriveState::Absent;
    std::error_code ec;
    return fs::is_directory(*folderOf, ec) ? DriveState::Ready : DriveState::NotReady;
}

std::optional<fs::path> DriveMap::folder(char letter) const
{
    const auto upper = driveLetter(letter);
    if (!upper) return std::nullopt;
    const auto it = m_folders.find(*upper);
    if (it == m_folders.end()) return std::nullopt;
    return it->second;
}

std::vector<char> DriveMap::letters() const
{
    std::vector<char> result;
    for (const auto& [letter, folderOf] : m_folders) result.push_back(letter);
    return result;
}

std::optional<fs::path> DriveMap::resolve(const std::string& dosPath) const
{
    if (dosPath.size() < 2 || dosPath[1] != ':') return std::nullopt;
    const auto root = folder(dosPath[0]);
    if (!root) return std::nullopt;
    std::string rest = dosPath.substr(2);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
    // "E:" and "E:\" give the drive's own folder. A step that matches nothing is kept as written,
    // so the result need not exist.
    return rest.empty() ? *root : joinNoCase(*root, rest);
}

bool isDataPath(const std::string& text)
{
    const std::string tail = std::string(":\\") + kDataFolderName;
    // The size test comes first and keeps the index i + 1 below within text.
    if (text.size() != 1 + tail.size() || !driveLetter(text[0])) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i + 1])) != std::toupper(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

std::string dataPathFor(char letter)
{
    // letter must be A to Z in either case, as the optional is dereferenced directly.
    return std::string(1, *driveLetter(letter)) + ":\\" + kDataFolderName;
}

DriveSearch searchDataFolder(const DriveMap& drives)
{
    DriveSearch search;
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        switch (drives.state(letter)) {
        case DriveState::Absent:
            break;
        case DriveState::NotReady:
            search.notReady.push_back(letter);
            break;
        case DriveState::Ready: {
            std::error_code ec;
            const auto folderOf = drives.resolve(dataPathFor(letter));
            if (folderOf && fs::exists(*folderOf, ec)) {
                search.found = letter;
                // Stopping here means notReady lists only letters before the found one.
                return search;
            }
            break;
        }
        }
    }
    return search;
}

}  // namespace orvo
