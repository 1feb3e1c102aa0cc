#pragma once
// The place archives of the eclipse module: Italia.dat, Europa.dat, Usa.dat
// and Altre.dat in parametri/, plain sequences of 64-byte place records
// (PlaceRecord). The delivered archives stay read-only beside the program;
// a changed archive is written whole to the per-user folder and replaced
// there atomically, so that a failure leaves the old file byte for byte.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_records.hpp"
#include "platform/result.hpp"

namespace orvo {

enum class PlaceArchive { Italia, Europa, Usa, Altre };

// Record numbers stay within 32767: a new record is allowed while the
// archive holds at most kMaxPlaceRecords - 1.
inline constexpr std::size_t kMaxPlaceRecords = 32767;

// The archive's path relative to the program folder ("parametri/Italia.dat").
std::string PlaceArchiveFile(PlaceArchive archive);

// The number of records in a file of bytes bytes: bytes / 64 rounded to the
// nearest whole number (a last record of 32 bytes or more counts).
std::size_t PlaceRecordCount(std::uintmax_t bytes);

// |value| as a single-precision number in plain decimal text: up to seven
// significant digits, a point, no exponent, no leading zero before the point
// (0.5 gives ".5", 0 gives "0"). With width, decimals are dropped (rounded)
// until the text holds at most width characters.
std::string PlaceNumberText(double value);
std::string PlaceNumberText(double value, std::size_t width);

// The 42-character name: locality (22) and region (20), blank-padded.
std::string PlaceName(const PlaceRecord& record);

// The key that orders names (UTF-8) in the editor's list when compared byte
// by byte: letters by their base letter without regard to case ("LÀRISA"
// between "LARINO" and "LAZISE"), then a name with an accented letter after
// the same name without it, then by case.
std::string PlaceSortKey(const std::string& name);

// The records of an archive file. A missing file is an empty archive; a
// short last record (32 bytes or more) is padded with blanks. The error
// names the file.
Result<std::vector<PlaceRecord>> ReadPlaceArchive(const std::filesystem::path& path);

// Writes content to a path, leaving the old file intact on failure.
using PlaceFileWriter = std::function<Status(const std::filesystem::path&, const std::string&)>;

// Writes records as the whole archive to path through write (by default the
// atomic writer of platform/files).
Status WritePlaceArchive(const std::filesystem::path& path, const std::vector<PlaceRecord>& records,
                         const PlaceFileWriter& write = {});

// The archive read from `from` with record number (1-based) replaced by
// record, or appended when number is the count plus 1, written whole to
// `to`. Refuses other numbers and an append beyond kMaxPlaceRecords.
Status StorePlaceRecord(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t number,
                        const PlaceRecord& record, const PlaceFileWriter& write = {});

// The archive read from `from` without record number (1-based), every later
// record moved up by one, written whole to `to`.
Status DeletePlaceRecord(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t number,
                         const PlaceFileWriter& write = {});

// A record checked before it becomes the observing site: the longitude field
// ends in "E" or "W" after a number 0..180, the latitude in "N" or "S" after
// a number 0..90, the height is a number 0..12000 m (numbers with a point or
// a comma). Degrees east and north positive.
Result<PlaceCoordinates> PlaceSite(const PlaceRecord& record, const std::string& fileName);

// What the edit frame holds: locality and region as typed (already upper
// case), the number texts and the two letters ("E"/"W", "N"/"S").
struct PlaceEntry {
    std::string Locality;
    std::string Region;
    std::string Longitude;
    std::string LongitudeLetter = "E";
    std::string Latitude;
    std::string LatitudeLetter = "N";
    std::string Height;
};

enum class PlaceEntryField { None, Longitude, Latitude, Height };

struct PlaceEntryResult {
    PlaceEntryField Failed = PlaceEntryField::None;  // the first field out of range
    PlaceRecord Record;
};

// The record of an entry: each number's absolute value (ParseDecimal, so a
// text without a number reads 0) as a single-precision value, checked
// against 0..180, 0..90 and 0..12000 in that order; longitude and latitude
// written with their letter last in 9 and 8 characters, the height cut to 5.
PlaceEntryResult PlaceRecordFromEntry(const PlaceEntry& entry);

// The entry that "modify" starts from: locality and region without trailing
// blanks, each coordinate field split into its number and its letter ("W"
// else "E", "S" else "N"), the height without blanks.
PlaceEntry PlaceEntryFromRecord(const PlaceRecord& record);

}  // namespace orvo
