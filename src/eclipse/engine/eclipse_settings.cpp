/*
 * Moves the session's persistent fields between EclipseState and a fixed-size record on disk, and
 * turns a stored place into the observing site. Both kinds of load read and decode into locals
 * first and touch the state only once every check has passed, so a failed load leaves the session
 * as it was. Loading a site refreshes the geocentric terms itself; loading the settings does not,
 * so UpdateObserverGeocentric has to run afterwards before those terms are used. Saving passes its
 * record through the same decoder the loader uses.
 */
#include "eclipse/engine/eclipse_settings.hpp"

#include <cmath>
#include <filesystem>
#include <limits>

#include "eclipse/engine/eclipse_helpers.hpp"

namespace orvo {

namespace {

// Loading compares only with kFlagNo, so any nonzero value the decoder accepts counts as on.
constexpr std::int16_t kFlagYes = -1;
constexpr std::int16_t kFlagNo = 0;

std::int16_t toFlag(bool on) { return on ? kFlagYes : kFlagNo; }

// A value stored into a 16-bit field, clamped to what the field can hold.
std::int16_t toInt16(double v)
{
    // NaN would fail both comparisons below and reach the cast, which is undefined for it. Finite
    // values are clamped, then cut toward zero: 40000 gives 32767, 12.9 gives 12.
    if (!std::isfinite(v)) return 0;
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(v < lo ? lo : (v > hi ? hi : v));
}

std::string fileNameOf(const char* relative) { return std::filesystem::path(relative).filename().string(); }

Status loadSite(EclipseState& state, const ProgramFiles& files, const char* relative)
{
    const std::string name = fileNameOf(relative);
    const auto path = files.readPath(relative);
    std::error_code ec;
    // With ec the test does not throw: a path that cannot be examined, or that is a directory, is
    // reported as a missing file.
    if (!std::filesystem::is_regular_file(path, ec)) return Error{name, 0, "file mancante"};
    auto bytes = readFile(path);
    if (!bytes) return Error{name, 0, "file illeggibile"};
    auto record = DecodePlaceRecord(*bytes, name);
    if (!record) return record.error();
    auto place = ReadPlaceCoordinates(*record, name);
    if (!place) return place.error();

    // Erase the mark at the old site on an open map, move the site, draw it again.
    const bool mapOpen = state.Map && state.Map->ToggleObserverMarkOnOpenMap();
    state.PlaceBuffer = *record;
    state.SiteLongitude = place->Longitude;
    state.SiteLatitude = place->Latitude;
    state.SiteHeight = place->Height;
    state.SiteName = place->SiteName;
    // Needs the new longitude, so it follows the assignments above; a zone set by hand is left
    // alone.
    if (state.TimeZoneAuto) state.TimeZone = static_cast<int>(TimeZoneFromLongitude(state.SiteLongitude));
    UpdateObserverGeocentric(state);
    // The mark is toggled, not set, so this second call runs only if the first one found the map
    // open, and only after the coordinates have changed.
    if (mapOpen) state.Map->ToggleObserverMark();
    return {};
}

}  // namespace

Status LoadEclipseSettings(EclipseState& state, const ProgramFiles& files)
{
    const std::string name = fileNameOf(kEclipseSettingsFile);
    const auto path = files.readPath(kEclipseSettingsFile);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Error{name, 0, "file mancante"};
    auto bytes = readFile(path);
    if (!bytes) return Error{name, 0, "file illeggibile"};
    auto record = DecodeEclipseSettings(*bytes, name);
    if (!record) return record.error();

    const EclipseSettingsRecord& r = *record;
    state.Settings = r;
    state.Year = r.Year;
    state.HistoricalYear = r.HistoricalYear;
    state.EraText = r.EraText;
    state.TimeZone = r.TimeZone;
    state.SiteLongitude = r.SiteLongitude;
    state.SiteLatitude = r.SiteLatitude;
    state.SiteHeight = r.SiteHeight;
    state.SiteName = r.SiteName;
    state.SiteKind = static_cast<SiteKind>(r.SiteKind);
    state.DeltaT = r.DeltaT;
    state.DeltaTAuto = r.DeltaTAuto != kFlagNo;
    state.TimeZoneAuto = r.TimeZoneAuto != kFlagNo;
    return {};
}

Status SaveEclipseSettings(EclipseState& state, const ProgramFiles& files)
{
    // Whatever follows the record in the present file stays as it is.
    std::string tail;
    const auto current = files.readPath(kEclipseSettingsFile);
    std::error_code ec;
    if (std::filesystem::is_regular_file(current, ec)) {
        // A file no longer than the record has no tail; the size test also keeps substr from
        // throwing on a shorter one.
        if (auto bytes = readFile(current); bytes && bytes->size() > kEclipseSettingsRecordBytes) {
            tail = bytes->substr(kEclipseSettingsRecordBytes);
        }
    }

    EclipseSettingsRecord r;
    r.Year = toInt16(state.Year);
    // Rounded before toInt16, which alone would drop the fraction: in the default rounding mode
    // 1999.7 is stored as 2000, and 2.5 as 2.
    r.HistoricalYear = toInt16(std::nearbyint(static_cast<double>(state.HistoricalYear)));
    r.EraText = FixedText(state.EraText, kEraTextLength);
    r.TimeZone = toInt16(state.TimeZone);
    r.SiteLongitude = state.SiteLongitude;
    r.SiteLatitude = state.SiteLatitude;
    r.SiteHeight = state.SiteHeight;
    r.SiteName = FixedText(state.SiteName, kSiteNameLength);
    r.SiteKind = static_cast<std::int16_t>(state.SiteKind);
    r.DeltaT = state.DeltaT;
    r.DeltaTAuto = toFlag(state.DeltaTAuto);
    r.TimeZoneAuto = toFlag(state.TimeZoneAuto);
    // A record the loader would refuse is not written: the old one stays.
    const std::string bytes = EncodeEclipseSettings(r);
    if (auto check = DecodeEclipseSettings(bytes, fileNameOf(kEclipseSettingsFile)); !check) return check.error();
    state.Settings = r;
    return writeFileAtomic(files.writePath(kEclipseSettingsFile), bytes + tail);
}

Status LoadPrimarySite(EclipseState& state, const ProgramFiles& files)
{
    return loadSite(state, files, kPrimarySiteFile);
}

Status LoadSecondarySite(EclipseState& state, const ProgramFiles& files)
{
    return loadSite(state, files, kSecondarySiteFile);
}

void UpdateObserverGeocentric(EclipseState& state)
{
    // Set first, because the computation below takes the latitude in radians.
    state.SiteLatitudeRad = state.SiteLatitude * kDegToRad;
    // The year also selects the ellipsoid, so these terms go stale when HistoricalYear changes,
    // even if the site stays put.
    const ObserverGeocentric o = ComputeObserverGeocentric(
        state.HistoricalYear, EarthEllipsoidOfYear(state.HistoricalYear), state.SiteLatitudeRad, state.SiteHeight);
    state.SiteRhoSinPhi = o.RhoSinPhi;
    state.SiteRhoCosPhi = o.RhoCosPhi;
    state.HorizonDip = o.HorizonDip;
}

}  // namespace orvo
