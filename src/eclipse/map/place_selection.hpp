#pragma once
// The places the world map names, region by region: the selection files
// parametri/Italia.sel, Europa.sel, Usa.sel and Altre.sel (64-byte records
// SelectedPlaceRecord, in the order of the chosen list), the list entries
// of the place chooser, and the choice of archive places by region or
// nation text or by a window of longitude and latitude.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/windows/place_archive.hpp"
#include "platform/result.hpp"

namespace orvo {

struct MapView;
struct PlaceSelectionCriteria;

inline constexpr std::size_t kSelectedPlaceRecordBytes = 64;
inline constexpr std::size_t kListEntryLength = 47;
// Locality, then region or nation, in a list entry.
inline constexpr std::size_t kEntryLocalityLength = 22;
inline constexpr std::size_t kEntryRegionLength = 20;

// The selection file of a region ("parametri/Italia.sel").
std::string PlaceSelectionFile(PlaceArchive region);

// The map's "nothing chosen" flag of a region.
bool& SelectionEmptyFlag(MapView& view, PlaceArchive region);

// One record of a selection file: the list entry (the archive record's
// 42-character name and its number in five digits), then copies of the
// record's longitude (9) and latitude (8) texts. Texts in UTF-8 here, in
// the code page in the file.
struct SelectedPlaceRecord {
    std::string ListEntry = std::string(kListEntryLength, ' ');
    std::string Longitude = std::string(9, ' ');
    std::string Latitude = std::string(8, ' ');
};

std::string EncodeSelectedPlace(const SelectedPlaceRecord& record);
// The records of a selection file's bytes; a short last record is padded
// with blanks as the archives are.
std::vector<SelectedPlaceRecord> DecodeSelectedPlaces(const std::string& bytes);

// The records of a selection file; a missing file holds none.
Result<std::vector<SelectedPlaceRecord>> ReadSelectedPlaces(const std::filesystem::path& path);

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
// empty list gives an empty file) and sets the region's flag of view: true
// when the file holds no record. A failed write leaves file and flag as
// they were.
Status SaveSelectedPlaces(const std::filesystem::path& path, const std::vector<std::string>& chosen,
                          const std::vector<PlaceRecord>& archive, bool& emptyFlag,
                          std::size_t* leftOut = nullptr);

// The first entry, in list order, whose locality (its first 22 characters)
// holds text without regard to letter case; an empty text finds the first
// entry. Nothing when none does.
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

// A coordinate text of a place: the number before its last character,
// signed by that letter (west or south negative).
float PlaceLongitudeDegrees(const std::string& text);
float PlaceLatitudeDegrees(const std::string& text);

// The choices of the bound lists: 181 longitudes " 180 W" .. " 0 E" ..
// " 180 E" and 91 latitudes " 90 N" .. " 0 N" .. " 90 S", in steps of 2.
std::vector<std::string> LongitudeBoundChoices();
std::vector<std::string> LatitudeBoundChoices();
// The degrees of a choice, negative for "W" and "S".
int BoundChoiceDegrees(const std::string& choice);

}  // namespace orvo
