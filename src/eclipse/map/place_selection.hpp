#pragma once
// Choosing the places the world map names, region by region: the list
// entries of the place chooser, the selection file written from the chosen
// list (records SelectedPlaceRecord in list order), and the choice of
// archive places by region or nation text or by a window of longitude and
// latitude.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/map/map_labels.hpp"
#include "eclipse/windows/place_archive.hpp"
#include "platform/result.hpp"

namespace orvo {

struct PlaceSelectionCriteria;

// The map region of an archive (the two lists follow one order).
PlaceRegion RegionOfArchive(PlaceArchive archive);

// The list entry of archive record number (from 1).
std::string PlaceListEntry(const PlaceRecord& record, std::size_t number);
// The record number at the end of an entry; 0 when it is not one.
std::size_t ListEntryNumber(const std::string& entry);

// The archive list of an archive: one entry a record, in record order.
std::vector<std::string> ArchiveListEntries(const std::vector<PlaceRecord>& archive);

// The bytes of a selection file for the chosen entries in list order, each
// with the coordinate texts of its archive record. An entry whose number no
// longer names a record of the archive is left out; the count of those is
// returned in leftOut.
std::string SelectionFileContent(const std::vector<std::string>& chosen, const std::vector<PlaceRecord>& archive,
                                 std::size_t* leftOut = nullptr);

// Writes the selection file of the chosen entries to path atomically (an
// empty list gives an empty file) and sets emptyFlag (the region's flag of
// MapView): true when the file holds no record. A failed write leaves file and flag as
// they were.
Status SaveSelectedPlaces(const std::filesystem::path& path, const std::vector<std::string>& chosen,
                          const std::vector<PlaceRecord>& archive, bool& emptyFlag,
                          std::size_t* leftOut = nullptr);

// The entry whose locality (its first 22 characters) is text, blanks around
// either aside, or else the first entry, in list order, whose locality holds
// text; letters compared without regard to case (foldCase), accented ones
// too. An empty text finds the first entry. Nothing when none does.
std::optional<std::size_t> FindLocality(const std::vector<std::string>& entries, const std::string& text);

// The entries (indexes into entries) whose region or nation part
// (characters 23..42) holds text exactly; none for an empty text.
std::vector<std::size_t> SelectByText(const std::vector<std::string>& entries, const std::string& text);

// The entries whose archive record lies in the window LonFrom..LonTo,
// LatTo..LatFrom, bounds included, compared in single precision. A window
// whose western bound lies east of its eastern one (or whose northern bound
// lies south of the southern) holds nothing; it never wraps across 180
// degrees. An entry whose number names no record is not selected.
std::vector<std::size_t> SelectByCoordinates(const std::vector<std::string>& entries,
                                             const std::vector<PlaceRecord>& archive,
                                             const PlaceSelectionCriteria& criteria);

// The choices of the bound lists: 181 longitudes " 180 W" .. " 0 E" ..
// " 180 E" and 91 latitudes " 90 N" .. " 0 N" .. " 90 S", in steps of 2.
std::vector<std::string> LongitudeBoundChoices();
std::vector<std::string> LatitudeBoundChoices();
// The degrees of a choice, negative for "W" and "S".
int BoundChoiceDegrees(const std::string& choice);

}  // namespace orvo
