#pragma once
// The Sun of the Moon calculators, from the abridged VSOP87 Earth series.

#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

// Apparent equatorial place of a body from its apparent ecliptic longitude
// lambda, latitude beta and the true obliquity epsilon (all degrees, true
// equinox of date): right ascension 0..360 deg and declination -90..90 deg
// (Meeus, Astronomical Algorithms, eq. 12.3 and 12.4 of the 1st ed.).
struct EquatorialPlace {
    double RightAscension = 0.0;   // degrees, 0..360
    double Declination = 0.0;      // degrees
};
EquatorialPlace eclipticToEquatorial(double lambda, double beta, double epsilon);

// The Sun's apparent right ascension and declination, degrees, true equator
// and equinox of date.
struct SolePlace {
    double AlfaSole = 0.0;   // 0..360
    double DeclSole = 0.0;
};

// The Sun at the instant work.TTd (Julian centuries from J2000.0, TD) by the
// higher-accuracy method of Meeus, Astronomical Algorithms, 1st ed., ch. 24:
// the Earth's heliocentric L, B, R from the abridged VSOP87 series of tables
// (L0..L5, B0, B1, R0..R4), the geocentric longitude and latitude, the FK5
// correction, then aberration (-20.4898" / R) and the nutation in longitude
// work.DeltaPsi with the obliquity work.TrueObliquity.
// Call CalcolaDeltaFi for the same instant first (Posizion does, when asked
// for the apparent place): the Sun reads the nutation left there.
// Writes work.Tau, SunTrueLongitude (FK5, degrees, mean equinox of date,
// reduced into 0..360 before the FK5 term), SunLatitude (degrees),
// SunDistance (AU), SunApparentLongitude (degrees, not reduced again: it can
// come out slightly below 0 or above 360 near the March equinox).
// Accuracy about 1" in longitude within a few millennia of J2000 (the
// abridged series, Meeus ch. 24); valid in practice for -4713..6500.
SolePlace Sole(const EphemerisTables& tables, EphemerisWorkValues& work);

}  // namespace orvo
