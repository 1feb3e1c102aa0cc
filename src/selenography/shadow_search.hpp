#pragma once
// The search for repeated shadow configurations: over three years, the
// instants at which the Sun's selenographic longitude takes a chosen value
// while its selenographic latitude lies within a tolerance of a chosen one;
// the rows of the list, its header and the saved file.
//
// Sources: J. Meeus, Astronomical Algorithms, 1st ed. (1991), ch. 47 (mean
// lunar phases, the start of the search) and ch. 51 (the Sun's selenographic
// position, see colongitude.hpp).

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

// The search starts in a year after this one (the Gregorian calendar throughout).
inline constexpr double kLastRefusedShadowSearchYear = 1582.0;
// The last start year the search serves whole. Its start counts 12.3685
// lunations a year (Meeus ch. 47), a Julian year's worth: against the
// calendar it comes about 0.0068 day later each year after 2000. One lunation
// of lead keeps it before the first crossing of the start year up to this
// year, for every target and with or without delta T; in 5802 a target just
// above 180 would lose its January crossing.
inline constexpr double kLastShadowSearchYear = 5801.0;
// Years searched: the start year and the two that follow.
inline constexpr int kShadowSearchYears = 3;

// The latitude tolerances offered, degrees; the second is chosen at opening.
inline constexpr float kShadowTolerances[] = {0.25f, 0.5f, 1.0f, 2.0f};
inline constexpr int kDefaultShadowTolerance = 1;

// The file name offered for saving the list.
inline constexpr const char* kShadowConfigurationFile = "Coorsele.txt";

// The header over the rows (47 characters; "ORA TU" from column 15,
// "LONG.SEL." from 25, "LAT.SEL." from 38).
inline constexpr const char* kShadowConfigurationHeader = "  DATA         ORA TU    LONG.SEL.    LAT.SEL. ";

// What the user asks for.
struct ShadowSearchRequest {
    double StartYear = 0.0;        // Y, first year searched; a whole year above 1582
    double TargetLongitude = 0.0;  // L*, degrees; any value, taken modulo 360
    double TargetLatitude = 0.0;   // B*, degrees
    float Tolerance = kShadowTolerances[kDefaultShadowTolerance];  // degrees
};

// Whether the search accepts a start year: a whole year from 1583 to
// kLastShadowSearchYear (a year with a fraction would cut the three years
// short at one end; "9e9", "1e300", infinities and NaN are refused).
bool shadowSearchYearAccepted(double startYear);

// The quarter of the lunation the search starts at for a target longitude
// (degrees, 0 <= L* < 360): 0.5 (full moon) for 0, 0.25 (first quarter) above
// 0 up to 90, 0 (new moon) above 90 up to 180, 0.75 (last quarter) above 180
// up to 270, 0.5 above 270. The Sun's selenographic longitude falls by about
// 12 degrees a day, from 180 at new moon through 90 at first quarter, 0 at
// full moon and 270 at last quarter.
double shadowSearchStartQuarter(double targetLongitudeDeg);

// The instant the search starts from: the mean phase of that quarter in the
// lunation k = Int((Y - 2000) x 12.3685) + quarter, k held in single
// precision (Meeus ch. 47: JDE = 2451550.09765 + 29.530588853 k + ...), a
// Julian Day taken as universal time. startYear: Y; targetLongitudeDeg as
// shadowSearchStartQuarter.
double shadowSearchStartJd(double startYear, double targetLongitudeDeg);

// The Sun's selenographic longitude and latitude, degrees: l0' + l0''
// brought once into 0..360, b0' + b0'' signed.
struct SunSelenographicPoint {
    double Longitude = 0.0;
    double Latitude = 0.0;
};
// At a Julian Day of universal time, with delta T applied when deltaTFlag is
// exactly "S" (see SelenograficaAtJulianDay); tables: all sixteen sections.
SunSelenographicPoint sunSelenographicAt(double jdUt, const std::string& deltaTFlag, const EphemerisTables& tables,
                                         EphemerisWorkValues& work);

// One instant at which the Sun's selenographic longitude passes a target.
struct LongitudeCrossing {
    double Jd = 0.0;         // universal time, within 1/2048 day of the crossing
    double Longitude = 0.0;  // degrees there, 0..360
    double Latitude = 0.0;   // degrees there
};

// The first crossing of targetLongitudeDeg (degrees, 0 <= L* < 360) after
// fromJd (universal time): day steps until the longitude passes the target
// (the angular difference to the target changing sign, so that a target just
// below 360 is found in the step through 0 as well as any other), then eleven
// halvings of the bracketing step. A value equal to the target at a step's
// end does not bracket it. Nothing when no crossing comes within
// kLongestCrossingSearchDays day steps, which only a target outside 0..360
// or an instant too large for a day to count can cause.
inline constexpr int kLongestCrossingSearchDays = 60;
std::optional<LongitudeCrossing> searchLongitudeCrossing(double fromJd, double targetLongitudeDeg,
                                                         const std::string& deltaTFlag,
                                                         const EphemerisTables& tables, EphemerisWorkValues& work);

// A found instant as the list shows it: the calendar date and the time of
// universal time truncated to the minute, the longitude and the latitude.
struct ShadowConfigurationRow {
    double Jd = 0.0;         // universal time
    int Day = 0;
    int Month = 0;
    double Year = 0.0;       // astronomical
    int Hour = 0;
    int Minute = 0;
    double Longitude = 0.0;  // degrees, 0..360
    double Latitude = 0.0;   // degrees
};

// The row of a crossing: its calendar date (Julian calendar before 15
// October 1582), the hour and the minute of its time of day cut, not rounded
// (13 h 59.9 min is 13:59), a negative longitude raised by 360.
ShadowConfigurationRow shadowConfigurationRow(const LongitudeCrossing& crossing);

// The crossings of request.TargetLongitude (reduced into 0..360) from the
// mean phase of shadowSearchStartJd on, one a lunation, each next one looked
// for from 25 days after the last: those dated in years Y..Y+2 whose latitude
// differs from request.TargetLatitude by no more than request.Tolerance (the
// difference rounded to single precision). The search starts one lunation
// and two days before that mean phase: the mean phase of a last quarter
// can follow a crossing of the start year (a target just above 180 is
// crossed just before the new moon that opens the lunation), and a crossing
// of a target near a quarter's own longitude can come a day before the
// mean phase. It ends at the first crossing dated after Y+2, and after at
// most kMostShadowSearchCrossings crossings. In time order; empty for a
// refused start year. About 770 evaluations of the Sun's selenographic
// position.
inline constexpr int kMostShadowSearchCrossings = 60;
std::vector<ShadowConfigurationRow> searchShadowConfigurations(const ShadowSearchRequest& request,
                                                               const std::string& deltaTFlag,
                                                               const EphemerisTables& tables);

// A row of the list: "dd/mm/", the year left-aligned in 5, four blanks,
// "hh:mm", five blanks, the longitude as "000.0000", four blanks, "+" or "-"
// (for a latitude below 0) and its size as "00.0000"; the user's decimal
// comma. 45 characters for a four-digit year.
std::string formatShadowConfigurationRow(const ShadowConfigurationRow& row);

// The tolerance line of the saved list ("Precisione richiesta 1/4°", "...
// 1/2°", "... 1°", "... 2°"); nothing for another tolerance.
std::optional<std::string> shadowToleranceLine(float tolerance);

// The saved list in Windows-1252 with CR LF after every line: the program's
// title with a closing blank, the makers, "Ricerca di coordinate
// selenografiche precise", the target longitude and latitude after their
// captions (the user's notation), the tolerance line, the header, then
// rows as they stand.
std::string shadowConfigurationFile(double targetLongitudeDeg, double targetLatitudeDeg, float tolerance,
                                    const std::vector<std::string>& rows);

}  // namespace orvo
