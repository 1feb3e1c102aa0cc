#include "frame/site_settings.hpp"

#include "platform/files.hpp"
#include "platform/list_input.hpp"

namespace orvo {

static std::string bounded(std::string text)
{
    if (text.size() > kSiteItemMaxLength) text.resize(kSiteItemMaxLength);
    return text;
}

Result<SiteSettings> parseSiteSettings(const std::string& text, const std::string& fileName, SiteItems items)
{
    ListReader in(text, fileName);
    SiteSettings site;
    auto longitude = in.readNumber();
    if (!longitude) return longitude.error();
    auto latitude = in.readNumber();
    if (!latitude) return latitude.error();
    auto name = in.readText();
    if (!name) return name.error();
    auto reserved = in.readText();
    if (!reserved) return reserved.error();
    auto zone = in.readNumber();
    if (!zone) return zone.error();
    auto flag = in.readText();
    if (!flag) return flag.error();
    site.Longitude = *longitude;
    site.Latitude = *latitude;
    site.PlaceName = bounded(*name);
    site.ReservedText = bounded(*reserved);
    site.TimeZone = *zone;
    site.DeltaTFlag = bounded(*flag);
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
    out.number(site.Longitude).number(site.Latitude).text(site.PlaceName).text("");
    out.number(site.TimeZone).text(site.DeltaTFlag).text(site.DataPath).endLine();
    return out.str();
}

}  // namespace orvo
