#pragma once
// The observing site and the data path, kept in coorDINA.GEO beside the
// program: one line of seven list items.

#include <filesystem>
#include <string>

#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kSiteSettingsFile = "coorDINA.GEO";

// Longest place name the file holds.
inline constexpr std::size_t kPlaceNameMaxLength = 25;
// Longest item read from the file; longer text is cut.
inline constexpr std::size_t kSiteItemMaxLength = 260;

struct SiteSettings {
    double Longitude = 0.0;     // degrees, east positive
    double Latitude = 0.0;      // degrees, north positive
    std::string PlaceName;
    std::string ReservedText;   // always written empty
    double TimeZone = 0.0;      // whole hours, local time = UT + zone
    std::string DeltaTFlag;     // "S" applies delta T, "N" does not
    std::string DataPath;       // "X:\ORVO_4_0_1" or empty
};

// How many items a reader takes: the calculators read the site (items 1 to 6),
// the frame and the eclipse module the whole record.
enum class SiteItems { Site = 6, All = 7 };

// Reads the record from text (fileName names it in errors). Fails when an
// item is missing or a number cannot be read.
Result<SiteSettings> parseSiteSettings(const std::string& text, const std::string& fileName,
                                       SiteItems items = SiteItems::All);

Result<SiteSettings> readSiteSettings(const std::filesystem::path& path, SiteItems items = SiteItems::All);

// The file's text: seven items, item 4 written empty, CR LF at the end.
std::string formatSiteSettings(const SiteSettings& site);

}  // namespace orvo
