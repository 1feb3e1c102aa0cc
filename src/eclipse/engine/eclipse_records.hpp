#pragma once
// The fixed-length records of the eclipse module's files: the settings
// record of parametri/Eclipse.cfg and the 64-character place record of the
// place archives and of Coordpri.dat / Coordsec.dat. The files hold texts as
// 8-bit code-page characters (Windows-1252), one byte each; the records and
// the rest of the program hold UTF-8. The encoders and decoders convert.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ephemeris/units.hpp"
#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kEclipseSettingsFile = "parametri/Eclipse.cfg";
inline constexpr const char* kPrimarySiteFile = "parametri/Coordpri.dat";
inline constexpr const char* kSecondarySiteFile = "parametri/Coordsec.dat";

inline constexpr std::size_t kEclipseSettingsRecordBytes = 84;
inline constexpr std::size_t kSiteNameLength = 42;
inline constexpr std::size_t kEraTextLength = 2;

// The program's year range (astronomical years).
inline constexpr int kFirstYear = -4712;
inline constexpr int kLastYear = 6500;
// Sites: heights in metres (time zones: kMinTimeZoneHours..kMaxTimeZoneHours).
inline constexpr double kMaxSiteHeightMetres = 12000.0;
// Largest delta T a settings record may hold, days (about 27 hours: far more
// than delta T reaches inside the year range).
inline constexpr double kMaxDeltaTDays = 10.0;

// text blank-padded or cut on the right to exactly length characters (a
// UTF-8 character counts as one and is never split).
std::string FixedText(const std::string& text, std::size_t length);


// Record 1 of Eclipse.cfg: 84 bytes, little-endian, no padding.
//   0 Year i16 | 2 HistoricalYear i16 | 4 EraText 2 chars | 6 TimeZone i16 |
//   8 SiteLongitude f64 | 16 SiteLatitude f64 | 24 SiteHeight f32 |
//   28 SiteName 42 chars | 70 SiteKind i16 | 72 DeltaT f64 (days) |
//   80 DeltaTAuto i16 | 82 TimeZoneAuto i16 (flags: -1 yes, 0 no).
struct EclipseSettingsRecord {
    std::int16_t Year = 0;            // astronomical year
    std::int16_t HistoricalYear = 0;  // astronomical year, less 1 when <= 0
    std::string EraText = "  ";       // "  " or "AC"
    std::int16_t TimeZone = 0;        // whole hours, east positive
    double SiteLongitude = 0.0;       // degrees, east positive
    double SiteLatitude = 0.0;        // degrees, north positive
    float SiteHeight = 0.0f;          // metres
    std::string SiteName = std::string(kSiteNameLength, ' ');
    std::int16_t SiteKind = 0;        // 0 primary, 1 secondary, 2 place list, 3 occasional
    double DeltaT = 0.0;              // TT - UT, days
    std::int16_t DeltaTAuto = 0;      // -1 delta T from the year, 0 fixed
    std::int16_t TimeZoneAuto = 0;    // -1 time zone from the longitude, 0 fixed
};

// The 84 bytes of the record; texts padded or cut to their lengths in
// characters, then written in the code page.
std::string EncodeEclipseSettings(const EclipseSettingsRecord& record);

// Reads the first 84 bytes of bytes (later bytes are ignored). Refuses a
// record shorter than 84 bytes, with non-finite numbers, or with a field
// outside its range (years -4712..6500, time zone -12..14, longitude
// -180..180, latitude -90..90, height 0..12000 m, site kind 0..3, flags -1 or
// 0, era "  ", "AC" or the "DC" a Moon calculator may leave, |delta T| up
// to 10 days). fileName names the file in
// the error.
Result<EclipseSettingsRecord> DecodeEclipseSettings(const std::string& bytes, const std::string& fileName);

inline constexpr std::size_t kPlaceRecordBytes = 64;

// One place: 64 characters, blank-padded. Locality 1-22, Region 23-42 (the
// two form the 42-character site name), Longitude 43-51 (|degrees| with a
// point, then "E" or "W"), Latitude 52-59 (|degrees|, then "N" or "S"),
// Height 60-64 (metres, 0..12000).
struct PlaceRecord {
    std::string Locality = std::string(22, ' ');
    std::string Region = std::string(20, ' ');
    std::string Longitude = std::string(9, ' ');
    std::string Latitude = std::string(8, ' ');
    std::string Height = std::string(5, ' ');
};

// Splits the first 64 bytes (code-page characters) into the fields, each
// converted to UTF-8; fails on fewer. The encoder pads or cuts each field to
// its width in characters and writes it in the code page: 64 bytes.
Result<PlaceRecord> DecodePlaceRecord(const std::string& bytes, const std::string& fileName);
std::string EncodePlaceRecord(const PlaceRecord& record);

// A place as numbers: longitude and latitude in degrees (east and north
// positive), height in metres, the 42-character name.
struct PlaceCoordinates {
    double Longitude = 0.0;
    double Latitude = 0.0;
    float Height = 0.0f;
    std::string SiteName;
};

// Reads the coordinates of a place record: each number is read with
// ParseDecimal (a decimal comma is accepted, blanks give 0) and signed by its
// hemisphere letter ("W" and "S" negative). Refuses a longitude beyond 180,
// a latitude beyond 90 and a height outside 0..12000 m.
Result<PlaceCoordinates> ReadPlaceCoordinates(const PlaceRecord& record, const std::string& fileName);

}  // namespace orvo
