/*
 * Checks typed years, coordinates and time zones, keeps the session's dependent values in step
 * with them, and builds the texts of the event list and panels. The Check functions only return an
 * entry with its refusal, if any; the Store functions copy an accepted entry into EclipseState.
 * PrepareEventList then settles time zone and delta T according to their automatic flags, and the
 * text functions read the results. Years are astronomical inside, with 0 for 1 BC, and west and
 * south are negative.
 */
#include "eclipse/windows/eclipse_window_text.hpp"

#include <array>
#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "platform/code_page.hpp"
#include "platform/user_number.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

// Rounds halves to the even neighbour.
double roundHalfEven(double x) { return std::nearbyint(x); }

// Largest magnitude of a typed year that is rounded to a whole number.
constexpr float kYearRoundingLimit = 32768.0f;

// These limits apply to magnitudes, as the hemisphere is chosen separately.
constexpr double kMaxLongitudeEntry = 180.0;
constexpr double kMaxLatitudeEntry = 90.0;
// The time zones the input dialog takes, whole hours east or west.
constexpr double kMaxZoneEntryHours = 12.0;

// Delta T in days of an astronomical year, from the engine's expression.
double deltaTOfYear(const EclipseState& s, int year)
{
    // The engine takes centuries from 2000, so 1900 gives -1.0.
    return ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
}

// The delta T display fields of the session's DeltaT.
void storeDeltaTDisplay(EclipseState& s)
{
    // The three fields are derived from DeltaT and read by DeltaTText, so a new DeltaT reaches the
    // panels only after this step.
    const DeltaTDisplay d = DisplayOfDeltaT(s.DeltaT);
    s.DeltaTHours = d.Hours;
    s.DeltaTMinutes = d.Minutes;
    s.DeltaTSignText = d.SignText;
}

// A typed number: the whole text a number with "," or "." as separator.
std::optional<double> typedNumber(const std::string& text)
{
    auto value = parseUserNumber(text);
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace

YearEntry CheckEclipseYear(const std::string& text, YearEra era)
{
    YearEntry e;
    const std::string typed = trimBlanks(text);
    if (typed.empty()) {
        e.Refusal = YearRefusal::Empty;
        return e;
    }
    // The sign is dropped, since the era alone decides it: "-44" reads as 44.
    float n = static_cast<float>(std::fabs(ParseDecimal(typed)));
    // Halves go to the even year: 1999.5 and 2000.5 both become 2000.
    if (n < kYearRoundingLimit) n = static_cast<float>(roundHalfEven(n));
    // There is no year 0 between the eras, so 1 BC becomes 0 and 44 BC becomes -43.
    const double y = era == YearEra::AD ? static_cast<double>(n) : 1.0 - static_cast<double>(n);
    // Written as a negated range test so that a NaN, which fails every comparison, is refused too.
    if (!(y >= kFirstYear && y <= kLastYear)) {
        e.Refusal = YearRefusal::OutOfRange;
        return e;
    }
    e.Year = static_cast<int>(y);
    FormatEraYear(e.Year, e.HistoricalYear, e.EraText);
    return e;
}

// Expects an entry that was not refused. The observer update comes last, after the new year is in
// the session.
void StoreEclipseYear(EclipseState& s, const YearEntry& e)
{
    s.Year = e.Year;
    s.HistoricalYear = static_cast<float>(e.HistoricalYear);
    s.EraText = e.EraText;
    s.DialogCancelled = false;
    UpdateObserverGeocentric(s);
}

void SetEclipseSessionDefaults(EclipseState& s, const ProgramFiles& files)
{
    s.HelpFilePath = (files.programDir() / "ORVO.hlp").string();
    s.AirTemperature = 10;
    s.AirPressure = 1010;
    s.DeltaTAuto = true;
    s.DeltaTModeText = "(autom.)";
    s.TimeZoneAuto = true;
    s.RefractionOn = true;

    // The map style of level 0.
    MapStyle& m = s.MapStyle;
    // Only element 0 of the per-level arrays is written here; the zone colours further down have a
    // single value for all levels.
    m.TotalityColour[0] = 15;
    m.UmbraLimitColour[0] = 14;
    m.PenumbraLimitColour[0] = 15;
    m.RiseSetColour[0] = 15;
    m.PlaceNameColour[0] = 15;
    m.PlaceFontName[0] = "Arial";
    m.PlaceFontSize[0] = "6";
    m.NationNameColour[0] = 10;
    m.NationFontName[0] = "Arial";
    m.NationFontSize[0] = "8";
    m.OutlineColour[0] = 14;
    m.EqualMagnitudeColour[0] = 10;
    m.GraticuleColour[0] = 7;
    m.CoastlineColour[0] = 11;
    m.BackgroundColour[0] = 1;
    m.MaxZoneColour = 12;
    m.PartialBeginZoneColour = 10;
    m.PartialEndZoneColour = 10;
    m.TotalBeginZoneColour = 14;
    m.TotalEndZoneColour = 14;
}

void StartEclipseSessionYear(EclipseState& s, const std::optional<SiteSettings>& site, const CivilDateTime& today)
{
    // Without saved settings the session's site stays as it is. The site has to be stored before
    // StoreEclipseYear, which ends by updating the observer.
    if (site) {
        s.SiteLongitude = site->Longitude;
        s.SiteLatitude = site->Latitude;
        s.SiteName = FixedText(site->PlaceName, kSiteNameLength);
        s.TimeZone = roundTimeZone(site->TimeZone);
    }
    s.DeltaTAuto = true;
    s.DeltaTModeText = "(autom.)";
    // In automatic mode the zone just loaded lasts only until PrepareEventList or FollowSiteChange
    // derives one from the longitude.
    s.TimeZoneAuto = true;
    s.RefractionOn = true;
    YearEntry e;
    // Today's year is clamped to the supported range, so it needs no pass through
    // CheckEclipseYear.
    e.Year = today.year < kFirstYear ? kFirstYear : (today.year > kLastYear ? kLastYear : today.year);
    FormatEraYear(e.Year, e.HistoricalYear, e.EraText);
    StoreEclipseYear(s, e);
}

// The order matters: zone and delta T are settled first, then the display fields drawn from delta
// T, and the sky view's instant last. With an automatic flag off, the session's own value is kept.
void PrepareEventList(EclipseState& s)
{
    if (s.TimeZoneAuto) s.TimeZone = static_cast<int>(TimeZoneFromLongitude(s.SiteLongitude));
    if (s.DeltaTAuto) s.DeltaT = deltaTOfYear(s, s.Year);
    // Both texts are eight characters long, the width the panels cut or pad them to.
    s.DeltaTModeText = s.DeltaTAuto ? "(autom.)" : "(fisso) ";
    storeDeltaTDisplay(s);
    SetSkyViewInstant(s, true);
}

std::string EventListRow(const EclipseYearRow& row, double deltaT, const std::string& eraText,
                         NumberSymbols symbols)
{
    double day = 0.0;
    int month = 0;
    int year = 0;
    // Delta T, in days, is taken off before the calendar split, so an event just after midnight
    // changes its date as well as its hour. A day of 11.4375 then gives day 11 and 0.4375 * 24 =
    // 10.5 hours, shown as 10h30.00m.
    JulianDayToCalendarDate(row.Jd - deltaT, day, month, year);
    const double wholeDay = std::floor(day);
    // The time cut to hundredths of a minute once, then split.
    const HoursMinutes t = splitHoursMinutes((day - wholeDay) * kHoursPerDay, 2, SecondsRounding::Down);
    // Turns the astronomical year back into a year of its era: 0 is shown as 1 and -43 as 44.
    const int shownYear = year >= 1 ? year : 1 - year;

    std::string text = " ";
    // The fixed widths keep the columns of successive rows in line, whatever the length of the
    // texts.
    text += FixedText(row.TypeText, 32);
    text += formatPattern(row.Magnitude, " 0.000  ", symbols);
    text += FixedText(row.HemisphereText, 12);
    text += "     ";
    text += formatPattern(wholeDay, "  00", symbols);
    text += "/";
    text += formatPattern(month, "00", symbols);
    text += "/";
    text += formatPattern(shownYear, "0000 ", symbols);
    text += FixedText(eraText, kEraTextLength);
    text += formatPattern(t.hours, "     00", symbols);
    text += "h";
    text += formatPattern(t.minutes, "00.00", symbols);
    text += "m";
    return text;
}

std::vector<std::string> FillEventListRows(EclipseState& s, NumberSymbols symbols)
{
    std::vector<std::string> rows;
    // Rows are numbered from 1, so the loop includes count. An empty table returns no rows and
    // leaves DeltaT alone.
    const int count = std::min(s.YearTable.Count, kYearTableRows);
    if (count < 1) return rows;
    // One delta T, taken for the year of the last row, is stored in the session and serves the
    // whole list.
    if (s.DeltaTAuto) s.DeltaT = deltaTOfYear(s, s.YearTable.Rows[count].Year);
    for (int i = 1; i <= count; ++i) rows.push_back(EventListRow(s.YearTable.Rows[i], s.DeltaT, s.EraText, symbols));
    return rows;
}

namespace {

std::string DeltaTText(const EclipseState& s, const char* minutesPattern, NumberSymbols symbols)
{
    // Hours and minutes rounded together to the hundredth of a minute shown.
    const double hours = std::abs(s.DeltaTHours) + static_cast<double>(s.DeltaTMinutes) / kMinutesPerHour;
    // The sign is printed from DeltaTSignText, so only the size is split. Rounding the total lets
    // 0h 59.996m carry to 1h 00.00m instead of showing 60 minutes.
    const HoursMinutes t = splitHoursMinutes(hours, 2, SecondsRounding::Nearest);
    std::string text = "TU = TDT ";
    text += FixedText(s.DeltaTSignText, 1);
    text += formatPattern(t.hours, " 00", symbols);
    text += "h";
    text += formatPattern(t.minutes, minutesPattern, symbols);
    text += "m";
    return text;
}

}  // namespace

std::string DeltaTPanelText(const EclipseState& s, NumberSymbols symbols)
{
    return DeltaTDisplayText(s, symbols) + FixedText(s.DeltaTModeText, 8);
}

std::string LimitsDeltaTPanelText(const EclipseState& s, NumberSymbols symbols)
{
    // Differs from DeltaTPanelText only by the blank before the minutes.
    return DeltaTText(s, " 00.00", symbols) + FixedText(s.DeltaTModeText, 8);
}

std::string DeltaTDisplayText(const EclipseState& s, NumberSymbols symbols)
{
    return DeltaTText(s, "00.00", symbols);
}

// Without rows the title and the column heading are still produced.
std::string EventNotesText(EclipseKind kind, const std::vector<std::string>& rows)
{
    std::vector<std::string> lines = {
        std::string("ECLISSI DI ") + (kind == EclipseKind::Solar ? "SOLE" : "LUNA"),
        "",
        std::string(32, ' ') + "GRANDEZZA     VISIBILITA`" + std::string(7, ' ') + "DATA" + std::string(13, ' ') + "T.U.",
    };
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.emplace_back();
    return joinCrLf(lines);
}

SitePanelTexts SitePanels(const EclipseState& s, bool blanksAroundName, NumberSymbols symbols)
{
    SitePanelTexts p;
    const std::string name = trimBlanks(s.SiteName);
    p.Locality = blanksAroundName ? " " + name + " " : name;
    // Zero counts as east, and as north below: -9.14 gives "Long. 009.140°W". The letter must stay
    // outside the literal, because an E straight after \xB0 would be read as part of the hex
    // escape.
    p.Longitude = "Long. " + formatPattern(std::fabs(s.SiteLongitude), "000.000", symbols) + "\xC2\xB0"
                  + (s.SiteLongitude >= 0.0 ? "E" : "W");
    p.Latitude = "Latit. " + formatPattern(std::fabs(s.SiteLatitude), "00.000", symbols) + "\xC2\xB0"
                 + (s.SiteLatitude >= 0.0 ? "N" : "S");
    p.Height = "Alt. " + formatPattern(s.SiteHeight, "##,##0", symbols) + "m.";
    return p;
}

// Splits each signed coordinate into a size and a hemisphere flag, the form CheckCoordinateEntry
// takes back.
CoordinateFields CoordinateFieldsOf(const EclipseState& s, NumberSymbols symbols)
{
    CoordinateFields f;
    f.Longitude = formatPattern(std::fabs(s.SiteLongitude), "000.0000", symbols);
    f.West = s.SiteLongitude < 0.0;
    f.Latitude = formatPattern(std::fabs(s.SiteLatitude), "00.0000", symbols);
    f.South = s.SiteLatitude < 0.0;
    // No thousands separator here, as typedNumber takes a comma or point for the decimal mark and
    // 1,250 would come back as 1.25.
    f.Height = formatPattern(s.SiteHeight, "####0", symbols);
    return f;
}

// Fields are checked in the order longitude, latitude, height, and the first bad one is reported
// alone. Comparing in single precision lets 180.000001 pass, since it becomes exactly 180. A typed
// minus is refused for nonzero values, because west and south supply the sign.
CoordinateEntry CheckCoordinateEntry(const std::string& longitude, bool west, const std::string& latitude,
                                     bool south, const std::string& height)
{
    CoordinateEntry e;
    const auto lon = typedNumber(trimBlanks(longitude));
    if (!lon || static_cast<float>(*lon) < 0.0f || static_cast<float>(*lon) > kMaxLongitudeEntry) {
        e.Refused = CoordinateField::Longitude;
        return e;
    }
    const auto lat = typedNumber(trimBlanks(latitude));
    if (!lat || static_cast<float>(*lat) < 0.0f || static_cast<float>(*lat) > kMaxLatitudeEntry) {
        e.Refused = CoordinateField::Latitude;
        return e;
    }
    const std::string h = trimBlanks(height);
    // An empty height means 0 metres.
    const auto metres = h.empty() ? std::optional<double>(0.0) : typedNumber(h);
    if (!metres || static_cast<float>(*metres) < 0.0f || static_cast<float>(*metres) > kMaxSiteHeightMetres) {
        e.Refused = CoordinateField::Height;
        return e;
    }
    // Narrowed to float first, so the value stored is the one that was checked. Zero with west set
    // becomes -0.0, which still counts as east in the panels.
    e.Longitude = static_cast<double>(static_cast<float>(*lon)) * (west ? -1.0 : 1.0);
    e.Latitude = static_cast<double>(static_cast<float>(*lat)) * (south ? -1.0 : 1.0);
    e.Height = static_cast<float>(*metres);
    return e;
}

// Copies only; FollowSiteChange must run afterwards to bring zone and observer in line.
void StoreCoordinates(EclipseState& s, const CoordinateEntry& e)
{
    s.SiteLongitude = e.Longitude;
    s.SiteLatitude = e.Latitude;
    s.SiteHeight = e.Height;
}

void FollowSiteChange(EclipseState& s)
{
    if (s.TimeZoneAuto) s.TimeZone = static_cast<int>(TimeZoneFromLongitude(s.SiteLongitude));
    UpdateObserverGeocentric(s);
}

// Takes the coordinates already in the session, so StoreCoordinates has to come before it.
void AcceptOccasionalSite(EclipseState& s)
{
    s.SiteKind = SiteKind::Occasional;
    s.SiteName = FixedText(kOccasionalSiteName, kSiteNameLength);
    FollowSiteChange(s);
}

ZoneEntry CheckZoneEntry(const std::string& text, bool west)
{
    ZoneEntry e;
    const auto value = typedNumber(trimBlanks(text));
    if (!value) {
        e.Refused = ZoneRefusal::NotANumber;
        return e;
    }
    // Rounding precedes the range test: 12.5 becomes 12 and is taken, 12.6 becomes 13 and is
    // refused. A typed sign is ignored, as west alone makes the zone negative.
    const double z = roundHalfEven(std::fabs(*value));
    if (z > kMaxZoneEntryHours) {
        e.Refused = ZoneRefusal::OutOfRange;
        return e;
    }
    e.Zone = static_cast<int>(west ? -z : z);
    return e;
}

}  // namespace orvo
