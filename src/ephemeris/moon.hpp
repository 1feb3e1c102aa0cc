#pragma once
// The Moon of the Moon calculators, from the abridged ELP-2000/82 series.

#include <optional>

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/units.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

inline constexpr double kMoonMeanDistanceKm = 385000.56;

// The geocentric Moon of the series at one instant, mean equinox of date,
// before nutation.
struct MoonSeries {
    // Ecliptic longitude, degrees: the mean longitude reduced into 0..360 plus
    // the periodic terms, not reduced again, so up to about 7 degrees below 0
    // or above 360 when the mean longitude is near 0 or 360.
    double Lambda = 0.0;
    double beta = 0.0;       // ecliptic latitude, degrees
    double DeltaR = 0.0;     // sum of the distance terms, 0.001 km
    double Distance = 0.0;   // centre to centre, km: 385000.56 + DeltaR / 1000
    double Parallax = 0.0;   // equatorial horizontal parallax, degrees
    // Mean arguments of the instant, radians 0..2 pi.
    double D = 0.0;          // Moon's mean elongation
    double M = 0.0;          // Sun's mean anomaly
    double Mp = 0.0;         // Moon's mean anomaly
    double F = 0.0;          // Moon's argument of latitude
};

// The Moon at T Julian centuries from J2000.0 (TD): the 60 longitude and
// distance terms and the 60 latitude terms of tables.MoonTerms with the
// eccentricity factor E for terms in M (E^2 for 2M), and the additive terms
// of Venus (A1), Jupiter (A2) and the flattening of the Earth (Meeus,
// Astronomical Algorithms, 1st ed., ch. 45, mean arguments 45.1-45.5).
// Accuracy about 10" in longitude and 4" in latitude near the present.
MoonSeries moonSeries(double T, const EphemerisTables& tables);

// Whether Posizion also gives the apparent place.
enum class MoonPlace { Geometric, Apparent };

// The Moon's apparent place: nutation in longitude added, true equator and
// equinox of date (no aberration, as for the Moon in Meeus ch. 45).
struct MoonApparentPlace {
    double alfa = 0.0;      // right ascension, degrees 0..360
    double DECL = 0.0;      // declination, degrees
    double Lambda2 = 0.0;   // apparent ecliptic longitude, degrees (Lambda + nutation)
};

struct MoonPosition {
    double Lambda = 0.0;     // as MoonSeries
    double beta = 0.0;
    double Distance = 0.0;   // km
    double Parallax = 0.0;   // degrees
    std::optional<MoonApparentPlace> apparent;   // only for MoonPlace::Apparent
    // The delta T applied, in days (0 when the site's flag is not "S"); the
    // window stores it as the program-wide delta T of the eclipse module.
    double DeltaTDays = 0.0;
};

// The Moon at an entered instant (universal time; its astronomical year is
// used, the date as ContrData accepts it). Sets work.TUt; applies delta T
// (ApproxDeltaT at TUt) only when work.DeltaTFlag is exactly "S"; sets
// work.TTd = TUt + delta T; evaluates moonSeries at TTd. For
// MoonPlace::Apparent it also runs CalcolaDeltaFi at TTd (leaving the
// nutation in work for Sole) and gives the apparent place; otherwise the
// nutation in work is left as it was.
MoonPosition Posizion(const CalendarDate& instant, const EphemerisTables& tables, EphemerisWorkValues& work,
                      MoonPlace place);

}  // namespace orvo
