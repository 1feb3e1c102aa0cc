#include "ephemeris/nutation.hpp"

#include <cmath>

#include "ephemeris/calendar.hpp"

namespace orvo {

namespace {

// Table coefficients are in units of 0.0001".
constexpr double kTableUnitsPerArcsecond = 10000.0;
// NutationRates::Tenth divides the rate columns by this.
constexpr double kTenthRateDivisor = 10.0;

}  // namespace

double meanObliquityLaskar(double T)
{
    const double U = T / 100.0;
    // Horner form of 84381.448 - 4680.93 U - 1.55 U^2 + ... + 2.45 U^10 (arc-seconds).
    const double c[] = {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67,
                        -39.05,    7.12,     27.87, 5.79,    2.45};
    double e = 0.0;
    for (int k = 10; k >= 0; --k) e = e * U + c[k];
    return e / kArcsecondsPerDegree;
}

void CalcolaDeltaFi(double T, const EphemerisTables& tables, EphemerisWorkValues& work, NutationRates rates)
{
    const double T2 = T * T;
    const double T3 = T2 * T;
    // Moon's mean elongation from the Sun.
    const double D = Conv(297.85036 + 445267.11148 * T - 0.0019142 * T2 + T3 / 189474.0);
    // Sun's mean anomaly.
    const double M = Conv(357.52772 + 35999.05034 * T - 0.0001603 * T2 - T3 / 300000.0);
    // Moon's mean anomaly.
    const double Mp = Conv(134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250.0);
    // Moon's argument of latitude.
    const double F = Conv(93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270.0);
    // Longitude of the Moon's ascending node, mean equinox of date.
    const double Omega = Conv(125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000.0);

    // Periodic terms, columns D, M', F, M, Omega, then the coefficients.
    const double rateT = rates == NutationRates::Tenth ? T / kTenthRateDivisor : T;
    double dpsi = 0.0;
    double deps = 0.0;
    for (std::size_t r = 0; r < kNutationRowsSummed; ++r) {
        const double* c = &tables.NutationTerms[kNutationRowSize * r];
        const double arg = c[0] * D + c[1] * Mp + c[2] * F + c[3] * M + c[4] * Omega;
        dpsi += (c[5] + c[6] * rateT) * std::sin(arg);
        deps += (c[7] + c[8] * rateT) * std::cos(arg);
    }
    dpsi /= kTableUnitsPerArcsecond;
    deps /= kTableUnitsPerArcsecond;
    // The main term, in Omega alone.
    dpsi -= (17.1996 + 0.01742 * T) * std::sin(Omega);
    deps += (9.2025 + 0.00089 * T) * std::cos(Omega);

    work.DeltaPsi = dpsi / kArcsecondsPerDegree;
    work.DeltaEpsilon = deps / kArcsecondsPerDegree;
    work.TrueObliquity = meanObliquityLaskar(T) + work.DeltaEpsilon;
}

}  // namespace orvo
