// coorDINA.GEO: the full reader, the site window's reader and the typed time
// zone. A record read is within the site window's ranges and, written back,
// reads again.

#include "frame/site_settings.hpp"
#include "fuzz_check.hpp"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = fuzz::text(data, size);
    for (const SiteItems items : {SiteItems::Site, SiteItems::All}) {
        const auto site = parseSiteSettings(input, kSiteSettingsFile, items);
        if (!site) continue;
        fuzz::require(siteCoordinatesInRange(site->Longitude, site->Latitude), "coordinate nei limiti");
        fuzz::require(site->TimeZone >= kMinSiteTimeZoneHours && site->TimeZone <= kMaxSiteTimeZoneHours,
                      "fuso nei limiti");
        fuzz::require(site->PlaceName.size() <= 4 * kSiteItemMaxLength, "nome limitato");
        fuzz::require(parseSiteSettings(formatSiteSettings(*site), kSiteSettingsFile, items).ok(),
                      "il record scritto si rilegge");
    }
    const SiteSettings prefix = parseSiteSettingsPrefix(input, kSiteSettingsFile);
    fuzz::require(siteCoordinatesInRange(prefix.Longitude, prefix.Latitude), "coordinate del prefisso nei limiti");
    if (const auto zone = parseTimeZone(input)) {
        fuzz::require(*zone >= kMinSiteTimeZoneHours && *zone <= kMaxSiteTimeZoneHours, "fuso digitato nei limiti");
    }
    return 0;
}
