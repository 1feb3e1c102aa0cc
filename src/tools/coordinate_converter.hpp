#pragma once
// Conversion between equatorial coordinates (right ascension, declination)
// and horizontal ones (azimuth from the north through the east, altitude)
// for one site and one instant, by the mean sidereal time of Greenwich
// (Meeus, Astronomical Algorithms, ch. 12 and 13). Degrees at the edges.

#include "ephemeris/calendar.hpp"

namespace orvo {

// The site and instant as the converter takes them: the date and local civil
// time as typed (with its era), the time zone and the longitude.
struct ConverterInstant {
    CalendarDate Local;       // local civil date and time; Year as typed with Era
    double ZoneHours = 0.0;   // local time = universal time + zone
    double LongitudeDeg = 0.0;  // east positive
};

// A right ascension in hours, minutes and seconds.
struct RightAscensionHMS {
    double Hours = 0.0;
    double Minutes = 0.0;
    double Seconds = 0.0;
};

// The values of one sidereal time computation.
struct SiderealTimes {
    double DateDay = 0.0;
    double DateMonth = 0.0;
    double AstroYear = 0.0;       // astronomical year of the entered date
    double ZoneHours = 0.0;
    double UtHour = 0.0;          // entered hour - zone; may be < 0 or >= 24
    double Jd0 = 0.0;             // Julian Day of 0h of the entered (local) date
    double SiderealTime0 = 0.0;   // mean sidereal time of Greenwich at Jd0, degrees, not reduced
    double SiderealTime = 0.0;    // at the entered instant, degrees, not reduced
    double HourAngleDeg = 0.0;    // of the right ascension, westward, 0..360
};

// Mean sidereal time of Greenwich at 0h UT of the Julian Day jd0, degrees,
// not reduced (Meeus, Astronomical Algorithms, eq. 12.4 at 0h).
double meanSiderealTime0(double jd0);

// Sidereal time and hour angle of the right ascension ra at the instant.
// Jd0 is the Julian Day of 0h of the entered date (Julian calendar before
// 15 October 1582, DateToJulian's switch); only the hour carries the time
// zone, so the day stays the entered one when UtHour leaves 0..24. The
// sidereal time is the mean one: no nutation, no delta T.
SiderealTimes CalcolaTeSidLo(const ConverterInstant& at, const RightAscensionHMS& ra);

struct HorizontalCoords {
    double AzimuthDeg = 0.0;   // from the north through the east, 0..360
    double AltitudeDeg = 0.0;  // -90..90
};

// Equatorial to horizontal at the site of latitude latitudeDeg (north
// positive). Where the azimuth is undefined (object at the zenith or nadir)
// it is 180; an arcsine argument beyond +-1 by rounding is clamped.
HorizontalCoords ComputeHorizontalCoords(const ConverterInstant& at, const RightAscensionHMS& ra,
                                         double declinationDeg, double latitudeDeg);

struct EquatorialCoords {
    double DeclinationDeg = 0.0;  // -90..90
    RightAscensionHMS RightAscension;  // whole hours 0..23, minutes and seconds 0..59
};

// Horizontal to equatorial: azimuth from the north through the east and
// altitude, degrees, at the site of latitude latitudeDeg. Where the hour
// angle is undefined (a point at a celestial pole) it is taken as 0.
EquatorialCoords ComputeEquatorialCoords(const ConverterInstant& at, double azimuthDeg, double altitudeDeg,
                                         double latitudeDeg);

// A right ascension in degrees (0..360) as whole hours, minutes and seconds,
// the seconds rounded (a remainder of 59.501 s or more goes up), with 60
// seconds carried into the minutes, 60 minutes into the hours, and 24 hours
// back to 0.
RightAscensionHMS splitRightAscension(double alphaDeg);

}  // namespace orvo
