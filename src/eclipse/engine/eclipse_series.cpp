#include "eclipse/engine/eclipse_series.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "eclipse/engine/eclipse_helpers.hpp"

namespace orvo {

namespace {

// Mean arguments of the Moon, degrees, T^0..T^4 (Meeus, 1st ed., 45.2-45.5).
constexpr std::array<double, 5> kMoonElongation = {297.8502042, 445267.1115168, -0.00163, 1.0 / 545868.0,
                                                   -1.0 / 113065000.0};
constexpr std::array<double, 5> kSunMeanAnomaly = {357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000.0, 0.0};
constexpr std::array<double, 5> kMoonMeanAnomaly = {134.9634114, 477198.8676313, 0.008997, 1.0 / 69699.0,
                                                    -1.0 / 14712000.0};
constexpr std::array<double, 5> kMoonArgumentOfLatitude = {93.2720993, 483202.0175273, -0.0034029,
                                                           -1.0 / 3526000.0, 1.0 / 863310000.0};
// Eccentricity factor of the Earth's orbit in the Moon's terms (45.6).
constexpr std::array<double, 3> kEccentricityFactor = {1.0, -0.002516, -0.0000074};

// Moon's mean distance, km, and the units of the terms' coefficients.
constexpr double kMoonMeanDistanceKm = 385000.56;
constexpr double kMoonAngleUnitDegrees = 0.000001;
constexpr double kMoonDistanceUnitKm = 0.001;

// Main term of the nutation in Omega, arc-seconds and per Julian century.
constexpr double kNutationMainLongitude = -17.1996;
constexpr double kNutationMainLongitudeRate = -0.01742;
constexpr double kNutationMainObliquity = 9.2025;
constexpr double kNutationMainObliquityRate = 0.00089;
// Units of the nutation terms' coefficients and rates, arc-seconds.
constexpr double kNutationCoeffUnitArcsec = 0.0001;
constexpr double kNutationRateUnitArcsec = 0.00001;

// Mean obliquity, arc-seconds, U^0..U^10, U = T / 100 (Laskar; Meeus 21.3).
constexpr std::array<double, 11> kMeanObliquityArcsec = {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67,
                                                         -39.05, 7.12, 27.87, 5.79, 2.45};

// Greenwich mean sidereal time at 0h UT, degrees, T^0..T^3 (Meeus 11.4).
constexpr std::array<double, 4> kSiderealTimeDegrees = {100.46061837, 36000.770053608, 0.000387933,
                                                        -1.0 / 38710000.0};

// Constant of aberration, arc-seconds, and the longitude of the perihelion of
// the Earth's orbit, degrees (Meeus ch. 22).
constexpr double kAberrationArcsec = 20.49552;
constexpr std::array<double, 3> kPerihelionLongitude = {102.93735, 0.71953, 0.00046};

// Saemundsson's refraction, arc-minutes (Meeus ch. 15), at 1013 mbar and 10 degrees C.
constexpr double kRefractionScaleArcmin = 1.02;
constexpr double kRefractionOffsetDegrees = 10.3;
constexpr double kRefractionPoleDegrees = 5.11;
constexpr double kRefractionZenithArcmin = 0.0019279;
constexpr double kStandardPressureMbar = 1013.0;
constexpr double kStandardTemperatureKelvin = 283.0;
constexpr double kCelsiusToKelvin = 273.0;

// The sine and cosine of a term's argument from the multiple-angle tables of
// its fundamental arguments; multipliers of 0 are skipped.
struct TermAngle {
    double S = 0.0;
    double C = 1.0;

    void add(const MultipleAngles& table, int m)
    {
        if (m == 0) return;
        const auto k = static_cast<std::size_t>(std::abs(m));
        const double s = m < 0 ? -table.Sin[k] : table.Sin[k];
        const double c = table.Cos[k];
        const double sNew = c * S + s * C;
        C = c * C - s * S;
        S = sNew;
    }
};

// The derivative of c[0] + c[1] x + ... + c[n] x^n at x.
double PolynomialRate(std::span<const double> c, int n, double x)
{
    double r = 0.0;
    for (int j = n; j >= 1; --j) r = r * x + j * c[static_cast<std::size_t>(j)];
    return r;
}

// The short loops over the instants of SeriesNearInstant::atSteps unrolled,
// so that their sums stay in registers.
#define ORVO_UNROLLED _Pragma("GCC unroll 10")

// The Taylor coefficients (-1)^k / (2k + 1)! of sin x / x and (-1)^k / (2k)!
// of cos x in x^2.
template <std::size_t Terms>
constexpr std::array<double, Terms> TaylorCoefficients(bool sine)
{
    std::array<double, Terms> c{};
    double term = 1.0;
    for (std::size_t k = 0; k < Terms; ++k) {
        c[k] = term;
        const double n = 2.0 * static_cast<double>(k) + (sine ? 2.0 : 1.0);
        term = -term / (n * (n + 1.0));
    }
    return c;
}

// c[From] + c[From + 1] x + ... + c[N - 1] x^(N - 1 - From) by Horner's rule,
// written out.
template <std::size_t From, std::size_t N, std::size_t... I>
inline double HornerFrom(const std::array<double, N>& c, double x, std::index_sequence<I...>)
{
    double r = c[N - 1];
    ((r = r * x + c[N - 2 - I]), ...);
    return r;
}
template <std::size_t From, std::size_t N>
inline double HornerFrom(const std::array<double, N>& c, double x)
{
    return HornerFrom<From>(c, x, std::make_index_sequence<N - 1 - From>());
}

// sin x and cos x by their Taylor series to x^(2 SinTerms - 1) and
// x^(2 CosTerms - 2), in x^2.
template <std::size_t SinTerms, std::size_t CosTerms>
inline void TaylorSinCos(double x, double& sinX, double& cosX)
{
    static constexpr std::array<double, SinTerms> kSin = TaylorCoefficients<SinTerms>(true);
    static constexpr std::array<double, CosTerms> kCos = TaylorCoefficients<CosTerms>(false);
    const double x2 = x * x;
    sinX = x + x * x2 * HornerFrom<1>(kSin, x2);
    cosX = HornerFrom<0>(kCos, x2);
}

// sin x and cos x from the library.
inline void LibrarySinCos(double x, double& sinX, double& cosX)
{
    sinX = std::sin(x);
    cosX = std::cos(x);
}

// Beyond this angle (radians) the small-angle series give way to the library.
constexpr double kSmallAngle = 0.25;

// sin x and cos x: within kSmallAngle by their Taylor series to x^11 and
// x^12, whose remainders (below 3e-18) lie under the last bit; beyond it
// from the library.
inline void SmallAngleSinCos(double x, double& sinX, double& cosX)
{
    const double size = std::fabs(x);
    if (!(size <= kSmallAngle)) return LibrarySinCos(x, sinX, cosX);
    // Within half of it two terms fewer leave less than 3e-18.
    if (size <= 0.5 * kSmallAngle) return TaylorSinCos<5, 6>(x, sinX, cosX);
    TaylorSinCos<6, 7>(x, sinX, cosX);
}

// pi / 2 in two parts, the first of 33 bits so that its product by a whole
// number of quadrants below 2^20 is exact (as in fdlibm's reduction).
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// Up to this size an argument is reduced here; beyond it by the library.
constexpr double kLargestReducedArgument = 1.0e6;
// Adding and taking away 1.5 x 2^52 rounds a double below 2^51 to a whole number.
constexpr double kRoundingShift = 6755399441055744.0;

// sin x and cos x of an argument of a term of the series: x less the nearest
// multiple of pi / 2, then the Taylor series to x^17 and x^18 on [-pi/4,
// pi/4] (remainders below 1e-19), the quadrant swapping and signing them:
// within a unit of the last bit of the library's values, and cheaper.
inline void ArgumentSinCos(double x, double& sinX, double& cosX)
{
    if (!(std::fabs(x) <= kLargestReducedArgument)) return LibrarySinCos(x, sinX, cosX);
    const double quadrants = (x * kTwoOverPi + kRoundingShift) - kRoundingShift;
    const double r = (x - quadrants * kHalfPiHigh) - quadrants * kHalfPiLow;
    double s, c;
    TaylorSinCos<9, 10>(r, s, c);
    switch (static_cast<long>(quadrants) & 3) {
    case 0: sinX = s; cosX = c; break;
    case 1: sinX = c; cosX = -s; break;
    case 2: sinX = -s; cosX = -c; break;
    default: sinX = -c; cosX = s; break;
    }
}

// The polynomial of the nutation's fundamental argument i (Omega, l', l, F,
// D), degrees in T^0..T^3.
std::span<const double> NutationArgumentPolynomial(const EclipseEphemerisFiles& ephemeris, std::size_t i)
{
    return std::span<const double>(ephemeris.NutationArgPolys).subspan(4 * i, 4);
}

// The nutation's argument of each multiplier of a term (l, l', F, D, Omega)
// among the fundamental arguments.
constexpr std::array<std::size_t, 5> kNutationArgumentOfMultiplier = {2, 1, 3, 4, 0};

// The main term of the nutation, in Omega, arc-seconds.
void NutationMainTerm(double T, double omega, double& dpsi, double& deps)
{
    dpsi = (kNutationMainLongitude + kNutationMainLongitudeRate * T) * std::sin(omega);
    deps = (kNutationMainObliquity + kNutationMainObliquityRate * T) * std::cos(omega);
}

// The Moon's mean longitude L', radians 0..2 pi.
double MoonMeanLongitude(const EclipseEphemerisFiles& eph, double T)
{
    return ReduceAngle2Pi(EvaluatePolynomial(eph.MoonLonDistCoeffs, 4, T) * kDegToRad);
}

// The Moon's place from the sums of its periodic terms at T (units of their
// coefficients) and L', F, M' there: the additive terms of Venus, Jupiter and
// the Earth's flattening added.
EclipticPlace MoonPlaceFromSums(double T, double Lp, double F, double Mp, double sumL, double sumR, double sumB)
{
    // Planetary arguments A1 (Venus), A2 (Jupiter), A3.
    const double A1 = (119.75 + 131.849 * T) * kDegToRad;
    const double A2 = (53.09 + 479264.29 * T) * kDegToRad;
    const double A3 = (313.45 + 481266.484 * T) * kDegToRad;
    sumL += 3958.0 * std::sin(A1) + 1962.0 * std::sin(Lp - F) + 318.0 * std::sin(A2);
    sumB += -2235.0 * std::sin(Lp) + 382.0 * std::sin(A3) + 175.0 * std::sin(A1 - F) + 175.0 * std::sin(A1 + F) +
            127.0 * std::sin(Lp - Mp) - 115.0 * std::sin(Lp + Mp);

    double longitude = Lp + sumL * kMoonAngleUnitDegrees * kDegToRad;
    if (longitude < 0.0) longitude += kTwoPi;
    EclipticPlace moon;
    moon.Longitude = longitude;
    moon.Latitude = sumB * kMoonAngleUnitDegrees * kDegToRad;
    moon.Distance = kMoonMeanDistanceKm + sumR * kMoonDistanceUnitKm;
    return moon;
}

}  // namespace

double EvaluatePolynomial(std::span<const double> c, int n, double x)
{
    double r = c[static_cast<std::size_t>(n)];
    for (int i = n - 1; i >= 0; --i) r = r * x + c[static_cast<std::size_t>(i)];
    return r;
}

void FillMultipleAngleSinCos(double x, int count, MultipleAngles& table)
{
    if (count > kMaxMultiple) count = kMaxMultiple;
    const double sinX = std::sin(x);
    const double cosX = std::cos(x);
    table.Sin[1] = sinX;
    table.Cos[1] = cosX;
    for (std::size_t k = 2; k <= static_cast<std::size_t>(count); ++k) {
        table.Sin[k] = cosX * table.Sin[k - 1] + sinX * table.Cos[k - 1];
        table.Cos[k] = cosX * table.Cos[k - 1] - sinX * table.Sin[k - 1];
    }
}

void ComputeMoonArguments(double T, double& D, double& M, double& Mp, double& F, double& E)
{
    D = ReduceAngle2Pi(EvaluatePolynomial(kMoonElongation, 4, T) * kDegToRad);
    M = ReduceAngle2Pi(EvaluatePolynomial(kSunMeanAnomaly, 4, T) * kDegToRad);
    Mp = ReduceAngle2Pi(EvaluatePolynomial(kMoonMeanAnomaly, 4, T) * kDegToRad);
    F = ReduceAngle2Pi(EvaluatePolynomial(kMoonArgumentOfLatitude, 4, T) * kDegToRad);
    E = EvaluatePolynomial(kEccentricityFactor, 2, T);
}

EclipticPlace ComputeMoonPosition(const EclipseEphemerisFiles& eph, double T)
{
    const double Lp = MoonMeanLongitude(eph, T);
    double D, M, Mp, F, E;
    ComputeMoonArguments(T, D, M, Mp, F, E);

    std::array<MultipleAngles, 4> tables;  // D, M, M', F
    FillMultipleAngleSinCos(D, kMoonMultiplierLimits[0], tables[0]);
    FillMultipleAngleSinCos(M, kMoonMultiplierLimits[1], tables[1]);
    FillMultipleAngleSinCos(Mp, kMoonMultiplierLimits[2], tables[2]);
    FillMultipleAngleSinCos(F, kMoonMultiplierLimits[3], tables[3]);
    const std::array<double, 3> eccentricity = {1.0, E, E * E};

    // Periodic terms; those in M carry E^|m|.
    const auto term = [&](const std::array<std::int16_t, 4>& args) {
        TermAngle a;
        for (std::size_t k = 0; k < 4; ++k) a.add(tables[k], args[k]);
        const double factor = eccentricity[static_cast<std::size_t>(std::abs(args[1]))];
        a.S *= factor;
        a.C *= factor;
        return a;
    };
    double sumL = 0.0;
    double sumR = 0.0;
    for (std::size_t n = 0; n < kMoonTerms; ++n) {
        const TermAngle a = term(eph.MoonLonDistArgs[n]);
        sumL += a.S * eph.MoonLonDistCoeffs[5 + 2 * n];
        sumR += a.C * eph.MoonLonDistCoeffs[6 + 2 * n];
    }
    double sumB = 0.0;
    for (std::size_t n = 0; n < kMoonTerms; ++n) sumB += term(eph.MoonLatArgs[n]).S * eph.MoonLatCoeffs[n];
    return MoonPlaceFromSums(T, Lp, F, Mp, sumL, sumR, sumB);
}

void ComputeNutation(const EclipseEphemerisFiles& ephemeris, double T, double& nutationLongitude,
                     double& nutationObliquity)
{
    // Fundamental arguments Omega, l', l, F, D (radians, not reduced).
    std::array<double, 5> P;
    for (std::size_t i = 0; i < 5; ++i) {
        P[i] = EvaluatePolynomial(NutationArgumentPolynomial(ephemeris, i), 3, T) * kDegToRad;
    }
    // Tables in the order of a term's multipliers: l, l', F, D, Omega.
    std::array<MultipleAngles, 5> tables;
    for (std::size_t k = 0; k < 5; ++k) {
        FillMultipleAngleSinCos(P[kNutationArgumentOfMultiplier[k]], kNutationMultiplierLimits[k], tables[k]);
    }
    double dpsi, deps;
    NutationMainTerm(T, P[0], dpsi, deps);
    for (std::size_t n = 0; n < kNutationTerms; ++n) {
        TermAngle a;
        for (std::size_t k = 0; k < 5; ++k) a.add(tables[k], ephemeris.NutationArgs[n][k]);
        const auto& c = ephemeris.NutationCoeffs[n];
        dpsi += (kNutationCoeffUnitArcsec * c[0] + kNutationRateUnitArcsec * c[1] * T) * a.S;
        deps += (kNutationCoeffUnitArcsec * c[2] + kNutationRateUnitArcsec * c[3] * T) * a.C;
    }
    nutationLongitude = dpsi * kArcsecToRad;
    nutationObliquity = deps * kArcsecToRad;
}

double ComputeMeanObliquity(double T)
{
    return EvaluatePolynomial(kMeanObliquityArcsec, 10, T / 100.0) * kArcsecToRad;
}

double ComputeGreenwichSiderealTime(double T)
{
    return ReduceAngle2Pi(EvaluatePolynomial(kSiderealTimeDegrees, 3, T) * kDegToRad);
}

void ComputeSunTrueLongitudeLowPrecision(double T, double& trueLongitude, double& eccentricity)
{
    const double e = 0.016708617 - 0.00004204 * T - 0.0000001236 * T * T;
    const float M = static_cast<float>(357.5291 + 35999.05028 * T - 0.0001561 * T * T);
    const float e2 = static_cast<float>(e * e);
    const float L0 = static_cast<float>(280.46646 + 36000.76983 * T + 0.0003032 * T * T);
    // Equation of the centre, radians.
    const double m = static_cast<double>(M) * kDegToRad;
    const float C = static_cast<float>((2.0 * e - e * e * e / 4.0) * std::sin(m) +
                                       1.25 * static_cast<double>(e2) * std::sin(2.0 * m) +
                                       (13.0 / 12.0) * e * e * e * std::sin(3.0 * m));
    trueLongitude = static_cast<double>(L0) * kDegToRad + static_cast<double>(C);
    eccentricity = e;
}

ObliquityAndNutation ComputeObliquityAndNutation(const EclipseEphemerisFiles& ephemeris, double T)
{
    double nutationLongitude, nutationObliquity;
    ComputeNutation(ephemeris, T, nutationLongitude, nutationObliquity);
    return ComputeObliquityAndNutation(T, nutationLongitude, nutationObliquity);
}

ObliquityAndNutation ComputeObliquityAndNutation(double T, double nutationLongitude, double nutationObliquity)
{
    ObliquityAndNutation o;
    o.MeanObliquity = ComputeMeanObliquity(T);
    o.NutationLongitude = nutationLongitude;
    o.NutationObliquity = nutationObliquity;
    const double eps = o.MeanObliquity + o.NutationObliquity;
    o.SinTrueObliquity = std::sin(eps);
    o.CosTrueObliquity = std::cos(eps);
    return o;
}

EarthHeliocentric ComputeEarthHeliocentric(const EclipseEphemerisFiles& eph, double T)
{
    const double tau = T / 10.0;
    // Heliocentric L, B, R of the Earth: per power of tau the sum of A cos(B + C tau).
    std::array<double, kEarthCoordinates> coordinate{};
    std::size_t next = 0;
    for (std::size_t c = 0; c < kEarthCoordinates; ++c) {
        double value = 0.0;
        double power = 1.0;
        for (std::size_t k = 0; k < kEarthPowers; ++k) {
            double sum = 0.0;
            for (int n = 0; n < eph.EarthTermCounts[c][k] && next + 2 < eph.EarthTerms.size(); ++n, next += 3) {
                sum += eph.EarthTerms[next] * std::cos(eph.EarthTerms[next + 1] + eph.EarthTerms[next + 2] * tau);
            }
            value += sum * power;
            power *= tau;
        }
        coordinate[c] = value;
    }
    EarthHeliocentric earth;
    earth.Longitude = coordinate[0];
    earth.Latitude = coordinate[1];
    earth.Distance = coordinate[2];
    return earth;
}

SeriesSums ComputeSeriesSums(const EclipseEphemerisFiles& ephemeris, double T)
{
    SeriesSums sums;
    ComputeNutation(ephemeris, T, sums.NutationLongitude, sums.NutationObliquity);
    sums.Earth = ComputeEarthHeliocentric(ephemeris, T);
    sums.Moon = ComputeMoonPosition(ephemeris, T);
    return sums;
}

namespace {

// The rate of a term's argument from those of its fundamental arguments.
template <std::size_t N>
double CombinedRate(const std::array<std::int16_t, N>& multipliers, const std::array<double, N>& rates)
{
    double r = 0.0;
    for (std::size_t k = 0; k < N; ++k) r += multipliers[k] * rates[k];
    return r;
}

// The instants of SeriesNearInstant::atSteps, and a value at each.
constexpr std::size_t kMaxInstants = 2 * SeriesNearInstant::kMaxSteps + 1;
using PerInstant = std::array<double, kMaxInstants>;

// A term's sine and cosine at T0 + k step, k = -count..count (index k +
// count), from those at T0 and the small angle x its argument advances in a
// step: the sine and cosine of x by the small-angle series, of its multiples
// by angle addition.
template <std::size_t count, class Term>
inline void TurnTerm(const Term& t, double x, PerInstant& sinAt, PerInstant& cosAt)
{
    sinAt[count] = t.Sin;
    cosAt[count] = t.Cos;
    if constexpr (count == 0) return;
    double s1, c1;
    SmallAngleSinCos(x, s1, c1);
    double sk = s1, ck = c1;
    ORVO_UNROLLED
    for (std::size_t k = 1; k <= count; ++k) {
        if (k > 1) {
            const double s = sk * c1 + ck * s1;
            ck = ck * c1 - sk * s1;
            sk = s;
        }
        const double sc = t.Sin * ck, cc = t.Cos * ck, ss = t.Sin * sk, cs = t.Cos * sk;
        sinAt[count + k] = sc + cs;
        cosAt[count + k] = cc - ss;
        sinAt[count - k] = sc - cs;
        cosAt[count - k] = cc + ss;
    }
}

}  // namespace

SeriesNearInstant::SeriesNearInstant(const EclipseEphemerisFiles& eph, double T0) : m_ephemeris(&eph), m_T0(T0)
{
    // The Earth's terms A cos(B + C tau), C per Julian millennium.
    const double tau = T0 / 10.0;
    const auto used = static_cast<std::size_t>(std::max(eph.earthTermCount(), 0));
    for (std::size_t n = 0; n < used && n < m_earth.size(); ++n) {
        const double rate = eph.EarthTerms[3 * n + 2];
        double sinA, cosA;
        ArgumentSinCos(eph.EarthTerms[3 * n + 1] + rate * tau, sinA, cosA);
        m_earth[n] = {sinA, cosA, rate};
    }

    // The nutation's terms, from the multiple angles of Omega, l', l, F, D;
    // tables and rates in the order of a term's multipliers.
    std::array<MultipleAngles, 5> tables;
    std::array<double, 5> rates{};
    for (std::size_t k = 0; k < 5; ++k) {
        const std::span<const double> polynomial = NutationArgumentPolynomial(eph, kNutationArgumentOfMultiplier[k]);
        FillMultipleAngleSinCos(EvaluatePolynomial(polynomial, 3, T0) * kDegToRad, kNutationMultiplierLimits[k],
                                tables[k]);
        rates[k] = PolynomialRate(polynomial, 3, T0) * kDegToRad;
    }
    for (std::size_t n = 0; n < kNutationTerms; ++n) {
        TermAngle a;
        for (std::size_t k = 0; k < 5; ++k) a.add(tables[k], eph.NutationArgs[n][k]);
        m_nutation[n] = {a.S, a.C, CombinedRate(eph.NutationArgs[n], rates)};
    }

    // The Moon's terms, from the multiple angles of D, M, M', F.
    double D, M, Mp, F, E;
    ComputeMoonArguments(T0, D, M, Mp, F, E);
    const std::array<double, 4> arguments = {D, M, Mp, F};
    const std::array<std::span<const double>, 4> polynomials = {kMoonElongation, kSunMeanAnomaly, kMoonMeanAnomaly,
                                                                 kMoonArgumentOfLatitude};
    std::array<MultipleAngles, 4> moonTables;
    std::array<double, 4> moonRates{};
    for (std::size_t k = 0; k < 4; ++k) {
        FillMultipleAngleSinCos(arguments[k], kMoonMultiplierLimits[k], moonTables[k]);
        moonRates[k] = PolynomialRate(polynomials[k], 4, T0) * kDegToRad;
    }
    const auto moonTerm = [&](const std::array<std::int16_t, 4>& args) {
        TermAngle a;
        for (std::size_t k = 0; k < 4; ++k) a.add(moonTables[k], args[k]);
        return Term{a.S, a.C, CombinedRate(args, moonRates)};
    };
    for (std::size_t n = 0; n < kMoonTerms; ++n) {
        m_moonLongitude[n] = moonTerm(eph.MoonLonDistArgs[n]);
        m_moonLatitude[n] = moonTerm(eph.MoonLatArgs[n]);
    }
}

SeriesSums SeriesNearInstant::at(double T) const { return around(T - m_T0)[1]; }

std::array<SeriesSums, 2> SeriesNearInstant::around(double offset) const
{
    std::array<SeriesSums, 3> sums;
    sumsInSteps<1, false>(offset, sums);
    return {sums[0], sums[2]};
}

void SeriesNearInstant::atSteps(double step, int count, std::span<SeriesSums> out) const
{
    if (out.empty()) return;
    // The loops over the instants unrolled for each count.
    switch (std::clamp(count, 0, std::min(kMaxSteps, static_cast<int>((out.size() - 1) / 2)))) {
    case 0: sumsInSteps<0, true>(step, out); break;
    case 1: sumsInSteps<1, true>(step, out); break;
    case 2: sumsInSteps<2, true>(step, out); break;
    case 3: sumsInSteps<3, true>(step, out); break;
    default: sumsInSteps<4, true>(step, out); break;
    }
}

template <std::size_t steps, bool withCentre>
void SeriesNearInstant::sumsInSteps(double step, std::span<SeriesSums> out) const
{
    // The instants whose sums are wanted in full.
    const auto wanted = [](std::size_t i) { return withCentre || i != steps; };
    static_assert(steps <= static_cast<std::size_t>(kMaxSteps));
    const EclipseEphemerisFiles& eph = *m_ephemeris;
    constexpr std::size_t instants = 2 * steps + 1;
    PerInstant T{};
    for (std::size_t i = 0; i < instants; ++i) {
        T[i] = m_T0 + (static_cast<double>(i) - static_cast<double>(steps)) * step;
    }
    PerInstant sinAt{}, cosAt{};

    // The Earth: per power of tau the sum of A cos(B + C tau).
    const double tauStep = step / 10.0;
    std::array<PerInstant, kEarthCoordinates> coordinate{};
    std::size_t next = 0;
    std::size_t term = 0;
    for (std::size_t c = 0; c < kEarthCoordinates; ++c) {
        PerInstant power;
        power.fill(1.0);
        for (std::size_t k = 0; k < kEarthPowers; ++k) {
            PerInstant sum{};
            for (int n = 0; n < eph.EarthTermCounts[c][k] && next + 2 < eph.EarthTerms.size();
                 ++n, next += 3, ++term) {
                const Term& t = m_earth[term];
                TurnTerm<steps>(t, t.Rate * tauStep, sinAt, cosAt);
                ORVO_UNROLLED
            for (std::size_t i = 0; i < instants; ++i) sum[i] += eph.EarthTerms[next] * cosAt[i];
            }
            ORVO_UNROLLED
            for (std::size_t i = 0; i < instants; ++i) {
                coordinate[c][i] += sum[i] * power[i];
                power[i] *= T[i] / 10.0;
            }
        }
    }

    // The nutation, the coefficients of its terms changing with T.
    PerInstant dpsi{}, deps{};
    for (std::size_t i = 0; i < instants; ++i) {
        if (!wanted(i)) continue;
        NutationMainTerm(T[i], EvaluatePolynomial(NutationArgumentPolynomial(eph, 0), 3, T[i]) * kDegToRad, dpsi[i],
                         deps[i]);
    }
    for (std::size_t n = 0; n < kNutationTerms; ++n) {
        const Term& t = m_nutation[n];
        TurnTerm<steps>(t, t.Rate * step, sinAt, cosAt);
        const auto& c = eph.NutationCoeffs[n];
        ORVO_UNROLLED
        for (std::size_t i = 0; i < instants; ++i) {
            dpsi[i] += (kNutationCoeffUnitArcsec * c[0] + kNutationRateUnitArcsec * c[1] * T[i]) * sinAt[i];
            deps[i] += (kNutationCoeffUnitArcsec * c[2] + kNutationRateUnitArcsec * c[3] * T[i]) * cosAt[i];
        }
    }

    // The Moon; the terms in M carry E^|m| of the instant.
    PerInstant Lp{}, F{}, Mp{};
    std::array<std::array<double, 3>, kMaxInstants> eccentricity{};
    for (std::size_t i = 0; i < instants; ++i) {
        if (!wanted(i)) continue;
        Lp[i] = MoonMeanLongitude(eph, T[i]);
        double D, M, E;
        ComputeMoonArguments(T[i], D, M, Mp[i], F[i], E);
        eccentricity[i] = {1.0, E, E * E};
    }
    PerInstant sumL{}, sumR{}, sumB{};
    for (std::size_t n = 0; n < kMoonTerms; ++n) {
        const Term& t = m_moonLongitude[n];
        TurnTerm<steps>(t, t.Rate * step, sinAt, cosAt);
        const auto m = static_cast<std::size_t>(std::abs(eph.MoonLonDistArgs[n][1]));
        ORVO_UNROLLED
        for (std::size_t i = 0; i < instants; ++i) {
            sumL[i] += sinAt[i] * eccentricity[i][m] * eph.MoonLonDistCoeffs[5 + 2 * n];
            sumR[i] += cosAt[i] * eccentricity[i][m] * eph.MoonLonDistCoeffs[6 + 2 * n];
        }
    }
    for (std::size_t n = 0; n < kMoonTerms; ++n) {
        const Term& t = m_moonLatitude[n];
        TurnTerm<steps>(t, t.Rate * step, sinAt, cosAt);
        const auto m = static_cast<std::size_t>(std::abs(eph.MoonLatArgs[n][1]));
        ORVO_UNROLLED
        for (std::size_t i = 0; i < instants; ++i) sumB[i] += sinAt[i] * eccentricity[i][m] * eph.MoonLatCoeffs[n];
    }

    for (std::size_t i = 0; i < instants; ++i) {
        if (!wanted(i)) continue;
        SeriesSums& sums = out[i];
        sums.Earth.Longitude = coordinate[0][i];
        sums.Earth.Latitude = coordinate[1][i];
        sums.Earth.Distance = coordinate[2][i];
        sums.NutationLongitude = dpsi[i] * kArcsecToRad;
        sums.NutationObliquity = deps[i] * kArcsecToRad;
        sums.Moon = MoonPlaceFromSums(T[i], Lp[i], F[i], Mp[i], sumL[i], sumR[i], sumB[i]);
    }
}

SunPlace ComputeSunApparentPosition(const EclipseEphemerisFiles& eph, double T, const ObliquityAndNutation& o)
{
    return ComputeSunApparentPosition(ComputeEarthHeliocentric(eph, T), T, o);
}

SunPlace ComputeSunApparentPosition(const EarthHeliocentric& earth, double T, const ObliquityAndNutation& o)
{
    // Geocentric geometric place.
    SunPlace sun;
    sun.Geometric.Longitude = ReduceAngle2Pi(ReduceAngle2Pi(earth.Longitude) + kPi);
    sun.Geometric.Latitude = -earth.Latitude;
    sun.Geometric.Distance = earth.Distance;

    // Apparent place: nutation, then annual aberration with the eccentricity terms.
    double alpha0, delta0;
    EclipticToEquatorial(sun.Geometric.Longitude + o.NutationLongitude, sun.Geometric.Latitude,
                         o.MeanObliquity + o.NutationObliquity, alpha0, delta0);
    const double kappa = kAberrationArcsec * kArcsecToRad;
    double trueLongitude, e;
    ComputeSunTrueLongitudeLowPrecision(T, trueLongitude, e);
    const double perihelion = EvaluatePolynomial(kPerihelionLongitude, 2, T) * kDegToRad;
    const double X = std::cos(trueLongitude) - e * std::cos(perihelion);
    const double Y = std::sin(trueLongitude) - e * std::sin(perihelion);
    const double sinEps = o.SinTrueObliquity;
    const double cosEps = o.CosTrueObliquity;
    const double sinA = std::sin(alpha0), cosA = std::cos(alpha0);
    const double sinD = std::sin(delta0), cosD = std::cos(delta0);
    sun.Ra = alpha0 - kappa * (cosA * X * cosEps + sinA * Y) / cosD;
    sun.Dec = delta0 - kappa * ((cosD * sinEps - sinA * sinD * cosEps) * X + sinD * cosA * Y);
    return sun;
}

double Atan2(double y, double x)
{
    if (x == 0.0 && y == 0.0) return 0.0;
    if (std::fabs(y) >= std::fabs(x)) {
        const double a = kPi / 2.0 - std::atan(x / y);
        return y < 0.0 ? a - kPi : a;
    }
    const double a = std::atan(y / x);
    if (x >= 0.0) return a;
    return a >= 0.0 ? a - kPi : a + kPi;
}

void EclipticToEquatorial(double longitude, double latitude, double obliquity, double& rightAscension,
                          double& declination)
{
    const double sinL = std::sin(longitude), cosL = std::cos(longitude);
    const double sinB = std::sin(latitude), cosB = std::cos(latitude);
    const double sinE = std::sin(obliquity), cosE = std::cos(obliquity);
    rightAscension = Atan2(sinL * cosB * cosE - sinB * sinE, cosL * cosB);
    if (rightAscension < 0.0) rightAscension += kTwoPi;
    declination = ArcSin(sinL * cosB * sinE + cosE * sinB);
}

void EquatorialToHorizontal(double rightAscension, double declination, double siderealAngle, double latitude,
                            double& azimuth, double& altitude)
{
    const double H = siderealAngle - rightAscension;
    azimuth = Atan2(std::sin(H), std::cos(H) * std::sin(latitude) - std::tan(declination) * std::cos(latitude));
    if (azimuth < 0.0) azimuth += kTwoPi;
    altitude = ArcSin(std::sin(latitude) * std::sin(declination) +
                      std::cos(latitude) * std::cos(declination) * std::cos(H));
}

double ComputeRefraction(double altitude, int pressure, int temperature)
{
    const double degrees = altitude * kRadToDeg;
    if (!(degrees + kRefractionPoleDegrees > 0.0)) return 0.0;
    const double arcmin =
        kRefractionScaleArcmin / std::tan(altitude + kDegToRad * kRefractionOffsetDegrees / (degrees + kRefractionPoleDegrees)) +
        kRefractionZenithArcmin;
    const double kelvin = kCelsiusToKelvin + temperature;
    if (!(kelvin > 0.0)) return 0.0;
    return arcmin * kDegToRad / 60.0 * (pressure / kStandardPressureMbar) * (kStandardTemperatureKelvin / kelvin);
}

}  // namespace orvo
