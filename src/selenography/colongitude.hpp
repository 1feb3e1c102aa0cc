#pragma once
// The Sun's selenographic position at one instant: the point of the Moon's
// surface that has the Sun in its zenith, as optical and physical parts of
// its longitude and latitude; the Sun's selenographic longitude, latitude and
// colongitude formed from them, and their texts; the checks of an instant
// typed into a selenographic calculator.
//
// Source: J. Meeus, Astronomical Algorithms, 1st ed. (1991), ch. 51
// (selenographic position of the Sun: the heliocentric direction of the Moon
// taken through the libration formulas), with the Moon of ch. 45, the
// nutation of ch. 21 and the Sun of ch. 24.

#include <optional>
#include <string>

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

// Solar parallax, arc-seconds (the ratio of the Moon's distance to the
// Sun's is this over the Sun's distance in AU times the Moon's parallax).
inline constexpr double kSolarParallaxArcseconds = 8.794;
// Degrees per radian as the heliocentric correction of the Moon's longitude
// takes it (Meeus writes 57.296).
inline constexpr double kHeliocentricDegreesPerRadian = 57.296;

// The selenographic position of the Sun in parts. Radian and degree values
// of a pair agree.
struct SunSelenographic {
    // l0': optical part of the longitude, A - F, not reduced (-2 pi..2 pi).
    double ElleUno = 0.0, ElleUnoDegr = 0.0;
    // b0': optical part of the latitude, -pi/2..pi/2.
    double BetaPrimo = 0.0, BetaPrimoDeg = 0.0;
    // l0'', b0'': physical parts (a few hundredths of a degree).
    double ElleDue = 0.0, ElleDueDegr = 0.0;
    double BetaSecondo = 0.0, BetaSecondoDeg = 0.0;
};

// The Sun's selenographic position at an entered instant (universal time; the
// astronomical year of instant is used, the date as ContrData accepts it).
// Delta T (ApproxDeltaT at the UT centuries) is applied only when
// deltaTFlag is exactly "S"; the Moon, the nutation and the Sun all run at
// the resulting dynamical time. tables: all sixteen sections. Writes
// work.TUt, work.TTd, the nutation and the Sun's values of work. No failure
// path: every finite instant gives four finite parts.
// Accuracy: about 0.01 degree in longitude and latitude against a full lunar
// and solar theory with the IAU rotation model of the Moon, 1990-2040.
SunSelenographic Selenografica(const CalendarDate& instant, const std::string& deltaTFlag,
                               const EphemerisTables& tables, EphemerisWorkValues& work);

// The Sun's selenographic longitude, latitude and colongitude, degrees.
struct SunColongitude {
    double Longitude = 0.0;    // l0' + l0'', brought once into 0..360
    double Latitude = 0.0;     // b0' + b0'', signed
    double Colongitude = 0.0;  // 90 - longitude, brought once into 0..360
};
SunColongitude sunColongitude(const SunSelenographic& parts);

// The colongitude of a selenographic longitude of the Sun in 0..360 degrees:
// 90 - l, less 360 when above 360, then plus 360 when below 0 (350 -> 100,
// 80 -> 10, 100 -> 350).
double colongitudeOfLongitude(double longitudeDegrees);

// A longitude or colongitude (0..360 degrees) as the colongitude window
// writes it: whole degrees, "°", whole minutes, "'", whole seconds; the
// seconds cut, not rounded, and without a mark (12.999999 -> "12°59'59").
std::string formatColongitudeAngle(double degrees);
// A latitude, signed: "+" for a positive one, "-" otherwise (zero included),
// then its size as formatColongitudeAngle (-0.5 -> "-0°30'0", 1.5 ->
// "+1°30'0", 0 -> "-0°0'0").
std::string formatSubsolarLatitude(double degrees);

// What is wrong with an instant typed into the terminator or colongitude
// calculator, in the order the boxes are judged.
enum class InstantFault {
    YearZero,  // the year as typed is 0
    Date,      // ContrData refuses the day, month and astronomical year
    Hour,      // outside 0..23
    Minute,    // outside 0..59
    Second,    // outside 0..59
};
struct InstantCheck {
    std::optional<InstantFault> fault;  // none: the instant can be computed
    int beeps = 0;                      // broken rules of the date check
};
// Judges instant: the year 0 before the era is applied, then the date (years
// -4713..6000 astronomical), then hour, minute and second, inclusive bounds;
// fractions within the bounds pass. The first fault found is given.
InstantCheck checkCalculatorInstant(const CalendarDate& instant);

}  // namespace orvo
