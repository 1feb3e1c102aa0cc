#include "tools/coordinate_converter.hpp"

#include <cmath>

#include "ephemeris/units.hpp"
#include "tools/angles.hpp"

namespace orvo {

namespace {

constexpr double kSecondsPerMinute = 60.0;
// Seconds of time per degree of right ascension.
constexpr double kTimeSecondsPerDegree = 240.0;
// Degrees of right ascension per minute of time.
constexpr double kMinutesPerDegree = 4.0;
// The rounding of the seconds: just under a half, so 59.5 s stays 59.
constexpr double kSecondsRounding = 0.499;

double rightAscensionDeg(const RightAscensionHMS& ra)
{
    return kDegreesPerHour * ((ra.Hours + ra.Minutes / kMinutesPerHour) + ra.Seconds / kSecondsPerHour);
}

}  // namespace

double meanSiderealTime0(double jd0)
{
    const double T = (jd0 - kJ2000) / kDaysPerJulianCentury;
    return 100.46061837 + 36000.770053608 * T + 0.000387933 * T * T - T * T * T / 38710000.0;
}

SiderealTimes CalcolaTeSidLo(const ConverterInstant& at, const RightAscensionHMS& ra)
{
    SiderealTimes s;
    s.DateDay = at.Local.Day;
    s.DateMonth = at.Local.Month;
    s.AstroYear = at.Local.astronomicalYear();
    s.ZoneHours = at.ZoneHours;
    s.UtHour = at.Local.Hour - at.ZoneHours;
    // Julian Day of 0h of the entered date.
    s.Jd0 = DateToJulian(s.AstroYear, s.DateMonth, s.DateDay, 0.0, 0.0, 0.0);
    s.SiderealTime0 = meanSiderealTime0(s.Jd0);
    // Sidereal time at the instant: the day's fraction in universal time.
    const double dayFraction =
        s.UtHour / kHoursPerDay + at.Local.Minute / kMinutesPerDay + at.Local.Second / kSecondsPerDay;
    s.SiderealTime = s.SiderealTime0 + dayFraction * kDegreesPerTurn * kSiderealRate;
    // Hour angle, westward from the meridian.
    double hourAngle = (s.SiderealTime + at.LongitudeDeg) - rightAscensionDeg(ra);
    s.HourAngleDeg = ridugrad(hourAngle);
    return s;
}

HorizontalCoords ComputeHorizontalCoords(const ConverterInstant& at, const RightAscensionHMS& ra,
                                         double declinationDeg, double latitudeDeg)
{
    const double delta = GradRad(declinationDeg);
    const double phi = GradRad(latitudeDeg);
    const double H = GradRad(CalcolaTeSidLo(at, ra).HourAngleDeg);
    // Azimuth from the south, westward (Meeus, eq. 13.5).
    const double N = std::sin(H);
    const double D = std::cos(H) * std::sin(phi) - std::tan(delta) * std::cos(phi);
    const double fromSouth = quadrantAngle(N, D);
    HorizontalCoords out;
    out.AzimuthDeg = RadGrad(RiduRad(kPi + fromSouth));
    // Altitude (Meeus, eq. 13.6).
    const double x = std::cos(delta) * std::cos(phi) * std::cos(H) + std::sin(phi) * std::sin(delta);
    out.AltitudeDeg = RadGrad(arcsineClamped(x));
    return out;
}

EquatorialCoords ComputeEquatorialCoords(const ConverterInstant& at, double azimuthDeg, double altitudeDeg,
                                         double latitudeDeg)
{
    // Azimuth turned to count from the south.
    const double A = RiduRad(GradRad(azimuthDeg) - kPi);
    const double phi = GradRad(latitudeDeg);
    const double h = GradRad(altitudeDeg);
    EquatorialCoords out;
    // Declination.
    const double x = std::sin(phi) * std::sin(h) - std::cos(h) * std::cos(phi) * std::cos(A);
    out.DeclinationDeg = RadGrad(arcsineClamped(x));
    // Hour angle, 0..2 pi.
    const double N = std::sin(A);
    const double D = std::cos(A) * std::sin(phi) + std::tan(h) * std::cos(phi);
    const double H = quadrantAngle(N, D);
    // Right ascension from the sidereal time of the instant.
    double sidereal = CalcolaTeSidLo(at, RightAscensionHMS{}).SiderealTime;
    ridugrad(sidereal);
    double alpha = at.LongitudeDeg + sidereal - RadGrad(H);
    out.RightAscension = splitRightAscension(ridugrad(alpha));
    return out;
}

RightAscensionHMS splitRightAscension(double alphaDeg)
{
    RightAscensionHMS out;
    const double hoursWithFraction = alphaDeg / kDegreesPerHour;
    out.Hours = std::floor(hoursWithFraction);
    out.Minutes = std::floor((hoursWithFraction - out.Hours) * kMinutesPerHour);
    out.Seconds = std::floor((alphaDeg - (out.Minutes / kMinutesPerDegree + kDegreesPerHour * out.Hours)) *
                                 kTimeSecondsPerDegree +
                             kSecondsRounding);
    // Carry what rounded up to a whole unit.
    if (out.Seconds >= kSecondsPerMinute) {
        out.Seconds -= kSecondsPerMinute;
        out.Minutes += 1.0;
    }
    if (out.Minutes >= kMinutesPerHour) {
        out.Minutes -= kMinutesPerHour;
        out.Hours += 1.0;
    }
    if (out.Hours >= kHoursPerDay) out.Hours -= kHoursPerDay;
    return out;
}

}  // namespace orvo
