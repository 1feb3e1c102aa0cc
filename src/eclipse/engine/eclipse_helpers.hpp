#pragma once
// Small services of the eclipse engine: delta T from the epoch, the Earth
// ellipsoid of the year and the observer's geocentric terms, the time zone of
// a longitude, Julian day to calendar date, the era of a year, inverse
// trigonometric functions, reductions of angles and hours, reading a number
// typed with a decimal comma, sign and hemisphere texts, and the splitting of
// angles into degrees or hours, minutes and seconds.
//
// Angles in radians unless the name says degrees; T is Julian centuries of
// 36525 days from J2000.0 (JD 2451545.0).

#include <string>

#include "eclipse/engine/parameter_files.hpp"
#include "ephemeris/units.hpp"

namespace orvo {

// Delta T = TT - UT, days, as a single-precision value, for T of the epoch:
// after 1992 the values observed and predicted by the IERS joined to the
// expressions of NASA's Five Millennium Canon from 2050 (DeltaTAfterTable,
// ephemeris/delta_t.hpp, continuing from this table's 1992 value); 1620-1992 the table of
// ephemeris (0.1 s every second year, linear); 948-1620 50.6 + 67.5 T +
// 22.5 T^2 s; before 948 the quadratic in centuries from 1900 (Meeus,
// Astronomical Algorithms, ch. 9).
double ComputeDeltaT(const EclipseEphemerisFiles& ephemeris, double T);

// a / b, 0 when b is 0: the guarded division of the engine's formulae,
// whose callers take 0 where the geometry leaves a quotient undefined.
inline double Ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// Whole hours of the zone of a longitude (degrees, east positive): |lon| / 15
// rounded, halves away from zero, with the longitude's sign.
double TimeZoneFromLongitude(double longitude);

// Calendar date of a Julian day (the calendar's JulianDayToCalendarDay):
// day with fraction, month, astronomical year. A Julian day that is not a
// number or lies beyond +-1e11 is taken as 0.
void JulianDayToCalendarDate(double jd, double& day, int& month, int& year);

// The date as above and the time: hour and minutes (single precision) of the
// day's fraction with 1/720000 hour added, so that a whole minute never shows
// as the minute before.
void JulianDayToDateAndTime(double jd, double& day, int& month, int& year, int& hour, float& minutes);

// Historical year, signed (the calendar's historicalYear, negative before
// Christ: the astronomical year less 1 when <= 0), and its era text, "AC"
// when negative, two blanks otherwise.
void FormatEraYear(int year, int& historicalYear, std::string& eraText);

// Arcsine and arccosine in radians; arguments beyond +-1 are taken as +-1.
double ArcSin(double x);
double ArcCos(double x);
void ArcSinDegrees(double x, double& degrees);
void ArcTanDegrees(double x, double& degrees);

// Hours reduced to 0 <= h < 24.
double ReduceHours(float hours);
// Angle reduced in place to -pi..pi (both ends kept as they are).
void ReduceAngleSigned(double& angle);
// Angle reduced to 0 <= a < 2 pi.
double ReduceAngle2Pi(double angle);

// The number at the start of text, its first comma taken as the decimal point;
// blanks, tabs and line ends are skipped; 0 when there is no number.
double ParseDecimal(const std::string& text);

// "+" for x >= 0, "-" otherwise.
std::string SignCharacter(double x);
// "-" when the letter is exactly "W" (or "S"), "+" otherwise.
std::string SignFromWestLetter(const std::string& letter);
std::string SignFromSouthLetter(const std::string& letter);
// " E" / " W" and " N" / " S" by the sign of the angle in degrees.
std::string EastWestSuffix(double degrees);
std::string NorthSouthSuffix(double degrees);

// An angle as degrees (signed, 0 between -1 and 0 degree), minutes and
// seconds, rounded to the nearest arc-second when the seconds are cut. An
// angle that is not a number or exceeds 1e9 degrees gives 0, 0, 0 (as does
// the hour form below).
void RadiansToDegMinSec(double angle, int& degrees, int& minutes, double& seconds);
// An angle as hours, minutes, seconds of time; only values above 24 h lose 24.
void RadiansToHourMinSec(double angle, int& hours, int& minutes, double& seconds);

}  // namespace orvo
