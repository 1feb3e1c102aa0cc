/*
 * Checks sidereal time, the conversions between equatorial and horizontal coordinates, and the
 * angle helpers against worked values and edge cases. A local date and time, a zone and a
 * longitude form an instant, from which the hour angle of a right ascension is found; for right
 * ascension 0 that angle is the local sidereal time. The conversions add the site's latitude, and
 * one test feeds the result of the first into the second to get its starting point back. Azimuths
 * count from north through east, and eastern zones and longitudes are positive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/angles.hpp"
#include "tools/coordinate_converter.hpp"

using namespace orvo;

namespace {

// The worked values are given to 1e-6 degree; the formulas are evaluated in
// double precision, far below that.
constexpr double kWorkedDegreesTolerance = 5e-7;
// The Julian Days of whole dates are exact in double precision.
constexpr double kJulianDayTolerance = 1e-9;
// A declination converted forth and back agrees to six decimals.
constexpr double kRoundTripDegreesTolerance = 5e-7;
// Leaves room for a few roundings in a double, whose step near pi is about 4.4e-16.
constexpr double kRadiansTolerance = 1e-12;

// The time is local: UT is the hour less the zone, so 21 h in zone 2 is 19 h UT. The nine numbers
// and the era go in by position, and swapped arguments would still compile.
ConverterInstant instant(double day, double month, double year, CalendarEra era, double hour, double minute,
                         double second, double zone, double longitude)
{
    ConverterInstant at;
    at.Local.Day = day;
    at.Local.Month = month;
    at.Local.Year = year;
    at.Local.Era = era;
    at.Local.Hour = hour;
    at.Local.Minute = minute;
    at.Local.Second = second;
    at.ZoneHours = zone;
    at.LongitudeDeg = longitude;
    return at;
}

// Meeus, Astronomical Algorithms, example 13.b: Venus from the US Naval
// Observatory, 1987 April 10, 19:21 UT.
const double kWashingtonLongitude = -77.065556;
const double kWashingtonLatitude = 38.921389;
// Whole seconds are used because the way back returns whole seconds, which the round trip compares
// exactly.
const RightAscensionHMS kVenusRa{23, 9, 17};
const double kVenusDeclination = -6.719892;

}  // namespace

TEST(CalcolaTeSidLo, MeanSiderealTimeAtZeroHourMatchesTheWorkedExamples)
{
    // Meeus, example 12.a: 1987 April 10, 0h UT, 13h 10m 46.3668s = 197.693195 degrees.
    const SiderealTimes april = CalcolaTeSidLo(instant(10, 4, 1987, CalendarEra::DC, 0, 0, 0, 0, 0), {});
    EXPECT_LT(april.SiderealTime0, 0.0);  // not reduced
    // With longitude and right ascension 0 this is the Greenwich sidereal time within one turn: 13
    // h is 195 degrees, 10 m is 2.5 and 46.3668 s is 0.193195.
    EXPECT_NEAR(april.HourAngleDeg, 197.693195, kWorkedDegreesTolerance);
    EXPECT_NEAR(april.Jd0, 2446895.5, kJulianDayTolerance);

    // J2000.0 at 0h: the constant term plus one day's worth of the century rate.
    const SiderealTimes j2000 = CalcolaTeSidLo(instant(1, 1, 2000, CalendarEra::DC, 0, 0, 0, 0, 0), {});
    EXPECT_NEAR(j2000.Jd0, 2451544.5, kJulianDayTolerance);
    // Midnight is half a day before the noon of J2000.0, so half a day's rate, 0.492824 degree,
    // comes off the constant 100.460618.
    EXPECT_NEAR(j2000.SiderealTime0, 99.967795, kWorkedDegreesTolerance);
}

TEST(CalcolaTeSidLo, DateOfZeroHourFollowsTheCalendarSwitchAndTheEras)
{
    // Zone and longitude stay 0 so that the date alone decides the result.
    const auto jd0 = [](double d, double m, double y, CalendarEra era) {
        return CalcolaTeSidLo(instant(d, m, y, era, 0, 0, 0, 0, 0), {}).Jd0;
    };
    // 4 October 1582 is followed directly by 15 October. Half days are exact in a double, so the
    // difference can be compared without a tolerance.
    EXPECT_EQ(jd0(15, 10, 1582, CalendarEra::DC) - jd0(4, 10, 1582, CalendarEra::DC), 1.0);
    // Day 0 begins at noon, so the midnight before it is -0.5.
    EXPECT_NEAR(jd0(1, 1, 4713, CalendarEra::AC), -0.5, kJulianDayTolerance);
    const SiderealTimes yearOneAc = CalcolaTeSidLo(instant(1, 1, 1, CalendarEra::AC, 0, 0, 0, 0, 0), {});
    EXPECT_EQ(yearOneAc.AstroYear, 0.0);
}

TEST(CalcolaTeSidLo, TimeZoneShiftsOnlyTheHour)
{
    const SiderealTimes ut = CalcolaTeSidLo(
        instant(10, 4, 1987, CalendarEra::DC, 19, 21, 0, 0, kWashingtonLongitude), kVenusRa);
    const SiderealTimes zoned = CalcolaTeSidLo(
        instant(10, 4, 1987, CalendarEra::DC, 21, 21, 0, 2, kWashingtonLongitude), kVenusRa);
    EXPECT_NEAR(zoned.HourAngleDeg, ut.HourAngleDeg, 1e-9);
    // Only whole hours are held here: the 21 minutes are not part of the 19.
    EXPECT_EQ(zoned.UtHour, 19.0);

    // 0:30 local in zone 2 is 22:30 UT of the day before, through a negative hour.
    const SiderealTimes early = CalcolaTeSidLo(instant(11, 4, 1987, CalendarEra::DC, 0, 30, 0, 2, 0), {});
    const SiderealTimes dayBefore = CalcolaTeSidLo(instant(10, 4, 1987, CalendarEra::DC, 22, 30, 0, 0, 0), {});
    // The hour is 0 - 2 = -2 and is not wrapped to 22. With the 30 minutes it stands for -1.5
    // hours, counted from 0h of the local date.
    EXPECT_EQ(early.UtHour, -2.0);
    // The zone does not move the date back, so this day stays one later than in the other instant.
    // Wrapping the hour without also changing the day would shift the result by a day.
    EXPECT_EQ(early.Jd0, dayBefore.Jd0 + 1.0);
    // One day more in Jd0 adds 0.985647 degree, while 24 hours less on the clock take off
    // 360.985647. The difference is a whole turn, which the reduction removes.
    EXPECT_NEAR(early.HourAngleDeg, dayBefore.HourAngleDeg, 1e-6);
}

TEST(ComputeHorizontalCoords, VenusFromWashingtonAndBack)
{
    struct Case {
        const char* source;
        double hour, zone;
    };
    const Case cases[] = {{"Meeus ex. 13.b, UT", 19, 0}, {"the same instant in zone 2", 21, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const ConverterInstant at =
            instant(10, 4, 1987, CalendarEra::DC, c.hour, 21, 0, c.zone, kWashingtonLongitude);
        const HorizontalCoords h = ComputeHorizontalCoords(at, kVenusRa, kVenusDeclination, kWashingtonLatitude);
        EXPECT_NEAR(h.AzimuthDeg, 248.033235, kWorkedDegreesTolerance);
        EXPECT_NEAR(h.AltitudeDeg, 15.125342, kWorkedDegreesTolerance);

        // The unrounded angles go back in, so the check measures the conversions and not the six
        // decimals of the worked values.
        const EquatorialCoords e = ComputeEquatorialCoords(at, h.AzimuthDeg, h.AltitudeDeg, kWashingtonLatitude);
        EXPECT_NEAR(e.DeclinationDeg, kVenusDeclination, kRoundTripDegreesTolerance);
        // Exact comparison works because the right ascension is rounded to whole seconds, which
        // absorbs the small errors of the two conversions.
        EXPECT_EQ(e.RightAscension.Hours, 23);
        EXPECT_EQ(e.RightAscension.Minutes, 9);
        EXPECT_EQ(e.RightAscension.Seconds, 17);
    }
}

TEST(ComputeEquatorialCoords, SouthernObjectsAndTheMeridianBelowThePole)
{
    struct Case {
        const char* source;
        double azimuth, altitude;
        double declination, hours, minutes, seconds;
    };
    // 1 January 2000, 0:00:00 UT, longitude 0, latitude 45. A southern object
    // and one due north below the pole (hour angle 180 degrees).
    const Case cases[] = {
        {"south-west, low", 200, 10, -32.112307, 5, 6, 9},
        {"due south below the horizon", 180, -50, -85, 18, 39, 52},
    };
    // The sidereal time here is 99.967795 degrees. In the second row the hour angle is 180, so the
    // right ascension is 99.967795 - 180 + 360 = 279.967795 degrees, or 18 h 39 m 52 s. Its
    // declination comes from 45 - 50 - 90 = -95, which is 5 degrees past the south pole and so
    // -85.
    const ConverterInstant at = instant(1, 1, 2000, CalendarEra::DC, 0, 0, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const EquatorialCoords e = ComputeEquatorialCoords(at, c.azimuth, c.altitude, 45);
        EXPECT_NEAR(e.DeclinationDeg, c.declination, kWorkedDegreesTolerance);
        EXPECT_EQ(e.RightAscension.Hours, c.hours);
        EXPECT_EQ(e.RightAscension.Minutes, c.minutes);
        EXPECT_EQ(e.RightAscension.Seconds, c.seconds);
    }
}

TEST(ComputeHorizontalCoords, EquatorSiteWithZeroDeclinationHasADirection)
{
    // Latitude 0 and declination 0 make the azimuth's denominator 0.
    const ConverterInstant at = instant(1, 1, 2000, CalendarEra::DC, 6, 0, 0, 0, 0);
    const HorizontalCoords h = ComputeHorizontalCoords(at, {}, 0.0, 0.0);
    // A division by that 0 could leave an infinity or a NaN, so the angles are tested for being
    // finite before their values are.
    ASSERT_TRUE(std::isfinite(h.AzimuthDeg));
    ASSERT_TRUE(std::isfinite(h.AltitudeDeg));
    // Hour angle about 190 degrees: an object on the equator east of the
    // meridian is due east.
    EXPECT_GT(CalcolaTeSidLo(at, {}).HourAngleDeg, 180.0);
    // The object is below the horizon, at about -80 degrees, but its direction is still defined.
    EXPECT_NEAR(h.AzimuthDeg, 90.0, 1e-9);
}

TEST(ComputeHorizontalCoords, ObjectAtTheZenithIsClampedNotUndefined)
{
    // An object on the meridian at the site's latitude: hour angle 0.
    const ConverterInstant at = instant(1, 1, 2000, CalendarEra::DC, 0, 0, 0, 0, 0);
    const double lst = CalcolaTeSidLo(at, {}).HourAngleDeg;  // right ascension 0 gives the sidereal time
    // The whole right ascension goes into the hours as a fraction, which avoids the rounding to
    // seconds and keeps the hour angle at 0.
    const double raHours = lst / 15.0;
    const RightAscensionHMS ra{raHours, 0, 0};
    for (double latitude : {45.0, 38.921389, -33.3, 89.0}) {
        SCOPED_TRACE(latitude);
        const HorizontalCoords h = ComputeHorizontalCoords(at, ra, latitude, latitude);
        // No direction is defined at the zenith, so the azimuth only has to be a number.
        EXPECT_TRUE(std::isfinite(h.AzimuthDeg));
        // The sine of the altitude is sin² + cos² of the latitude, which rounding can push past 1
        // and out of the arcsine's domain. One step below 1 already costs about 8.5e-7 degree,
        // because the arcsine is so steep there, hence this wide tolerance.
        EXPECT_NEAR(h.AltitudeDeg, 90.0, 1e-6);
    }
    // Horizontal to equatorial at the zenith and at a pole.
    const EquatorialCoords pole = ComputeEquatorialCoords(at, 0.0, 45.0, 45.0);
    EXPECT_NEAR(pole.DeclinationDeg, 90.0, 1e-6);
    EXPECT_TRUE(std::isfinite(pole.RightAscension.Hours));
}

TEST(splitRightAscension, SecondsThatRoundToSixtyCarry)
{
    struct Case {
        const char* source;
        double hours, minutes, seconds;  // the right ascension given
        double h, m, s;                  // as shown
    };
    const Case cases[] = {
        {"plain", 23, 9, 17, 23, 9, 17},
        {"59.5 s stays (rounded at 0.499)", 5, 6, 59.5, 5, 6, 59},
        {"59.6 s carries into the minutes", 1, 59, 59.6, 2, 0, 0},
        {"carries into the hours", 1, 59, 59.7, 2, 0, 0},
        {"a whole turn is 0 h", 24, 0, 0, 0, 0, 0},
        {"just under a turn", 23, 59, 59.8, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The function takes degrees, 15 to the hour.
        const double alpha = 15.0 * (c.hours + c.minutes / 60.0 + c.seconds / 3600.0);
        const RightAscensionHMS ra = splitRightAscension(alpha);
        // Adding 0.499 and cutting explains the rows: 59.5 gives 59.999 and stays 59, while 59.6
        // gives 60.099 and carries. A carry that reaches 24 h starts again at 0 h.
        EXPECT_EQ(ra.Hours, c.h);
        EXPECT_EQ(ra.Minutes, c.m);
        EXPECT_EQ(ra.Seconds, c.s);
    }
}

TEST(ridugrad, ReducesIntoZeroTo360Inclusive)
{
    struct Case {
        double in, out;
    };
    // Positive whole turns end at 360 and negative ones at 0, so both ends of the range can occur.
    // The rows of a million turns check that large angles are still reduced correctly.
    const Case cases[] = {{-720, 0}, {720, 360}, {360, 360}, {-360, 0}, {-30, 330}, {725, 5}, {0, 0},
                          {360e6 + 10, 10}, {-360e6 - 10, 350}, {360e6, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // The function changes its argument, so it gets a copy of the constant row.
        double value = c.in;
        EXPECT_NEAR(ridugrad(value), c.out, 1e-6);
        EXPECT_NEAR(value, c.out, 1e-6);  // the argument is reduced too
    }
}

TEST(RiduRad, RaisesNegativeAnglesByWholeTurns)
{
    constexpr double pi = std::numbers::pi;
    EXPECT_NEAR(RiduRad(-pi / 2), 3 * pi / 2, kRadiansTolerance);
    // A full turn gives 0 here, where ridugrad gives 360.
    EXPECT_NEAR(RiduRad(2 * pi), 0.0, kRadiansTolerance);
    EXPECT_NEAR(RiduRad(5 * pi), pi, kRadiansTolerance);
}

TEST(Quadrante, CorrectsTheArctangentToTheQuadrant)
{
    constexpr double pi = std::numbers::pi;
    // The second and third arguments are the numerator and denominator whose signs pick the
    // quadrant. A negative denominator adds pi; a negative numerator over a positive denominator
    // adds a full turn, so -pi/4 becomes 7 pi/4.
    EXPECT_NEAR(Quadrante(0.0, 0, -1), pi, kRadiansTolerance);
    EXPECT_NEAR(Quadrante(-pi / 4, -1, 1), 7 * pi / 4, kRadiansTolerance);
    EXPECT_NEAR(Quadrante(0.3, 1, 0), 0.3, kRadiansTolerance);
    EXPECT_NEAR(quadrantAngle(1, 0), pi / 2, kRadiansTolerance);
    // With a zero denominator the angle stays negative and is not raised to 3 pi/2.
    EXPECT_NEAR(quadrantAngle(-1, 0), -pi / 2, kRadiansTolerance);
    EXPECT_EQ(quadrantAngle(0, 0), 0.0);
    EXPECT_NEAR(quadrantAngle(-1, -1), 5 * pi / 4, kRadiansTolerance);
}

TEST(arcsineClamped, StaysWithinItsDomain)
{
    constexpr double pi = std::numbers::pi;
    EXPECT_EQ(arcsineClamped(1.0), pi / 2);
    EXPECT_EQ(arcsineClamped(-1.0), -pi / 2);
    // The steps above 1 are about 2.2e-16, so the sum really exceeds 1, where a plain arcsine
    // gives NaN.
    EXPECT_EQ(arcsineClamped(1.0 + 1e-15), pi / 2);
    EXPECT_EQ(arcsineClamped(-1.0 - 1e-15), -pi / 2);
    EXPECT_NEAR(arcsineClamped(0.5), pi / 6, kRadiansTolerance);
}

TEST(GradRad, DegreesAndRadians)
{
    EXPECT_EQ(GradRad(180.0), std::numbers::pi);
    EXPECT_EQ(RadGrad(std::numbers::pi), 180.0);
}
