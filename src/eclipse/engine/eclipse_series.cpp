#include "eclipse/engine/eclipse_series.hpp"

#include <cmath>
#include <cstdlib>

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
    // Moon's mean longitude L'.
    const double Lp = ReduceAngle2Pi(EvaluatePolynomial(eph.MoonLonDistCoeffs, 4, T) * kDegToRad);
    double D, M, Mp, F, E;
    ComputeMoonArguments(T, D, M, Mp, F, E);
    // Planetary arguments A1 (Venus), A2 (Jupiter), A3.
    const double A1 = (119.75 + 131.849 * T) * kDegToRad;
    const double A2 = (53.09 + 479264.29 * T) * kDegToRad;
    const double A3 = (313.45 + 481266.484 * T) * kDegToRad;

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

    // Additive terms: Venus, Jupiter and the Earth's flattening.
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

void ComputeNutation(const EclipseEphemerisFiles& ephemeris, double T, double& nutationLongitude,
                     double& nutationObliquity)
{
    // Fundamental arguments Omega, l', l, F, D (radians, not reduced).
    std::array<double, 5> P;
    for (std::size_t i = 0; i < 5; ++i) {
        P[i] = EvaluatePolynomial(std::span<const double>(ephemeris.NutationArgPolys).subspan(4 * i, 4), 3, T) *
               kDegToRad;
    }
    // Tables in the order of a term's multipliers: l, l', F, D, Omega.
    constexpr std::array<std::size_t, 5> argumentOfMultiplier = {2, 1, 3, 4, 0};
    std::array<MultipleAngles, 5> tables;
    for (std::size_t k = 0; k < 5; ++k) {
        FillMultipleAngleSinCos(P[argumentOfMultiplier[k]], kNutationMultiplierLimits[k], tables[k]);
    }
    // Main term.
    double dpsi = (kNutationMainLongitude + kNutationMainLongitudeRate * T) * std::sin(P[0]);
    double deps = (kNutationMainObliquity + kNutationMainObliquityRate * T) * std::cos(P[0]);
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
