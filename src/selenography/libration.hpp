#pragma once
// The Moon's libration at one instant: optical and physical libration in
// longitude and latitude, the position angle of the axis of rotation, and the
// topocentric corrections of the three for an observing site; the local
// sidereal angle of the site.
//
// Source: J. Meeus, Astronomical Algorithms, 1st ed. (1991): ch. 45 (the
// Moon, periodic terms of the tables file), ch. 21 (nutation), ch. 12
// (apparent right ascension and declination), ch. 51 (ephemeris for physical
// observations of the Moon: libration, position angle, topocentric
// corrections). The sidereal angle is the classical expression referred to
// JD 2415020.0 (1900 January 0.5).

#include <string>

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

// Inclination of the mean lunar equator to the ecliptic, degrees (IAU).
inline constexpr double kLunarEquatorInclinationDegrees = 1.54242;
// Sidereal hours in one hour of universal time.
inline constexpr double kSiderealHoursPerSolarHour = 1.002737908;
// Julian Day of 1900 January 0.5, the epoch of the sidereal angle.
inline constexpr double kJ1900 = 2415020.0;

// The observing site as the libration takes it.
struct LibrationSite {
    double Longitude = 0.0;        // degrees, east positive
    double Latitude = 0.0;         // degrees, north positive
    std::string DeltaTFlag = "N";  // exactly "S": the series run at UT + delta T
};

// What one libration computation gives. Radian and degree values of a pair
// agree (x degrees = x radians * 180 / pi).
struct Libration {
    // Optical libration in longitude l' (-pi < l' <= pi) and latitude b'.
    double ElleUno = 0.0, ElleUnoDegr = 0.0;
    double BetaPrimo = 0.0, BetaPrimoDeg = 0.0;
    // Physical libration in longitude l'' and latitude b''.
    double ElleDue = 0.0, ElleDueDegr = 0.0;
    double BetaSecondo = 0.0, BetaSecondoDegr = 0.0;
    // Geocentric position angle of the axis P, -pi/2..pi/2, from the north
    // point of the disc towards the east.
    double P = 0.0, PDegr = 0.0;
    // Topocentric corrections of the libration in longitude, in latitude and
    // of the position angle, radians (zero when the Moon is at the site's
    // zenith or the corrections have no direction).
    double DeltaElle = 0.0, DeltaBeta = 0.0, DeltaP = 0.0;
    // Local sidereal angle of the site, radians in [0, 2 pi).
    double Tsl = 0.0;
    // Julian Day of the instant, universal time.
    double JulianDay = 0.0;
    // Longitude of the Moon's mean ascending node, degrees, not reduced.
    double Omega = 0.0;
};

// Longitude of the Moon's mean ascending node at T Julian centuries from
// J2000.0 (TD), degrees, not reduced (Meeus ch. 51).
double meanAscendingNode(double T);

// The optical libration of one direction seen from the Moon's centre (the
// Earth's, or the Sun's for the subsolar point): W, the direction's ecliptic
// longitude less the node's, and its latitude beta, both radians. A is the
// argument whose difference from F is the libration in longitude, radians in
// [0, 2 pi); b the libration in latitude, radians (Meeus ch. 51, eq. 51.1).
struct OpticalLibrationAngles {
    double A = 0.0;
    double b = 0.0;
};
OpticalLibrationAngles opticalLibrationAngles(double W, double beta);

// The physical libration terms rho, sigma, tau, degrees, at T Julian
// centuries from J2000.0 (TD) from the mean arguments of moon (Meeus ch. 51).
struct PhysicalLibrationTerms {
    double rho = 0.0;
    double sigma = 0.0;
    double tau = 0.0;
};
PhysicalLibrationTerms physicalLibrationTerms(double T, const MoonSeries& moon);

// The physical libration l'', b'' (degrees) of a direction with optical
// angles A and b' (radians).
struct PhysicalLibration {
    double longitudeDegrees = 0.0;
    double latitudeDegrees = 0.0;
};
PhysicalLibration physicalLibration(const PhysicalLibrationTerms& terms, double A, double bOptical);

// The libration at an entered instant (universal time; the astronomical year
// of instant is used, the date as ContrData accepts it) for site.
// tables: the first three sections (delta T, Moon terms, nutation terms).
// Delta T (ApproxDeltaT at the UT centuries) is applied only when
// site.DeltaTFlag is exactly "S"; the Moon and nutation series run at
// dynamical time, the sidereal angle at universal time. Writes work.TUt,
// work.TTd and the nutation and true obliquity of work (degrees). No
// failure path; the topocentric corrections of a Moon below the horizon are
// computed with the zenith distance arccos(cos z), so they stay continuous.
// Accuracy: about 0.003 degree in the optical libration and 0.01 degree in P
// against a full lunar theory, over some centuries from 2000.
Libration librazione(const CalendarDate& instant, const LibrationSite& site, const EphemerisTables& tables,
                     EphemerisWorkValues& work);

// Local sidereal angle in radians [0, 2 pi) at julianDay (UT) whose time of
// day is hour:minute:second (the seconds in single precision), at
// longitudeDegrees (east positive). The Julian Day of 0h of the date is
// julianDay less the time of day. Valid for every date; before 1900 the
// fraction of the sidereal revolutions is negative and the angle still falls
// in [0, 2 pi).
double CalcolaTsl(double julianDay, double hour, double minute, float second, double longitudeDegrees);

// The total and topocentric values, degrees: l = l' + l'', b = b' + b'',
// topocentric l + DeltaElle, b + DeltaBeta, P + DeltaP.
struct LibrationTotals {
    double Longitude = 0.0;
    double Latitude = 0.0;
    double TopocentricLongitude = 0.0;
    double TopocentricLatitude = 0.0;
    double TopocentricP = 0.0;
};
LibrationTotals librationTotals(const Libration& libration);

// An angle in degrees as the libration sentences write it: "-" for an angle
// <= 0 (zero included), nothing for a positive one; whole degrees, "°", whole
// minutes, "'", the seconds in "##.0''" with the user's decimal comma. The
// seconds are rounded to a tenth on the whole angle, so 59.96" is carried
// into the next minute. Examples: -5.2085 -> "-5°12'30,6''"; 0 -> "-0°0',0''".
std::string formatLibrationAngle(double degrees);

}  // namespace orvo
