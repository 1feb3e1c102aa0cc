/*
 * Converts the observing-site record between its one-line list text and SiteSettings, with two
 * ways of reading. parseSiteSettings, which readSiteSettings feeds from disk, stops at the first
 * bad item and returns an error; parseSiteSettingsPrefix returns what it had gathered up to that
 * point. Items carry no names in the text, so both readers and formatSiteSettings depend on the
 * same order. The prefix reader and parseTimeZone share zoneInRange and roundTimeZone, the range
 * test coming first.
 */
#include "frame/site_settings.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/files.hpp"
#include "platform/list_input.hpp"
#include "platform/text_length.hpp"

namespace orvo {

static std::string bounded(const std::string& text)
{
    return firstCharacters(text, kSiteItemMaxLength);
}

bool siteCoordinatesInRange(double longitude, double latitude)
{
    return std::fabs(longitude) <= kMaxSiteLongitudeDegrees && std::fabs(latitude) <= kMaxSiteLatitudeDegrees;
}

Result<SiteSettings> parseSiteSettings(const std::string& text, const std::string& fileName, SiteItems items)
{
    ListReader in(text, fileName);
    SiteSettings site;
    // Taken before the first item is read, so range errors name the line where the record starts.
    const int line = in.line();
    auto longitude = in.readNumber();
    if (!longitude) return longitude.error();
    if (std::fabs(*longitude) > kMaxSiteLongitudeDegrees)
        return Error{fileName, line, "longitudine fuori dai limiti (-180..180)"};
    auto latitude = in.readNumber();
    if (!latitude) return latitude.error();
    if (std::fabs(*latitude) > kMaxSiteLatitudeDegrees)
        return Error{fileName, line, "latitudine fuori dai limiti (-90..90)"};
    auto name = in.readText();
    if (!name) return name.error();
    auto reserved = in.readText();
    if (!reserved) return reserved.error();
    auto zone = in.readNumber();
    if (!zone) return zone.error();
    if (!(*zone >= kMinSiteTimeZoneHours && *zone <= kMaxSiteTimeZoneHours))
        return Error{fileName, line, "fuso orario fuori dai limiti (-12..14)"};
    auto flag = in.readText();
    if (!flag) return flag.error();
    site.Longitude = *longitude;
    site.Latitude = *latitude;
    site.PlaceName = bounded(*name);
    site.ReservedText = bounded(*reserved);
    site.TimeZone = *zone;
    site.DeltaTFlag = bounded(*flag);
    // With SiteItems::Site the seventh item is not read: its absence is no error and DataPath
    // stays empty.
    if (items == SiteItems::All) {
        auto path = in.readText();
        if (!path) return path.error();
        site.DataPath = bounded(*path);
    }
    return site;
}

Result<SiteSettings> readSiteSettings(const std::filesystem::path& path, SiteItems items)
{
    auto text = readFile(path);
    if (!text) return text.error();
    return parseSiteSettings(*text, path.filename().string(), items);
}

std::string formatSiteSettings(const SiteSettings& site)
{
    ListWriter out;
    // Same order as the reads in parseSiteSettings. A record read with SiteItems::Site would be
    // written with an empty path.
    out.number(site.Longitude).number(site.Latitude).text(site.PlaceName).text(site.ReservedText);
    out.number(site.TimeZone).text(site.DeltaTFlag).text(site.DataPath).endLine();
    return out.str();
}

static bool zoneInRange(double hours)
{
    // Half an hour of margin admits values that rounding brings back: with a limit of 14, 14.4
    // passes and 14.6 does not.
    return hours >= kMinSiteTimeZoneHours - 0.5 && hours <= kMaxSiteTimeZoneHours + 0.5;
}

int roundTimeZone(double hours)
{
    const double lower = std::floor(hours);
    const double fraction = hours - lower;
    double whole = fraction < 0.5 ? lower : lower + 1.0;
    // An exact half goes up by default and is corrected here: 2.5 has lower 2, even, so whole
    // returns from 3 to 2; -2.5 has lower -3, odd, and stays at -2.
    if (fraction == 0.5 && std::fmod(lower, 2.0) == 0.0) whole = lower;
    return static_cast<int>(whole);
}

SiteSettings parseSiteSettingsPrefix(const std::string& text, const std::string& fileName)
{
    SiteSettings site;
    // Set before any read, since each early return below hands back site as it stands.
    site.TimeZone = kDefaultTimeZoneHours;
    ListReader in(text, fileName);
    auto longitude = in.readNumber();
    if (!longitude || std::fabs(*longitude) > kMaxSiteLongitudeDegrees) return site;
    site.Longitude = *longitude;
    auto latitude = in.readNumber();
    if (!latitude || std::fabs(*latitude) > kMaxSiteLatitudeDegrees) return site;
    site.Latitude = *latitude;
    auto name = in.readText();
    if (!name) return site;
    site.PlaceName = bounded(*name);
    // Read only to step to the time zone; ReservedText stays empty.
    auto reserved = in.readText();
    if (!reserved) return site;
    auto zone = in.readNumber();
    if (!zone || !zoneInRange(*zone)) return site;
    site.TimeZone = roundTimeZone(*zone);
    auto flag = in.readText();
    if (!flag) return site;
    site.DeltaTFlag = bounded(*flag);
    auto path = in.readText();
    if (!path) return site;
    site.DataPath = bounded(*path);
    return site;
}

Result<int> parseTimeZone(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(" \t");
    const Error notNumber{"", 0, "il fuso orario deve essere un numero di ore"};
    if (pos == std::string::npos) return notNumber;
    bool negative = false;
    // std::from_chars accepts no leading plus, so the sign is taken off here and applied after the
    // conversion.
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    // Only a digit or a point may start the number ("inf" and "nan" do not).
    if (pos >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[pos])) || text[pos] == '.'))
        return notNumber;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return notNumber;
    if (negative) value = -value;
    if (!zoneInRange(value)) return Error{"", 0, "il fuso orario è fuori dai limiti"};
    const int zone = roundTimeZone(value);
    // Matters when a limit is odd: a half beyond it would pass zoneInRange and round outward.
    if (zone < kMinSiteTimeZoneHours || zone > kMaxSiteTimeZoneHours)
        return Error{"", 0, "il fuso orario è fuori dai limiti"};
    return zone;
}

}  // namespace orvo
