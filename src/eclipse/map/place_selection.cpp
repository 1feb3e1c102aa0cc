/*
 * Builds the numbered list of an archive's places, finds and selects entries in it, and writes the
 * chosen ones as fixed-width records. The five digits that PlaceListEntry puts at the end of an
 * entry are the link between list and archive: ListEntryNumber reads them back as a position
 * counted from 1. Entries must therefore be used with the archive they were made from, or the
 * numbers lead to other places. The selecting functions return indexes into the list, not archive
 * numbers.
 */
#include "eclipse/map/place_selection.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/map_records.hpp"
#include "platform/code_page.hpp"
#include "platform/files.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

// Characters of the region or nation after the locality in an entry.
constexpr std::size_t kEntryRegionChars = 20;
// Has to agree with the "%05zu" and the modulo 100000 in PlaceListEntry.
constexpr std::size_t kNumberDigits = 5;
constexpr int kBoundStep = 2;
constexpr int kLongitudeBound = 180;
constexpr int kLatitudeBound = 90;

// Characters from (0-based) first, count of them.
std::string characters(const std::string& text, std::size_t first, std::size_t count)
{
    // firstCharacters counts characters, while substr needs bytes; the byte length of the head
    // converts one into the other.
    const std::string head = firstCharacters(text, first);
    return firstCharacters(text.substr(head.size()), count);
}

// One record: the entry, then the longitude and latitude texts of its place.
std::string encodeRecord(const std::string& entry, const PlaceRecord& place)
{
    // No separator is written between fields or records, so their position depends on the fixed
    // widths alone.
    return toWindows1252(FixedText(entry, kSelectedPlaceEntryBytes)) +
           toWindows1252(FixedText(place.Longitude, kSelectedPlaceLonBytes)) +
           toWindows1252(FixedText(place.Latitude, kSelectedPlaceLatBytes));
}

}  // namespace

PlaceRegion RegionOfArchive(PlaceArchive archive)
{
    switch (archive) {
    case PlaceArchive::Italia: return PlaceRegion::Italy;
    case PlaceArchive::Europa: return PlaceRegion::Europe;
    case PlaceArchive::Usa: return PlaceRegion::Usa;
    case PlaceArchive::Altre: break;
    }
    return PlaceRegion::Other;
}

std::string PlaceListEntry(const PlaceRecord& record, std::size_t number)
{
    char digits[16];
    // 7 becomes "00007". The modulo holds the text to five digits, which ListEntryNumber relies
    // on.
    std::snprintf(digits, sizeof digits, "%05zu", number % 100000);
    return PlaceName(record) + digits;
}

// Returns 0 for an entry that is too short or does not end in five digits. Since numbering starts
// at 1, callers can treat 0 as no place.
std::size_t ListEntryNumber(const std::string& entry)
{
    if (entry.size() < kNumberDigits) return 0;
    const std::string digits = entry.substr(entry.size() - kNumberDigits);
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    return static_cast<std::size_t>(std::strtoul(digits.c_str(), nullptr, 10));
}

std::vector<std::string> ArchiveListEntries(const std::vector<PlaceRecord>& archive)
{
    std::vector<std::string> entries;
    const std::size_t count = std::min(archive.size(), kMaxPlaceRecords);
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) entries.push_back(PlaceListEntry(archive[i], i + 1));
    return entries;
}

// The entry text is written as passed in, but the coordinates come from the archive record its
// number points to. Entries whose number is outside the archive are skipped and counted, and one
// chosen twice is written twice. leftOut may be null.
std::string SelectionFileContent(const std::vector<std::string>& chosen, const std::vector<PlaceRecord>& archive,
                                 std::size_t* leftOut)
{
    std::string content;
    std::size_t missing = 0;
    for (const std::string& entry : chosen) {
        const std::size_t number = ListEntryNumber(entry);
        if (number < 1 || number > archive.size()) {
            ++missing;
            continue;
        }
        const PlaceRecord& place = archive[number - 1];
        content += encodeRecord(entry, place);
    }
    if (leftOut) *leftOut = missing;
    return content;
}

Status SaveSelectedPlaces(const std::filesystem::path& path, const std::vector<std::string>& chosen,
                          const std::vector<PlaceRecord>& archive, bool& emptyFlag, std::size_t* leftOut)
{
    const std::string content = SelectionFileContent(chosen, archive, leftOut);
    const Status written = writeFileAtomic(path, content);
    if (!written) return written;
    // Set only after a successful write, so a failure leaves the flag as it was; leftOut has been
    // filled by then in either case. With nothing to save, an empty file is still written.
    emptyFlag = content.empty();
    return {};
}

// Two passes over the case-folded localities: with "Romagnano" before "Roma", the text "roma"
// finds "Roma" in the first pass, while "magn" finds "Romagnano" in the second. The second pass
// keeps the blanks of the text, and an empty text matches the first entry.
std::optional<std::size_t> FindLocality(const std::vector<std::string>& entries, const std::string& text)
{
    const std::string wanted = foldCase(text);
    const std::string wantedWhole = trimBlanks(wanted);
    std::vector<std::string> localities;
    localities.reserve(entries.size());
    for (const std::string& entry : entries) localities.push_back(foldCase(firstCharacters(entry, kPlaceNameChars)));
    // A locality that is the text itself comes before one that only holds it.
    if (!wantedWhole.empty())
        for (std::size_t i = 0; i < localities.size(); ++i)
            if (trimBlanks(localities[i]) == wantedWhole) return i;
    for (std::size_t i = 0; i < localities.size(); ++i)
        if (localities[i].find(wanted) != std::string::npos) return i;
    return std::nullopt;
}

std::vector<std::size_t> SelectByText(const std::vector<std::string>& entries, const std::string& text)
{
    std::vector<std::size_t> out;
    // find would report an empty text in every entry and select the whole list. Unlike
    // FindLocality, the search below respects upper and lower case.
    if (text.empty()) return out;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (characters(entries[i], kPlaceNameChars, kEntryRegionChars).find(text) != std::string::npos)
            out.push_back(i);
    return out;
}

std::vector<std::size_t> SelectByCoordinates(const std::vector<std::string>& entries,
                                             const std::vector<PlaceRecord>& archive,
                                             const PlaceSelectionCriteria& c)
{
    std::vector<std::size_t> out;
    // Bounds and coordinates are both brought to single precision, so a place lying exactly on a
    // bound compares equal and is included.
    const auto lonFrom = static_cast<float>(c.LonFrom);
    const auto lonTo = static_cast<float>(c.LonTo);
    const auto latFrom = static_cast<float>(c.LatFrom);
    const auto latTo = static_cast<float>(c.LatTo);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t number = ListEntryNumber(entries[i]);
        if (number < 1 || number > archive.size()) continue;
        const auto lon = static_cast<float>(ParsePlaceCoordinate(archive[number - 1].Longitude, 'W'));
        const auto lat = static_cast<float>(ParsePlaceCoordinate(archive[number - 1].Latitude, 'S'));
        // Longitude runs upward from LonFrom to LonTo, but latitude runs downward: LatFrom is the
        // northern bound. From 46 to 44 takes a place at 45; from 44 to 46 takes none.
        if (lonFrom <= lon && lon <= lonTo && latTo <= lat && lat <= latFrom) out.push_back(i);
    }
    return out;
}

std::vector<std::string> LongitudeBoundChoices()
{
    std::vector<std::string> out;
    // Runs from -180 to 180 in steps of 2, which gives 181 choices; the sign is dropped from the
    // number and left to the suffix.
    for (int d = -kLongitudeBound; d <= kLongitudeBound; d += kBoundStep)
        out.push_back(" " + std::to_string(std::abs(d)) + EastWestSuffix(d));
    return out;
}

std::vector<std::string> LatitudeBoundChoices()
{
    std::vector<std::string> out;
    // Starts at 90 and goes down, in line with the northern bound coming first in
    // SelectByCoordinates.
    for (int d = kLatitudeBound; d >= -kLatitudeBound; d -= kBoundStep)
        out.push_back(" " + std::to_string(std::abs(d)) + NorthSouthSuffix(d));
    return out;
}

int BoundChoiceDegrees(const std::string& choice)
{
    const auto last = choice.find_last_not_of(' ');
    if (last == std::string::npos) return 0;
    // atoi skips the leading blank and stops at the first character that is not a digit, so " 120
    // W" reads as 120 and the final letter makes it -120. A blank choice has already returned 0.
    const int degrees = std::atoi(choice.c_str());
    return (choice[last] == 'W' || choice[last] == 'S') ? -degrees : degrees;
}

}  // namespace orvo
