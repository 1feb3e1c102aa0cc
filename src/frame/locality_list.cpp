/*
 * Reads, writes and searches the list of places. Reading and writing both pass names through
 * cleanPlaceName, so an entry has the same form in memory and in the file. One bad entry fails the
 * whole parse, and no partial list is returned.
 */
#include "frame/locality_list.hpp"

#include "frame/site_settings.hpp"
#include "platform/files.hpp"
#include "platform/list_input.hpp"
#include "platform/text_length.hpp"

namespace orvo {

// Strips blanks and tabs only; a text of nothing else gives an empty string.
static std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string cleanPlaceName(const std::string& name)
{
    std::string kept;
    for (char c : name)
        if (c != '"' && c != '\r' && c != '\n') kept += c;
    kept = trimmed(kept);
    // Length is counted in characters, not with size(). The cut may fall just after a blank, hence
    // the second trim.
    if (characterCount(kept) > kPlaceNameMaxLength) kept = trimmed(firstCharacters(kept, kPlaceNameMaxLength));
    return kept;
}

Result<LocalityList> parseLocalityList(const std::string& text, const std::string& fileName)
{
    ListReader in(text, fileName);
    if (in.atEnd()) return in.errorHere("elenco delle località vuoto");
    LocalityList list;
    while (list.count < kLocalityCount && !in.atEnd()) {
        // Noted before the three reads, so that a range error names the line where the entry
        // began.
        const int line = in.line();
        auto name = in.readText();
        if (!name) return name.error();
        auto longitude = in.readNumber();
        if (!longitude) return longitude.error();
        auto latitude = in.readNumber();
        if (!latitude) return latitude.error();
        if (!siteCoordinatesInRange(*longitude, *latitude))
            return Error{fileName, line, "coordinate fuori dai limiti"};
        LocalityEntry& entry = list.entries[static_cast<std::size_t>(list.count)];
        entry.Name = cleanPlaceName(*name);
        entry.Longitude = *longitude;
        entry.Latitude = *latitude;
        ++list.count;
    }
    // The loop also ends once 41 entries are stored, so text still left here means a 42nd.
    if (!in.atEnd()) return in.errorHere("più di " + std::to_string(kLocalityCount) + " località");
    return list;
}

Result<LocalityList> readLocalityList(const std::filesystem::path& path)
{
    auto text = readFile(path);
    if (!text) return text.error();
    return parseLocalityList(*text, path.filename().string());
}

std::string formatLocalityList(const LocalityList& list)
{
    ListWriter out;
    // Goes over the whole array, not just count entries: a list read with 5 entries is written
    // with 36 more lines of an empty name and two zeros.
    for (const LocalityEntry& entry : list.entries)
        out.text(cleanPlaceName(entry.Name)).number(entry.Longitude).number(entry.Latitude).endLine();
    return out.str();
}

int selectLocality(const LocalityList& list, const std::string& storedName)
{
    const std::string wanted = trimmed(storedName);
    if (wanted.empty()) return 0;
    int selected = 0;
    // Runs on after a match, so the last duplicate wins: with the name at 3 and 25, the result is
    // 25.
    for (int i = 0; i < list.count; ++i)
        if (trimmed(list.entries[static_cast<std::size_t>(i)].Name) == wanted) selected = i;
    return selected;
}

}  // namespace orvo
