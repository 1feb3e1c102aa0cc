#include "eclipse/windows/eclipse_window_text.hpp"

#include <array>
#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {

// Characters 0x80..0x9F of Windows-1252 (0 where the code page has none).
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string trimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Rounds halves to the even neighbour.
double roundHalfEven(double x) { return std::nearbyint(x); }

// Largest magnitude of a typed year that is rounded to a whole number.
constexpr float kYearRoundingLimit = 32768.0f;

constexpr double kMaxLongitudeEntry = 180.0;
constexpr double kMaxLatitudeEntry = 90.0;

// Delta T in days of an astronomical year, from the engine's expression.
double deltaTOfYear(const EclipseState& s, int year)
{
    return ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
}

// The delta T display fields of the session's DeltaT.
void storeDeltaTDisplay(EclipseState& s)
{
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

std::string Utf8FromCp1252(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c < 0xA0) {
            const char32_t u = kCp1252High[c - 0x80];
            appendUtf8(out, u ? u : U'?');
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string Cp1252FromUtf8(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t u = 0;
        std::size_t length = 1;
        if (c < 0x80) {
            u = c;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        if (length > 1) {
            if (i + length > text.size()) {
                out += '?';
                break;
            }
            u = c & (0x7F >> length);
            bool sound = true;
            for (std::size_t k = 1; k < length; ++k) {
                const auto cont = static_cast<unsigned char>(text[i + k]);
                if ((cont & 0xC0) != 0x80) sound = false;
                u = (u << 6) | (cont & 0x3F);
            }
            if (!sound) {
                out += '?';
                ++i;
                continue;
            }
        }
        i += length;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < kCp1252High.size(); ++k)
            if (kCp1252High[k] != 0 && kCp1252High[k] == u) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

YearEntry CheckEclipseYear(const std::string& text, YearEra era)
{
    YearEntry e;
    const std::string typed = trimBlanks(text);
    if (typed.empty()) {
        e.Refusal = YearRefusal::Empty;
        return e;
    }
    float n = static_cast<float>(std::fabs(ParseDecimal(typed)));
    if (n < kYearRoundingLimit) n = static_cast<float>(roundHalfEven(n));
    const double y = era == YearEra::AD ? static_cast<double>(n) : 1.0 - static_cast<double>(n);
    if (!(y >= kFirstYear && y <= kLastYear)) {
        e.Refusal = YearRefusal::OutOfRange;
        return e;
    }
    e.Year = static_cast<int>(y);
    FormatEraYear(e.Year, e.HistoricalYear, e.EraText);
    return e;
}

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
    if (site) {
        s.SiteLongitude = site->Longitude;
        s.SiteLatitude = site->Latitude;
        s.SiteName = FixedText(Cp1252FromUtf8(site->PlaceName), kSiteNameLength);
        s.TimeZone = roundTimeZone(site->TimeZone);
    }
    s.DeltaTAuto = true;
    s.DeltaTModeText = "(autom.)";
    s.TimeZoneAuto = true;
    s.RefractionOn = true;
    YearEntry e;
    e.Year = today.year < kFirstYear ? kFirstYear : (today.year > kLastYear ? kLastYear : today.year);
    FormatEraYear(e.Year, e.HistoricalYear, e.EraText);
    StoreEclipseYear(s, e);
}

void PrepareEventList(EclipseState& s)
{
    if (s.TimeZoneAuto) s.TimeZone = static_cast<int>(TimeZoneFromLongitude(s.SiteLongitude));
    if (s.DeltaTAuto) s.DeltaT = deltaTOfYear(s, s.Year);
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
    JulianDayToCalendarDate(row.Jd - deltaT, day, month, year);
    const double wholeDay = std::floor(day);
    // The time cut to hundredths of a minute once, then split.
    const HoursMinutes t = splitHoursMinutes((day - wholeDay) * kHoursPerDay, 2, SecondsRounding::Down);
    const int shownYear = year >= 1 ? year : 1 - year;

    std::string text = " ";
    text += FixedText(Utf8FromCp1252(row.TypeText), 32);
    text += formatPattern(row.Magnitude, " 0.000  ", symbols);
    text += FixedText(Utf8FromCp1252(row.HemisphereText), 12);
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
    const int count = std::min(s.YearTable.Count, kYearTableRows);
    if (count < 1) return rows;
    if (s.DeltaTAuto) s.DeltaT = deltaTOfYear(s, s.YearTable.Rows[count].Year);
    for (int i = 1; i <= count; ++i) rows.push_back(EventListRow(s.YearTable.Rows[i], s.DeltaT, s.EraText, symbols));
    return rows;
}

std::string DeltaTPanelText(const EclipseState& s, NumberSymbols symbols)
{
    // Hours and minutes rounded together to the hundredth of a minute shown.
    const double hours = std::abs(s.DeltaTHours) + static_cast<double>(s.DeltaTMinutes) / kMinutesPerHour;
    const HoursMinutes t = splitHoursMinutes(hours, 2, SecondsRounding::Nearest);
    std::string text = "TU = TDT ";
    text += FixedText(s.DeltaTSignText, 1);
    text += formatPattern(t.hours, " 00", symbols);
    text += "h";
    text += formatPattern(t.minutes, "00.00", symbols);
    text += "m";
    text += FixedText(s.DeltaTModeText, 8);
    return text;
}

std::string EventNotesText(EclipseKind kind, const std::vector<std::string>& rows)
{
    const std::string eol = "\r\n";
    std::string text = std::string("ECLISSI DI ") + (kind == EclipseKind::Solar ? "SOLE" : "LUNA") + eol;
    text += eol;
    text += std::string(32, ' ') + "GRANDEZZA     VISIBILITA`" + std::string(7, ' ') + "DATA" + std::string(13, ' ')
            + "T.U." + eol;
    for (const std::string& row : rows) text += row + eol;
    text += eol;
    return text;
}

SitePanelTexts SitePanels(const EclipseState& s, bool blanksAroundName, NumberSymbols symbols)
{
    SitePanelTexts p;
    const std::string name = Utf8FromCp1252(trimBlanks(s.SiteName));
    p.Locality = blanksAroundName ? " " + name + " " : name;
    p.Longitude = "Long. " + formatPattern(std::fabs(s.SiteLongitude), "000.000", symbols) + "\xC2\xB0"
                  + (s.SiteLongitude >= 0.0 ? "E" : "W");
    p.Latitude = "Latit. " + formatPattern(std::fabs(s.SiteLatitude), "00.000", symbols) + "\xC2\xB0"
                 + (s.SiteLatitude >= 0.0 ? "N" : "S");
    p.Height = "Alt. " + formatPattern(s.SiteHeight, "##,##0", symbols) + "m.";
    return p;
}

CoordinateFields CoordinateFieldsOf(const EclipseState& s, NumberSymbols symbols)
{
    CoordinateFields f;
    f.Longitude = formatPattern(std::fabs(s.SiteLongitude), "000.0000", symbols);
    f.West = s.SiteLongitude < 0.0;
    f.Latitude = formatPattern(std::fabs(s.SiteLatitude), "00.0000", symbols);
    f.South = s.SiteLatitude < 0.0;
    f.Height = formatPattern(s.SiteHeight, "####0", symbols);
    return f;
}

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
    const auto metres = h.empty() ? std::optional<double>(0.0) : typedNumber(h);
    if (!metres || static_cast<float>(*metres) < 0.0f || static_cast<float>(*metres) > kMaxSiteHeightMetres) {
        e.Refused = CoordinateField::Height;
        return e;
    }
    e.Longitude = static_cast<double>(static_cast<float>(*lon)) * (west ? -1.0 : 1.0);
    e.Latitude = static_cast<double>(static_cast<float>(*lat)) * (south ? -1.0 : 1.0);
    e.Height = static_cast<float>(*metres);
    return e;
}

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
    const double z = roundHalfEven(std::fabs(*value));
    if (z > kMaxTimeZoneHours) {
        e.Refused = ZoneRefusal::OutOfRange;
        return e;
    }
    e.Zone = static_cast<int>(west ? -z : z);
    return e;
}

}  // namespace orvo
