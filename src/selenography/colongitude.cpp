/*
 * Finds where the Sun stands over the Moon, turns that into longitude, latitude and colongitude,
 * and judges typed instants. Selenografica takes the direction of the Moon as seen from the Sun
 * through the same libration formulas that serve the view from the Earth. sunColongitude then adds
 * its optical and physical parts, and the format functions write the angles. Selenografica judges
 * nothing itself, so checkCalculatorInstant should pass an instant first.
 */
#include "selenography/colongitude.hpp"

#include <cmath>

#include "ephemeris/delta_t.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/nutation.hpp"
#include "ephemeris/sun.hpp"
#include "ephemeris/units.hpp"
#include "platform/angle_format.hpp"
#include "selenography/libration.hpp"

namespace orvo {

namespace {

constexpr double kLastHour = 23.0;
constexpr double kLastMinuteOrSecond = 59.0;
constexpr double kColongitudeOfZeroLongitude = 90.0;

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

// Both ends are included: 59 seconds pass, 59.5 do not. NaN fails both comparisons and is refused.
bool inClock(double value, double highest) { return value >= 0.0 && value <= highest; }

}  // namespace

SunSelenographic Selenografica(const CalendarDate& instant, const std::string& deltaTFlag,
                               const EphemerisTables& tables, EphemerisWorkValues& work)
{
    // Instant in universal and dynamical time.
    const double jd = DateToJulian(instant.astronomicalYear(), instant.Month, instant.Day, instant.Hour,
                                   instant.Minute, instant.Second);
    work.TUt = (jd - kJ2000) / kDaysPerJulianCentury;
    // The table is entered with the universal time, since the dynamical time is what this step is
    // for. Any flag other than S leaves the two times equal.
    const double deltaT = deltaTFlag == "S" ? ApproxDeltaT(work.TUt, tables) : 0.0;
    work.TTd = (jd + deltaT / kSecondsPerDay - kJ2000) / kDaysPerJulianCentury;
    const double T = work.TTd;

    // The Moon, the nutation and the apparent Sun at that instant.
    const MoonSeries moon = moonSeries(T, tables);
    CalcolaDeltaFi(T, tables, work);
    // Sole gets no time argument and takes what it needs from work, so the times must be stored
    // there first.
    Sole(tables, work);
    const double lambdaSun = work.SunApparentLongitude;
    const double R = work.SunDistance;

    // Ratio of the Moon's distance to the Sun's.
    const double parallaxArcseconds = moon.Parallax * kArcsecPerDegree;
    // With the Sun at 1 AU and a parallax of 0.95 degrees, or 3420 arc-seconds, this is 8.794 /
    // 3420 = 0.00257. It is small, so the Moon's direction from the Sun stays within a fraction of
    // a degree of the Earth's.
    const double q = kSolarParallaxArcseconds / (R * parallaxArcseconds);

    // Heliocentric direction of the Moon: longitude and latitude, degrees.
    const double lambdaH = lambdaSun + 180.0 + kHeliocentricDegreesPerRadian * q * std::cos(radians(moon.beta)) *
                                                   std::sin(radians(lambdaSun - moon.Lambda));
    // The latitude shrinks by the same ratio: 5 degrees become about 0.013.
    const double betaH = q * moon.beta;

    // Optical libration of that direction; the Sun's longitude is apparent,
    // so the nutation in longitude comes off with the node.
    const double W = Conv(lambdaH - meanAscendingNode(T) - work.DeltaPsi);
    const OpticalLibrationAngles optical = opticalLibrationAngles(W, Conv(betaH));
    SunSelenographic out;
    // Left unreduced, because sunColongitude brings the sum of both parts into one turn.
    out.ElleUno = optical.A - moon.F;
    out.ElleUnoDegr = degrees(out.ElleUno);
    out.BetaPrimo = optical.b;
    out.BetaPrimoDeg = degrees(out.BetaPrimo);

    // Physical libration of that direction.
    const PhysicalLibration physical = physicalLibration(physicalLibrationTerms(T, moon), optical.A, optical.b);
    // The physical parts come out in degrees, the optical ones in radians, so the conversion runs
    // the other way here.
    out.ElleDueDegr = physical.longitudeDegrees;
    out.ElleDue = radians(physical.longitudeDegrees);
    out.BetaSecondoDeg = physical.latitudeDegrees;
    out.BetaSecondo = radians(physical.latitudeDegrees);
    return out;
}

double colongitudeOfLongitude(double longitudeDegrees)
{
    // Longitudes of 0 to 360 give 90 down to -270, so for them only the second correction can act:
    // 270 gives -180, then 180. The first one serves longitudes below -270.
    double c = kColongitudeOfZeroLongitude - longitudeDegrees;
    if (c > kDegreesPerTurn) c -= kDegreesPerTurn;
    if (c < 0.0) c += kDegreesPerTurn;
    return c;
}

SunColongitude sunColongitude(const SunSelenographic& parts)
{
    SunColongitude out;
    // The radian members are added and the result converted once. A sum of -10 degrees becomes
    // 350, from which the colongitude is 100.
    out.Longitude = degrees(parts.ElleUno + parts.ElleDue);
    if (out.Longitude > kDegreesPerTurn) out.Longitude -= kDegreesPerTurn;
    if (out.Longitude < 0.0) out.Longitude += kDegreesPerTurn;
    out.Colongitude = colongitudeOfLongitude(out.Longitude);
    out.Latitude = degrees(parts.BetaPrimo + parts.BetaSecondo);
    return out;
}

std::string formatColongitudeAngle(double degrees)
{
    // Cutting keeps the seconds below 60, so no carry into the minutes is needed. An angle of 12.5
    // gives 12°30'0.
    const Sexagesimal parts = splitSexagesimal(degrees, 0, SecondsRounding::Down);
    return std::to_string(static_cast<long long>(parts.units)) + "°" + std::to_string(parts.minutes) + "'" +
           std::to_string(static_cast<int>(parts.seconds));
}

std::string formatSubsolarLatitude(double degrees)
{
    // The sign is written here and the size passed on as positive, so that the minus of a small
    // southern latitude is not lost with whole degrees of 0.
    return (degrees > 0.0 ? "+" : "-") + formatColongitudeAngle(std::fabs(degrees));
}

InstantCheck checkCalculatorInstant(const CalendarDate& instant)
{
    InstantCheck check;
    // Judged on the typed year and before the date, because the era changes the number that the
    // date check sees.
    if (instant.Year == 0.0) {
        check.fault = InstantFault::YearZero;
        return check;
    }
    const DateCheck date = ContrData(instant.Day, instant.Month, instant.astronomicalYear(), kInstantUpperYear);
    check.beeps = date.beeps;
    // The chain stops at the first fault, so an instant with a bad date and a bad hour reports the
    // date.
    if (!date.valid) check.fault = InstantFault::Date;
    else if (!inClock(instant.Hour, kLastHour)) check.fault = InstantFault::Hour;
    else if (!inClock(instant.Minute, kLastMinuteOrSecond)) check.fault = InstantFault::Minute;
    else if (!inClock(instant.Second, kLastMinuteOrSecond)) check.fault = InstantFault::Second;
    return check;
}

}  // namespace orvo
