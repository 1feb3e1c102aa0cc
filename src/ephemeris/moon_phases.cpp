#include "ephemeris/moon_phases.hpp"

#include <cmath>

#include "ephemeris/calendar.hpp"

// The coefficients below are those of Meeus, Astronomical Algorithms, 1st ed.,
// ch. 47 (the periodic and additional terms are unchanged in the 2nd ed.,
// ch. 49). The tables were transcribed with the help of the npm package
// astronomia 4.3.0 (MIT licence, Copyright 2013 Sonia Keys, 2016 commenthol),
// file moonphase.js, and checked against the book; astronomia's A1 (299.7) and
// A7 (207.17) are misprints for the book's 299.77 and 207.14.

namespace orvo {

namespace {

// Julian centuries per lunation (T = k / 1236.85).
constexpr double kLunationsPerCentury = 1236.85;
// Lunations per year of the start formula.
constexpr double kLunationsPerYear = 12.3685;
constexpr double kPhaseEpochYear = 2000.0;
// Lead of the series before the given date, in years (about 60 days).
constexpr double kSeriesLeadYears = 60.0 / 365.0;
constexpr double kDaysPerCommonYear = 365.0;

// One periodic term: coefficient (days) * E^eccentricityPower *
// sin(mPrime*M' + m*M + f*F + omega*Omega).
struct PhaseTerm {
    double coefficient;
    int eccentricityPower;
    int mPrime;
    int m;
    int f;
    int omega;
};

// New moon (Meeus ch. 47).
constexpr std::array<PhaseTerm, 25> kNewMoonTerms{{
    {-0.40720, 0, 1, 0, 0, 0},
    {+0.17241, 1, 0, 1, 0, 0},
    {+0.01608, 0, 2, 0, 0, 0},
    {+0.01039, 0, 0, 0, 2, 0},
    {+0.00739, 1, 1, -1, 0, 0},
    {-0.00514, 1, 1, 1, 0, 0},
    {+0.00208, 2, 0, 2, 0, 0},
    {-0.00111, 0, 1, 0, -2, 0},
    {-0.00057, 0, 1, 0, 2, 0},
    {+0.00056, 1, 2, 1, 0, 0},
    {-0.00042, 0, 3, 0, 0, 0},
    {+0.00042, 1, 0, 1, 2, 0},
    {+0.00038, 1, 0, 1, -2, 0},
    {-0.00024, 1, 2, -1, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 1, 2, 0, 0},
    {+0.00004, 0, 2, 0, -2, 0},
    {+0.00004, 0, 0, 3, 0, 0},
    {+0.00003, 0, 1, 1, -2, 0},
    {+0.00003, 0, 2, 0, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0},
    {+0.00003, 0, 1, -1, 2, 0},
    {-0.00002, 0, 1, -1, -2, 0},
    {-0.00002, 0, 3, 1, 0, 0},
    {+0.00002, 0, 4, 0, 0, 0},
}};

// Full moon (Meeus ch. 47).
constexpr std::array<PhaseTerm, 25> kFullMoonTerms{{
    {-0.40614, 0, 1, 0, 0, 0},
    {+0.17302, 1, 0, 1, 0, 0},
    {+0.01614, 0, 2, 0, 0, 0},
    {+0.01043, 0, 0, 0, 2, 0},
    {+0.00734, 1, 1, -1, 0, 0},
    {-0.00515, 1, 1, 1, 0, 0},
    {+0.00209, 2, 0, 2, 0, 0},
    {-0.00111, 0, 1, 0, -2, 0},
    {-0.00057, 0, 1, 0, 2, 0},
    {+0.00056, 1, 2, 1, 0, 0},
    {-0.00042, 0, 3, 0, 0, 0},
    {+0.00042, 1, 0, 1, 2, 0},
    {+0.00038, 1, 0, 1, -2, 0},
    {-0.00024, 1, 2, -1, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 1, 2, 0, 0},
    {+0.00004, 0, 2, 0, -2, 0},
    {+0.00004, 0, 0, 3, 0, 0},
    {+0.00003, 0, 1, 1, -2, 0},
    {+0.00003, 0, 2, 0, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0},
    {+0.00003, 0, 1, -1, 2, 0},
    {-0.00002, 0, 1, -1, -2, 0},
    {-0.00002, 0, 3, 1, 0, 0},
    {+0.00002, 0, 4, 0, 0, 0},
}};

// First and last quarter (Meeus ch. 47).
constexpr std::array<PhaseTerm, 25> kQuarterTerms{{
    {-0.62801, 0, 1, 0, 0, 0},
    {+0.17172, 1, 0, 1, 0, 0},
    {-0.01183, 1, 1, 1, 0, 0},
    {+0.00862, 0, 2, 0, 0, 0},
    {+0.00804, 0, 0, 0, 2, 0},
    {+0.00454, 1, 1, -1, 0, 0},
    {+0.00204, 2, 0, 2, 0, 0},
    {-0.00180, 0, 1, 0, -2, 0},
    {-0.00070, 0, 1, 0, 2, 0},
    {-0.00040, 0, 3, 0, 0, 0},
    {-0.00034, 1, 2, -1, 0, 0},
    {+0.00032, 1, 0, 1, 2, 0},
    {+0.00032, 1, 0, 1, -2, 0},
    {-0.00028, 2, 1, 2, 0, 0},
    {+0.00027, 1, 2, 1, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},
    {-0.00005, 0, 1, -1, -2, 0},
    {+0.00004, 0, 2, 0, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0},
    {+0.00004, 0, 1, -2, 0, 0},
    {+0.00003, 0, 1, 1, -2, 0},
    {+0.00003, 0, 0, 3, 0, 0},
    {+0.00002, 0, 2, 0, -2, 0},
    {+0.00002, 0, 1, -1, 2, 0},
    {-0.00002, 0, 3, 1, 0, 0},
}};

// One additional (planetary) term: amplitude (days) * sin(A), A = constant +
// rate * k + squareRate * T^2 (degrees).
struct PlanetaryTerm {
    double amplitude;
    double constant;
    double rate;
    double squareRate;
};

// A1..A14 (Meeus ch. 47).
constexpr std::array<PlanetaryTerm, 14> kPlanetaryTerms{{
    {0.000325, 299.77, 0.107408, -0.009173},
    {0.000165, 251.88, 0.016321, 0.0},
    {0.000164, 251.83, 26.651886, 0.0},
    {0.000126, 349.42, 36.412478, 0.0},
    {0.000110, 84.66, 18.206239, 0.0},
    {0.000062, 141.74, 53.303771, 0.0},
    {0.000060, 207.14, 2.453732, 0.0},
    {0.000056, 154.84, 7.306860, 0.0},
    {0.000047, 34.52, 27.261239, 0.0},
    {0.000042, 207.19, 0.121824, 0.0},
    {0.000040, 291.34, 1.844379, 0.0},
    {0.000037, 161.72, 24.198154, 0.0},
    {0.000035, 239.56, 25.513099, 0.0},
    {0.000023, 331.55, 3.592518, 0.0},
}};

// Every row of the tables given, first and last terms as printed.
static_assert(kNewMoonTerms.front().coefficient == -0.40720 && kNewMoonTerms.back().coefficient == +0.00002);
static_assert(kFullMoonTerms.front().coefficient == -0.40614 && kFullMoonTerms.back().coefficient == +0.00002);
static_assert(kQuarterTerms.front().coefficient == -0.62801 && kQuarterTerms.back().coefficient == -0.00002);
static_assert(kPlanetaryTerms.front().amplitude == 0.000325 && kPlanetaryTerms.back().amplitude == 0.000023);

// Mean arguments of one phase, radians, and the eccentricity factor E.
struct PhaseArguments {
    double e;
    double m;
    double mPrime;
    double f;
    double omega;
};

double periodicCorrection(const std::array<PhaseTerm, 25>& terms, const PhaseArguments& a)
{
    double sum = 0.0;
    for (const PhaseTerm& t : terms) {
        const double arg = t.mPrime * a.mPrime + t.m * a.m + t.f * a.f + t.omega * a.omega;
        sum += t.coefficient * std::pow(a.e, t.eccentricityPower) * std::sin(arg);
    }
    return sum;
}

// Days before the month in a common year.
constexpr std::array<double, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

double lunarSeriesYear(double year, double month, double day)
{
    double before = 0.0;
    for (int i = 0; i < 12; ++i) {
        if (month == i + 1)
            before = kDaysBeforeMonth[i];
    }
    return year + (day + before) / kDaysPerCommonYear;
}

PhaseKind phaseKind(double k)
{
    // Quarters into the lunation, 0..4 (4 when k is just below a whole number).
    const double quarters = std::round((k - std::floor(k)) / kPhaseStepK);
    if (quarters == 1.0) return PhaseKind::FirstQuarter;
    if (quarters == 2.0) return PhaseKind::FullMoon;
    if (quarters == 3.0) return PhaseKind::LastQuarter;
    return PhaseKind::NewMoon;
}

double phaseJde(double k)
{
    const double t = k / kLunationsPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;

    // Mean phase (47.1), 1st edition.
    const double jde0 = 2451550.09765 + 29.530588853 * k + 0.0001337 * t2 - 0.00000015 * t3 + 0.00000000073 * t4;

    // Eccentricity of the Earth's orbit (45.6).
    PhaseArguments a{};
    a.e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    // Sun's mean anomaly.
    a.m = Conv(2.5534 + 29.10535669 * k - 0.0000218 * t2 - 0.00000011 * t3);
    // Moon's mean anomaly.
    a.mPrime = Conv(201.5643 + 385.81693528 * k + 0.0107438 * t2 + 0.00001239 * t3
                                  - 0.000000058 * t4);
    // Moon's argument of latitude.
    a.f = Conv(160.7108 + 390.67050274 * k - 0.0016341 * t2 - 0.00000227 * t3
                             + 0.000000011 * t4);
    // Longitude of the ascending node of the lunar orbit.
    a.omega = Conv(124.7746 - 1.56375580 * k + 0.0020691 * t2 + 0.00000215 * t3);

    // Periodic terms of the phase.
    double correction = 0.0;
    const PhaseKind kind = phaseKind(k);
    switch (kind) {
    case PhaseKind::NewMoon:
        correction = periodicCorrection(kNewMoonTerms, a);
        break;
    case PhaseKind::FullMoon:
        correction = periodicCorrection(kFullMoonTerms, a);
        break;
    case PhaseKind::FirstQuarter:
    case PhaseKind::LastQuarter: {
        correction = periodicCorrection(kQuarterTerms, a);
        // Quarter correction W: added for the first quarter, subtracted for the last.
        const double w = 0.00306 - 0.00038 * a.e * std::cos(a.m) + 0.00026 * std::cos(a.mPrime)
                         - 0.00002 * std::cos(a.mPrime - a.m) + 0.00002 * std::cos(a.mPrime + a.m)
                         + 0.00002 * std::cos(2.0 * a.f);
        correction += kind == PhaseKind::FirstQuarter ? w : -w;
        break;
    }
    }

    // Additional corrections for all phases (planetary arguments A1..A14).
    double additional = 0.0;
    for (const PlanetaryTerm& p : kPlanetaryTerms)
        additional += p.amplitude * std::sin(Conv(p.constant + p.rate * k + p.squareRate * t2));

    return jde0 + correction + additional;
}

PhaseEvent phaseEvent(double k)
{
    return PhaseEvent{k, phaseJde(k), phaseKind(k)};
}

double roundPhaseK(double k)
{
    const double a = std::fabs(k);
    const double n = std::floor(a);
    const double f = a - n;
    double q = 1.0;
    if (f == 0.0)
        q = 0.0;
    else if (f <= 0.25)
        q = 0.25;
    else if (f <= 0.5)
        q = 0.5;
    else if (f <= 0.75)
        q = 0.75;
    return k >= 0.0 ? n + q - kPhaseStepK : -(n + q) - kPhaseStepK;
}

double firstPhaseK(double year, double month, double day)
{
    const double start = lunarSeriesYear(year, month, day);
    return roundPhaseK((start - kSeriesLeadYears - kPhaseEpochYear) * kLunationsPerYear);
}

PhaseEventTable fasi(double year, double month, double day)
{
    PhaseEventTable table{};
    double k = firstPhaseK(year, month, day);
    for (PhaseEvent& row : table) {
        row = phaseEvent(k);
        k += kPhaseStepK;
    }
    return table;
}

}  // namespace orvo
