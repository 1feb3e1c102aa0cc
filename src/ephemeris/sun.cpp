#include "ephemeris/sun.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "ephemeris/calendar.hpp"

namespace orvo {

namespace {

// Series amplitudes are in 1e-8 rad or 1e-8 AU.
constexpr double kSeriesUnit = 1e8;
constexpr double kAberrationArcsecondsAtOneAu = 20.4898;
// FK5 correction (Meeus, eq. 24.9 of the 1st ed.).
constexpr double kFk5LongitudeArcseconds = -0.09033;
constexpr double kFk5LatitudeArcseconds = 0.03916;

// Sum of A cos(B + C tau) over the first `terms` terms of a series.
double series(std::span<const double> abc, std::size_t terms, double tau)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < terms; ++k) sum += abc[3 * k] * std::cos(abc[3 * k + 1] + abc[3 * k + 2] * tau);
    return sum;
}

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

EquatorialPlace eclipticToEquatorial(double lambda, double beta, double epsilon)
{
    const double l = radians(lambda);
    const double b = radians(beta);
    const double e = radians(epsilon);
    const double y = std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e);
    const double x = std::cos(l);
    // Right ascension in the quadrant of (x, y).
    const double alpha = quadrantArctangent(y, x);
    // Declination; a rounding beyond +-1 is clamped.
    const double sinDelta = std::clamp(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l), -1.0, 1.0);
    return EquatorialPlace{degrees(alpha), degrees(std::asin(sinDelta))};
}

SolePlace Sole(const EphemerisTables& t, EphemerisWorkValues& work)
{
    const double tau = work.TTd / 10.0;
    work.Tau = tau;
    // The Earth's heliocentric longitude, latitude and radius vector, by
    // nested powers of tau.
    const double L0 = series(t.EarthL0, 64, tau);
    const double L1 = series(t.EarthL1, 34, tau);
    const double L2 = series(t.EarthL2, 20, tau);
    const double L3 = series(t.EarthL3, 7, tau);
    const double L4 = series(t.EarthL4, 3, tau);
    const double L5 = series(t.EarthL5, 1, tau);
    const double B0 = series(t.EarthB0, 5, tau);
    const double B1 = series(t.EarthB1, 2, tau);
    const double R0 = series(t.EarthR0, 40, tau);
    const double R1 = series(t.EarthR1, 10, tau);
    const double R2 = series(t.EarthR2, 6, tau);
    const double R3 = series(t.EarthR3, 2, tau);
    const double R4 = series(t.EarthR4, 1, tau);
    const double L = (((((L5 * tau + L4) * tau + L3) * tau + L2) * tau + L1) * tau + L0) / kSeriesUnit;
    const double B = (B1 * tau + B0) / kSeriesUnit;
    const double R = ((((R4 * tau + R3) * tau + R2) * tau + R1) * tau + R0) / kSeriesUnit;

    // Geocentric longitude and latitude of the Sun.
    double theta = degrees(L) + 180.0;
    theta -= kDegreesPerTurn * std::floor(theta / kDegreesPerTurn);
    const double beta = -degrees(B);

    // Conversion to the FK5 system.
    const double T = work.TTd;
    const double lambdaPrime = Conv(theta - 1.397 * T - 0.00031 * T * T);
    const double dBeta = kFk5LatitudeArcseconds * (std::cos(lambdaPrime) - std::sin(lambdaPrime));
    work.SunTrueLongitude = theta + kFk5LongitudeArcseconds / kArcsecPerDegree;
    work.SunLatitude = beta + dBeta / kArcsecPerDegree;

    // Aberration and nutation.
    const double aberration = -kAberrationArcsecondsAtOneAu / R;
    work.SunApparentLongitude = work.SunTrueLongitude + work.DeltaPsi + aberration / kArcsecPerDegree;
    work.SunDistance = R;

    const EquatorialPlace eq = eclipticToEquatorial(work.SunApparentLongitude, work.SunLatitude, work.TrueObliquity);
    return SolePlace{eq.RightAscension, eq.Declination};
}

}  // namespace orvo
