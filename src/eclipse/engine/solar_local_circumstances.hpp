#pragma once
// Local circumstances of a solar eclipse at the observing site: the first and
// last contacts, the second and third when the site lies in the path of the
// umbra or antumbra, the local maximum with its magnitude, and whether the Sun
// is above the horizon at each of them. Fundamental-plane coordinates of the
// observer and iteration on the Besselian elements, evaluated afresh at every
// pass (Explanatory Supplement to the Astronomical Ephemeris, 1961, ch. 9 C).
// Instants are Julian days of dynamical time (TT) unless marked UT.

#include <string>
#include <vector>

#include "eclipse/engine/ReportSink.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

// Texts of the local-circumstances report.
inline constexpr const char* kSolarLocalTitle = "CIRCOSTANZE LOCALI";
inline constexpr const char* kSolarLocalNotVisible = "Invisibile dalla località";
inline constexpr const char* kSolarLocalHeader = "Data        Ist.(T.U.) Magnit.          Durata";
inline constexpr const char* kSecondContactLabel = "Secondo contatto ";
inline constexpr const char* kThirdContactLabel = "Terzo   contatto ";
inline constexpr const char* kVisibleText = "visibile";
inline constexpr const char* kBelowHorizonShortText = "invisib.";
inline constexpr const char* kBelowHorizonLastText = "invisible";

// Passes after which a stage that has not converged is given up.
inline constexpr int kLocalStagePassLimit = 20;

// What the local circumstances are computed for.
enum class SolarLocalMode {
    Report,           // the site report
    Search,           // the verdict of the visible-eclipse search
    SearchTotalOnly,  // the same, when only eclipses total at the site are wanted
    MapPoint,         // only the instant of the local maximum (the map's point)
};

enum class SolarLocalStatus {
    Visible,        // seen from the site (in SearchTotalOnly it may still be skipped, see SearchSkip)
    NotVisible,     // not seen from the site: the message is given (not in the search)
    MaximumFound,   // map point: LocalMaxJd (UT) holds the local maximum
    MaximumFailed,  // map point: the maximum did not converge; LocalMaxJd is 0 and the message is
                    // given, so that the caller skips the sky view
};

struct SolarLocalCircumstances {
    SolarLocalStatus Status = SolarLocalStatus::NotVisible;
    // A message box to show with an OK button (lines separated by CR LF), and
    // its title; empty when there is none.
    std::string MessageTitle;
    std::string Message;
    bool SearchSkip = false;       // the search leaves the eclipse out
    double LocalMagnitude = 0.0;   // 0 unless the maximum was found (not in the map mode)
    double LocalMaxJd = 0.0;       // UT
    // The contacts, UT, and whether the Sun is below the horizon at them.
    double FirstUt = 0.0;
    bool FirstBelow = false;
    double SecondUt = 0.0;
    double ThirdUt = 0.0;
    bool InsidePath = false;       // the site lies in the path of the umbra or antumbra
    bool MaxBelow = false;
    double LastUt = 0.0;
    bool LastBelow = false;
};

// The local circumstances of a solar eclipse at context's site, from its
// general circumstances (MaxJd and the elements; in the report also the
// title and the row labels). Delta T is recomputed from context.Year when it
// follows the year. The second and third contacts start from half the
// duration at the maximum and are refined as the outer ones are, keeping
// that estimate where they find no root on their side of the maximum. Each
// stage stops after kLocalStagePassLimit passes: a first or last contact
// that has not converged counts as missing, a maximum that has not converged
// makes the eclipse not visible.
SolarLocalCircumstances ComputeSolarLocalCircumstances(const EclipseContext& context,
                                                       const SolarGeneralCircumstances& eclipse, SolarLocalMode mode);

// One row of the report's list: the instant (UT) and the site it was seen from.
struct LocalListEntry {
    double Jd = 0.0;
    double Longitude = 0.0;
    double Latitude = 0.0;
    std::string SiteName;
    SiteKind Kind = SiteKind::Primary;
};

// What the report leaves for the limits window besides its drawing.
struct SolarLocalReport {
    std::string ReportText;             // the report's text for printing
    std::vector<std::string> Rows;      // the list's rows
    std::vector<LocalListEntry> Entries;  // one per row
    int ListYear = 0;                   // historical year and era of the last row's date
    std::string ListEraText = "  ";
};

// The report of visible local circumstances: drawn on sink when there is one
// (title, site, column header, three or five list rows), and returned.
SolarLocalReport DrawSolarLocalReport(const EclipseContext& context, const SolarGeneralCircumstances& eclipse,
                                      const SolarLocalCircumstances& local, ReportSink* sink);

// The message for a site the eclipse is not visible from: the title line, the
// 42 characters of the site's name as stored, and its longitude and latitude.
std::string SolarLocalNotVisibleMessage(const EclipseSite& site);

// A site's longitude and latitude (degrees, east and north positive) as the
// local reports write them: |longitude| "000.0000", "°", " E"/" W";
// |latitude| "00.0000", "°", " N"/" S".
std::string SiteLongitudeText(double longitude, char decimalSeparator = kUserDecimalSeparator);
std::string SiteLatitudeText(double latitude, char decimalSeparator = kUserDecimalSeparator);

// An instant (JD UT) rounded to the nearest 0.01 minute, the rounding carried
// into the hour, the day, the month and the year: 23h 59m 59.8s is 00h 00.00m
// of the next day, never 60.00m.
struct RowInstant {
    double Day = 0.0;        // whole day of the month
    int Month = 0;
    int Year = 0;            // astronomical
    int Hour = 0;
    double Minutes = 0.0;    // 0 <= minutes < 60, in hundredths
};
RowInstant RoundRowInstant(double jdUt);

// The date-time text of a report row for an instant (JD UT): the day through
// dayPattern (" 00" or "00"), "/", month, "/", historical year, era, hour and
// minutes; the historical year and era into year and era. The instant is
// rounded first (RoundRowInstant). decimalSeparator is written for the
// minutes' decimal point.
std::string SolarLocalDateTimeText(double jdUt, const char* dayPattern, int& year, std::string& era,
                                   char decimalSeparator = kUserDecimalSeparator);

}  // namespace orvo
