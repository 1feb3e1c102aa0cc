#pragma once
// The positional astronomy under every eclipse computation: the Sun's
// apparent place from the abridged VSOP87 Earth series, the Moon's geocentric
// place from its periodic terms, the 1980 nutation, the mean obliquity, the
// Greenwich mean sidereal time, coordinate conversions and refraction
// (J. Meeus, Astronomical Algorithms, 1st ed., chs. 11, 21, 22, 24, 45).
// The coefficients of the periodic terms come from the parameter files.
//
// T is Julian centuries of 36525 days from J2000.0 in dynamical time (TT);
// angles are radians.

#include <array>
#include <span>

#include "eclipse/engine/parameter_files.hpp"

namespace orvo {

// c[0] + c[1] x + ... + c[n] x^n by Horner's rule.
double EvaluatePolynomial(std::span<const double> c, int n, double x);

// Greatest multiple a table of multiple angles holds.
inline constexpr int kMaxMultiple = 4;

// sin(k x) and cos(k x) for k = 1..count (count <= kMaxMultiple) in elements
// 1..count, by the addition formulas from sin x and cos x.
struct MultipleAngles {
    std::array<double, kMaxMultiple + 1> Sin{};
    std::array<double, kMaxMultiple + 1> Cos{};
};
void FillMultipleAngleSinCos(double x, int count, MultipleAngles& table);

// The Moon's mean elongation D, the Sun's mean anomaly M, the Moon's mean
// anomaly M' and argument of latitude F (radians 0..2 pi) and the eccentricity
// factor E (Meeus, 1st ed., formulae 45.2-45.6).
void ComputeMoonArguments(double T, double& D, double& M, double& Mp, double& F, double& E);

// A geocentric ecliptic place: longitude and latitude (radians), distance.
struct EclipticPlace {
    double Longitude = 0.0;
    double Latitude = 0.0;
    double Distance = 0.0;
};

// The Moon's geocentric longitude (radians, 0.. about 2 pi, without nutation),
// latitude (radians) and distance (km), from the 60 + 60 periodic terms of the
// parameter files and the additive terms of Meeus ch. 45.
EclipticPlace ComputeMoonPosition(const EclipseEphemerisFiles& ephemeris, double T);

// Nutation in longitude and in obliquity, radians: the main term in Omega and
// the 62 terms of the abridged IAU 1980 series (Meeus, 1st ed., Table 21.A).
void ComputeNutation(const EclipseEphemerisFiles& ephemeris, double T, double& nutationLongitude,
                     double& nutationObliquity);

// Mean obliquity of the ecliptic, radians (Laskar, Meeus formula 21.3);
// valid within 10000 years of J2000.0.
double ComputeMeanObliquity(double T);

// Greenwich mean sidereal time at 0h UT, radians 0..2 pi, for T of that
// instant (Meeus formula 11.4).
double ComputeGreenwichSiderealTime(double T);

// The Sun's true longitude (radians, not reduced) and the eccentricity of the
// Earth's orbit, to the precision the aberration needs (Meeus ch. 24).
void ComputeSunTrueLongitudeLowPrecision(double T, double& trueLongitude, double& eccentricity);

// The obliquity of the ecliptic and the nutation at an instant, radians.
struct ObliquityAndNutation {
    double MeanObliquity = 0.0;
    double NutationLongitude = 0.0;
    double NutationObliquity = 0.0;
    double SinTrueObliquity = 0.0;
    double CosTrueObliquity = 0.0;
};
ObliquityAndNutation ComputeObliquityAndNutation(const EclipseEphemerisFiles& ephemeris, double T);
// The same with the nutation in longitude and obliquity (radians) given.
ObliquityAndNutation ComputeObliquityAndNutation(double T, double nutationLongitude, double nutationObliquity);

// The Earth's heliocentric place for T: the sums of the series, longitude
// (radians, not reduced: it grows by 2 pi a year), latitude (radians) and
// distance (AU).
struct EarthHeliocentric {
    double Longitude = 0.0;
    double Latitude = 0.0;
    double Distance = 0.0;
};
EarthHeliocentric ComputeEarthHeliocentric(const EclipseEphemerisFiles& ephemeris, double T);

// The sums of the three periodic series under an eclipse step at one instant:
// the nutation in longitude and obliquity (radians, as ComputeNutation), the
// Earth's heliocentric place (as ComputeEarthHeliocentric) and the Moon's
// geocentric place (as ComputeMoonPosition).
struct SeriesSums {
    double NutationLongitude = 0.0;
    double NutationObliquity = 0.0;
    EarthHeliocentric Earth;
    EclipticPlace Moon;
};
SeriesSums ComputeSeriesSums(const EclipseEphemerisFiles& ephemeris, double T);

// The three series over the hours around one instant T0, every periodic term
// evaluated once there. A term's argument advances almost linearly in time
// (the Earth's exactly, the Moon's and the nutation's by their polynomials in
// T, whose curvature turns a term's argument by less than 5e-13 radians in a
// day and 3e-14 in six hours, below the rounding of the arguments themselves),
// so its sine and cosine at a nearby instant are those of T0 turned by the
// small angle it advances at its rate of T0 (angle addition, the small
// angle's sine and cosine by their Taylor series). The sums within a day of
// T0 agree with the series' own to their rounding; the multiples of the mean
// arguments outside the terms, the main term of the nutation and the
// polynomials are evaluated at the instant.
class SeriesNearInstant {
public:
    SeriesNearInstant(const EclipseEphemerisFiles& ephemeris, double T0);

    // The sums at T (Julian centuries TT from J2000.0).
    SeriesSums at(double T) const;
    // The sums at T0 - offset and T0 + offset (Julian centuries), which
    // share their small angles.
    std::array<SeriesSums, 2> around(double offset) const;

    // The sums at T0 + k step for k = -count..count (step in Julian
    // centuries, count at most kMaxSteps) into out[k + count], as far as out
    // reaches: the instants share the small angles of their terms.
    static constexpr int kMaxSteps = 4;
    void atSteps(double step, int count, std::span<SeriesSums> out) const;

private:
    // A term's sine and cosine at T0 and the rate of its argument there,
    // radians per Julian millennium (the Earth's) or century.
    struct Term {
        double Sin = 0.0;
        double Cos = 1.0;
        double Rate = 0.0;
    };

    // atSteps for a count of steps, the sums at T0 too or not.
    template <std::size_t steps, bool withCentre>
    void sumsInSteps(double step, std::span<SeriesSums> out) const;

    const EclipseEphemerisFiles* m_ephemeris = nullptr;
    double m_T0 = 0.0;
    std::array<Term, kEarthTermsMax> m_earth{};
    std::array<Term, kNutationTerms> m_nutation{};
    std::array<Term, kMoonTerms> m_moonLongitude{};  // longitude and distance terms
    std::array<Term, kMoonTerms> m_moonLatitude{};
};

// The Sun's geometric geocentric place (radians, distance in AU) and its
// apparent right ascension and declination with nutation and annual
// aberration.
struct SunPlace {
    EclipticPlace Geometric;
    double Ra = 0.0;
    double Dec = 0.0;
};
SunPlace ComputeSunApparentPosition(const EclipseEphemerisFiles& ephemeris, double T,
                                    const ObliquityAndNutation& obliquity);
// The same from the Earth's heliocentric place at T.
SunPlace ComputeSunApparentPosition(const EarthHeliocentric& earth, double T, const ObliquityAndNutation& obliquity);

// The angle of (x, y), -pi..pi; 0 when both are 0; y = 0 with x < 0 gives -pi.
double Atan2(double y, double x);

// Ecliptic (longitude, latitude) to equatorial coordinates for obliquity;
// right ascension 0..2 pi.
void EclipticToEquatorial(double longitude, double latitude, double obliquity, double& rightAscension,
                          double& declination);

// Equatorial coordinates to azimuth (0..2 pi, from the south towards the west)
// and altitude, for the sidereal angle of the observer's meridian and latitude.
void EquatorialToHorizontal(double rightAscension, double declination, double siderealAngle, double latitude,
                            double& azimuth, double& altitude);

// Refraction (radians) for a true altitude (radians), air pressure (millibar)
// and temperature (degrees Celsius), by Saemundsson's formula with the
// constant that makes it vanish at the zenith. Altitudes more than 5.11
// degrees below the horizon, where the formula has its pole, give 0.
double ComputeRefraction(double altitude, int pressure, int temperature);

}  // namespace orvo
