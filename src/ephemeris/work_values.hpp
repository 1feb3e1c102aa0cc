#pragma once
// The working values one Moon calculator window keeps between the ephemeris
// routines: the instant in universal and dynamical time, the nutation and
// obliquity of that instant, and the Sun's results.

#include <string>

#include "ephemeris/units.hpp"

namespace orvo {

struct EphemerisWorkValues {
    double TUt = 0.0;             // Julian centuries from J2000.0, universal time
    double TTd = 0.0;             // the same in dynamical time (UT + delta T)
    double Tau = 0.0;             // Julian millennia from J2000.0, dynamical time: TTd / 10
    double DeltaPsi = 0.0;        // nutation in longitude, degrees
    double DeltaEpsilon = 0.0;    // nutation in obliquity, degrees
    double TrueObliquity = 0.0;   // true obliquity of the ecliptic, degrees
    double SunTrueLongitude = 0.0;       // geometric longitude, FK5, mean equinox of date, degrees
    double SunLatitude = 0.0;            // FK5, degrees
    double SunDistance = 0.0;            // radius vector, astronomical units
    double SunApparentLongitude = 0.0;   // with nutation and aberration, true equinox of date, degrees
    std::string DeltaTFlag = "S";  // the site's delta T flag: exactly "S" applies delta T
};

}  // namespace orvo
