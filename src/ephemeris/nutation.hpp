#pragma once
// Nutation and obliquity of the ecliptic of the Moon calculators.

#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

// Mean obliquity of the ecliptic in degrees at T Julian centuries from
// J2000.0 (TD), by Laskar's polynomial (Meeus, Astronomical Algorithms,
// ch. 21, eq. 21.3): 23.4392911 deg at T = 0. Accurate to 0.01" over
// 1000 years and a few arc-seconds over 10000 years from J2000; meant for
// |T| <= 100.
double meanObliquityLaskar(double T);

// How the rate columns of tables.NutationTerms (the coefficients that
// multiply T) are taken.
enum class NutationRates {
    AsTabulated,   // 0.0001" per Julian century, like the coefficients
    // A tenth of the tabulated value, as the rise and set tables take them:
    // under 0.001" from AsTabulated within a century of J2000.
    Tenth,
};

// Nutation in longitude and in obliquity (IAU 1980 theory, the terms of
// tables.NutationTerms: 61 rows summed, plus the main term in Omega alone)
// and the true obliquity, at T Julian centuries from J2000.0 (TD).
// Writes work.DeltaPsi, work.DeltaEpsilon, work.TrueObliquity (degrees;
// true equinox and equator of date). The rate columns of the table are read
// as rates says (the main term's own rates are never scaled). Accuracy of
// the abridged series: 0.0003" in longitude, 0.0001" in obliquity near the
// present. Source: Meeus, Astronomical Algorithms, 1st ed., ch. 21.
void CalcolaDeltaFi(double T, const EphemerisTables& tables, EphemerisWorkValues& work,
                    NutationRates rates = NutationRates::AsTabulated);

}  // namespace orvo
