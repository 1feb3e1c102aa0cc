#pragma once
// The observing site and the data path, kept in coorDINA.GEO beside the
// program: one line of seven list items.

#include <filesystem>
#include <string>

#include "ephemeris/units.hpp"
#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kSiteSettingsFile = "coorDINA.GEO";

// Longest place name the file holds, in characters.
inline constexpr std::size_t kPlaceNameMaxLength = 25;
// Longest item read from the file, in characters; longer text is cut.
inline constexpr std::size_t kSiteItemMaxLength = 260;

struct SiteSettings {
    double Longitude = 0.0;     // degrees, east positive
    double Latitude = 0.0;      // degrees, north positive
    std::string PlaceName;
    std::string ReservedText;   // written back as read; the site window writes it empty
    double TimeZone = 0.0;      // whole hours, local time = UT + zone
    std::string DeltaTFlag;     // "S" applies delta T, "N" does not
    std::string DataPath;       // "X:\ORVO_4_0_1" or empty
};

// How many items a reader takes: the calculators read the site (items 1 to 6),
// the frame and the eclipse module the whole record.
enum class SiteItems { Site = 6, All = 7 };

// Largest magnitudes of a site's coordinates, degrees.
inline constexpr double kMaxSiteLongitudeDegrees = 180.0;
inline constexpr double kMaxSiteLatitudeDegrees = 90.0;

// True when longitude lies within -180..180 and latitude within -90..90
// degrees (both finite).
bool siteCoordinatesInRange(double longitude, double latitude);

// Reads the record from text (fileName names it in errors). Fails when an
// item is missing or a number cannot be read, and when the longitude, the
// latitude or the time zone lies outside what the site window accepts
// (-180..180, -90..90, kMinSiteTimeZoneHours..kMaxSiteTimeZoneHours).
Result<SiteSettings> parseSiteSettings(const std::string& text, const std::string& fileName,
                                       SiteItems items = SiteItems::All);

Result<SiteSettings> readSiteSettings(const std::filesystem::path& path, SiteItems items = SiteItems::All);

// The file's text: the seven items, CR LF at the end.
std::string formatSiteSettings(const SiteSettings& site);

// Time zone taken when the file ends before it, in hours.
inline constexpr int kDefaultTimeZoneHours = 1;
// Time zones the program accepts, in hours (the zones in use on Earth).
inline constexpr int kMinSiteTimeZoneHours = kMinTimeZoneHours;
inline constexpr int kMaxSiteTimeZoneHours = kMaxTimeZoneHours;

// The record as far as text holds it, for the site settings window, which
// edits a file that may be short: items are taken in order while the file
// lasts; the first missing or unreadable item and all after it keep their
// defaults (time zone kDefaultTimeZoneHours, texts empty); a coordinate out
// of range counts as unreadable. A stored time zone
// is rounded to whole hours as roundTimeZone does; one outside the accepted
// range counts as unreadable.
SiteSettings parseSiteSettingsPrefix(const std::string& text, const std::string& fileName);

// Whole hours of a time zone: the nearest integer, halves to the even one
// (2.5 gives 2, 3.5 gives 4).
int roundTimeZone(double hours);

// The time zone typed into its box: the number at the start of the text,
// written with "." (reading stops at the first character that cannot continue
// it, so "2,5" reads 2), rounded by roundTimeZone. Fails when the text does
// not start with a number or the zone lies outside kMinSiteTimeZoneHours ..
// kMaxSiteTimeZoneHours.
Result<int> parseTimeZone(const std::string& text);

}  // namespace orvo
