#pragma once
// The Sun and the Moon at one typed instant, as the instant ephemeris window
// shows them: the Moon's true geocentric and apparent place, distance,
// parallax and semidiameter; the Sun's true and apparent place, distance and
// semidiameter.

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

// The Moon's radius in km: 0.272481 Earth equatorial radii of 6378.14 km
// (Meeus, Astronomical Algorithms, ch. 53).
inline constexpr double kMoonRadiusKm = 1737.92196534;
// The Sun's semidiameter at 1 AU, arc-seconds (Meeus, ch. 53).
inline constexpr double kSunSemidiameterAt1AuArcsec = 959.63;
// The astronomical unit in km.
inline constexpr double kKmPerAstronomicalUnit = 149597870.0;

struct InstantEphemeris {
    MoonPosition Moon;              // with its apparent place
    double MoonSemidiameter = 0.0;  // geocentric, arc-seconds
    SolePlace Sun;                  // apparent right ascension and declination, degrees
    double SunTrueLongitude = 0.0;      // degrees
    double SunLatitude = 0.0;           // degrees
    double SunApparentLongitude = 0.0;  // degrees
    double SunDistance = 0.0;           // AU
    double SunDistanceKm = 0.0;
    double SunSemidiameter = 0.0;   // arc-seconds
};

// The Moon (Posizion, apparent place) and then the Sun (Sole) at the typed
// instant (universal time, the date as ContrData accepts it up to
// kInstantUpperYear); delta T is applied when work.DeltaTFlag is exactly "S".
// Leaves the instant, nutation and Sun in work.
InstantEphemeris computeInstantEphemeris(const CalendarDate& instant, const EphemerisTables& tables,
                                         EphemerisWorkValues& work);

// The checks of the instant boxes.
enum class InstantField { Year, Hour, Minute, Second };
// Whether a typed value is accepted by its box: a year other than 0, hours
// 0..23, minutes and seconds 0..59.
bool instantFieldInRange(InstantField field, double value);

}  // namespace orvo
