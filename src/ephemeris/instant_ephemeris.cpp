/*
 * Gathers the Sun and the Moon for one instant by running Posizion and then Sole on a shared work
 * object, derives semidiameters and kilometres from their distances, and separately range-checks
 * the typed year and time fields.
 */
#include "ephemeris/instant_ephemeris.hpp"

#include <cmath>

namespace orvo {

namespace {
constexpr double kArcsecondsPerRadian = 180.0 * 3600.0 / kPi;
}

InstantEphemeris computeInstantEphemeris(const CalendarDate& instant, const EphemerisTables& tables,
                                         EphemerisWorkValues& work)
{
    InstantEphemeris out;
    // The Moon first: it leaves the instant and the nutation for the Sun.
    out.Moon = Posizion(instant, tables, work, MoonPlace::Apparent);
    // At the mean distance of 385000.56 km this gives about 931.1 arc-seconds.
    out.MoonSemidiameter = std::asin(kMoonRadiusKm / out.Moon.Distance) * kArcsecondsPerRadian;
    out.Sun = Sole(tables, work);
    // The Sun's values below are results of Sole, so they can be copied from work only after it
    // has run.
    out.SunTrueLongitude = work.SunTrueLongitude;
    out.SunLatitude = work.SunLatitude;
    out.SunApparentLongitude = work.SunApparentLongitude;
    out.SunDistance = work.SunDistance;
    out.SunDistanceKm = work.SunDistance * kKmPerAstronomicalUnit;
    out.SunSemidiameter = kSunSemidiameterAt1AuArcsec / work.SunDistance;
    return out;
}

bool instantFieldInRange(InstantField field, double value)
{
    switch (field) {
    case InstantField::Year: return value != 0.0;
    // The limit applies to the value with its fraction: 23.5 is refused.
    case InstantField::Hour: return value >= 0.0 && value <= 23.0;
    case InstantField::Minute:
    case InstantField::Second: return value >= 0.0 && value <= 59.0;
    }
    return false;
}

}  // namespace orvo
