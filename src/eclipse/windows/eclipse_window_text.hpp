#pragma once
// What the eclipse windows read from their fields and write into their
// labels, lists and files, over the eclipse session: the year with its era,
// the start of the session, the event list's rows and delta T, the site
// panels, the occasional site and the time zone of the input dialog, and the
// notes file of the event list. Texts are UTF-8, the session's too (the
// fixed records convert at their readers and writers).

#include <optional>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "frame/site_settings.hpp"
#include "platform/angle_format.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/result.hpp"

namespace orvo {

// The name of a site entered by its coordinates.
inline constexpr const char* kOccasionalSiteName = "Località occasionale";

// Caption of the eclipse main window by kind.
inline constexpr const char* kSolarCaption = "ECLISSI DI SOLE";
inline constexpr const char* kLunarCaption = "ECLISSI DI LUNA";

// ---- The year box -------------------------------------------------------

enum class YearEra { BC, AD };

// Why a typed year is refused.
enum class YearRefusal { None, Empty, OutOfRange };

struct YearEntry {
    YearRefusal Refusal = YearRefusal::None;
    int Year = 0;            // astronomical year
    int HistoricalYear = 0;  // signed, the astronomical year less 1 when <= 0
    std::string EraText;     // "AC" or two blanks, by the historical year
};

// The year typed without sign (outer blanks removed, a decimal comma
// accepted, any sign dropped, rounded halves to even) in era: BC years n
// become 1 - n. Refused when empty or outside kFirstYear..kLastYear. The
// historical year and era follow the astronomical year, so that 0 AD, which
// is 1 BC, reads "AC".
YearEntry CheckEclipseYear(const std::string& text, YearEra era);

// An accepted year into the session: Year, HistoricalYear, EraText,
// DialogCancelled cleared, the site's geocentric terms on the year's
// ellipsoid. The caller saves the settings.
void StoreEclipseYear(EclipseState& state, const YearEntry& entry);

// ---- Start of the session ----------------------------------------------

// The constants' companions and defaults of a new session (air, refraction,
// delta T and time zone automatic, the map style of level 0, the help file
// path) before the saved settings are read.
void SetEclipseSessionDefaults(EclipseState& state, const ProgramFiles& files);

// After the saved settings are read: the site of coorDINA.GEO when it was
// read (longitude, latitude, name cut or padded to 42 characters, time zone
// rounded halves to even; height and kind stay as saved), delta T and time
// zone automatic, the year of today with its era, the geocentric terms.
void StartEclipseSessionYear(EclipseState& state, const std::optional<SiteSettings>& site,
                             const CivilDateTime& today);

// ---- The event list -----------------------------------------------------

// The list's load: the time zone from the longitude when automatic, delta T
// of the session's year when automatic, its mode text (which follows the
// mode read back from the settings) and display fields, and the sky
// view's instant of the selected eclipse.
void PrepareEventList(EclipseState& state);

// One row of the list, 87 characters: the type, the magnitude " 0.000  ",
// the hemisphere, the universal-time date (day of JD - deltaT, "  00/00/0000 "
// and eraText) and time ("     00h00.00m", minutes cut to hundredths).
std::string EventListRow(const EclipseYearRow& row, double deltaT, const std::string& eraText,
                         NumberSymbols symbols = {});

// The rows of the year's table; with DeltaTAuto, DeltaT first becomes that
// of the last eclipse's year (the panel keeps the value it shows).
std::vector<std::string> FillEventListRows(EclipseState& state, NumberSymbols symbols = {});

// The "DeltaT" panel: "TU = TDT ", the sign, the hours " 00", "h", the
// minutes "00.00" (rounded once with the hours, so that they never read
// 60.00), "m" and the mode text.
std::string DeltaTPanelText(const EclipseState& state, NumberSymbols symbols = {});
// The limits window's panel: the same with a blank before the minutes
// ("TU = TDT - 00h 01,05m(autom.)").
std::string LimitsDeltaTPanelText(const EclipseState& state, NumberSymbols symbols = {});
// The same without the mode text.
std::string DeltaTDisplayText(const EclipseState& state, NumberSymbols symbols = {});

// Notevent.txt: the kind, an empty line, the headings, the rows and an
// empty line, CR LF after each.
std::string EventNotesText(EclipseKind kind, const std::vector<std::string>& rows);

inline constexpr const char* kEventNotesFile = "parametri/Notevent.txt";

// ---- Site panels ---------------------------------------------------------

struct SitePanelTexts {
    std::string Locality;   // the name without outer blanks (or with one blank each side)
    std::string Longitude;  // "Long. 011,250°W"
    std::string Latitude;   // "Latit. 45,000°N"
    std::string Height;     // "Alt. 12.000m."
};
SitePanelTexts SitePanels(const EclipseState& state, bool blanksAroundName, NumberSymbols symbols = {});

// ---- Occasional site and time zone of the input dialog -----------------

// The fields of the coordinate mode: |longitude| "000.0000", |latitude|
// "00.0000", height "####0", and whether the lists show "W" and "S".
struct CoordinateFields {
    std::string Longitude;
    bool West = false;
    std::string Latitude;
    bool South = false;
    std::string Height;
};
CoordinateFields CoordinateFieldsOf(const EclipseState& state, NumberSymbols symbols = {});

enum class CoordinateField { None, Longitude, Latitude, Height };

struct CoordinateEntry {
    CoordinateField Refused = CoordinateField::None;  // the first field refused
    double Longitude = 0.0;  // degrees, east positive
    double Latitude = 0.0;   // degrees, north positive
    float Height = 0.0f;     // metres
};

// The three boxes (outer blanks removed; a decimal comma or point; no other
// text): longitude 0..180, latitude 0..90, height 0..12000 m (empty is 0),
// held as single-precision values and signed by the lists.
CoordinateEntry CheckCoordinateEntry(const std::string& longitude, bool west, const std::string& latitude,
                                     bool south, const std::string& height);

// Writes an accepted entry's coordinates into the session.
void StoreCoordinates(EclipseState& state, const CoordinateEntry& entry);

// The occasional site after its coordinates are stored: SiteKind 3, its
// name, the time zone from the longitude when automatic, the geocentric
// terms. The caller saves the settings.
void AcceptOccasionalSite(EclipseState& state);

// After a change of site: the time zone from the longitude when automatic and
// the geocentric terms.
void FollowSiteChange(EclipseState& state);

// The time zone of the dialog's time-zone mode.
enum class ZoneRefusal { None, NotANumber, OutOfRange };
struct ZoneEntry {
    ZoneRefusal Refused = ZoneRefusal::None;
    int Zone = 0;  // whole hours, east positive
};
// |number| rounded halves to even, 0..12, negative when west; empty or
// non-numeric text is NotANumber, above 12 OutOfRange.
ZoneEntry CheckZoneEntry(const std::string& text, bool west);

inline constexpr const char* kZoneOutOfRangeMessage = "Valore del fuso fuori campo!";

}  // namespace orvo
