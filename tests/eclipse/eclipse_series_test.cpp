#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "eclipse_test_support.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToArcsec = 180.0 / kPi * 3600.0;

double centuries(double jd) { return (jd - orvo::kJ2000) / orvo::kDaysPerJulianCentury; }

// 1987 April 10.0 TD (Meeus, Astronomical Algorithms, ex. 21.a).
constexpr double kJd1987April10 = 2446895.5;

}  // namespace

TEST(EclipseSeries, NutationOf1987April10)
{
    // Meeus ex. 21.a: dpsi = -3.788", deps = +9.443", with Table 21.A; the
    // book prints three decimals, so half a unit of the last is the tolerance.
    constexpr double kNutationToleranceArcsec = 0.0005;
    const auto eph = orvo::test::deliveredEphemeris();
    double dpsi, deps;
    orvo::ComputeNutation(eph, centuries(kJd1987April10), dpsi, deps);
    EXPECT_NEAR(dpsi * kRadToArcsec, -3.788, kNutationToleranceArcsec);
    EXPECT_NEAR(deps * kRadToArcsec, 9.443, kNutationToleranceArcsec);
}

TEST(EclipseSeries, MeanObliquityOf1987April10)
{
    // Meeus ex. 21.a: epsilon0 = 23 26' 27.407"; the polynomial is exact, the
    // book rounds to a thousandth of a second.
    constexpr double kObliquityToleranceArcsec = 0.0005;
    const double eps0 = orvo::ComputeMeanObliquity(centuries(kJd1987April10));
    EXPECT_NEAR(eps0 * kRadToArcsec, (23.0 * 60.0 + 26.0) * 60.0 + 27.407, kObliquityToleranceArcsec);
}

TEST(EclipseSeries, SiderealTimeOf1987April10At0hUt)
{
    // Meeus ex. 11.a: 13h 10m 46.3668s = 197.693195 degrees; the book gives
    // the seconds to 0.0001 s.
    constexpr double kSiderealToleranceSeconds = 0.00005;
    const double theta = orvo::ComputeGreenwichSiderealTime(centuries(kJd1987April10));
    const double seconds = theta / (2 * kPi) * 86400.0;
    EXPECT_NEAR(seconds, (13.0 * 60.0 + 10.0) * 60.0 + 46.3668, kSiderealToleranceSeconds);
    EXPECT_NEAR(theta / kDegToRad, 197.693195, 1e-6);
}

TEST(EclipseSeries, MoonOf1992April12At0hTd)
{
    // Meeus ex. 45.a (1st ed. arguments): lambda = 133.162659 (before
    // nutation), beta = -3.229127 degrees, Delta = 368409.7 km. The book
    // prints six decimals of a degree and one of a kilometre.
    constexpr double kMoonAngleToleranceDeg = 2e-6;
    constexpr double kMoonDistanceToleranceKm = 0.05;
    const auto moon = orvo::ComputeMoonPosition(orvo::test::deliveredEphemeris(), centuries(2448724.5));
    EXPECT_NEAR(moon.Longitude / kDegToRad, 133.162659, kMoonAngleToleranceDeg);
    EXPECT_NEAR(moon.Latitude / kDegToRad, -3.229127, kMoonAngleToleranceDeg);
    EXPECT_NEAR(moon.Distance, 368409.7, kMoonDistanceToleranceKm);

    double D, M, Mp, F, E;
    orvo::ComputeMoonArguments(centuries(2448724.5), D, M, Mp, F, E);
    // Meeus ex. 45.a: D = 113.842309, M = 97.643514, M' = 5.150839, F = 219.889726, E = 1.000194.
    EXPECT_NEAR(D / kDegToRad, 113.842309, 1e-6);
    EXPECT_NEAR(M / kDegToRad, 97.643514, 1e-6);
    EXPECT_NEAR(Mp / kDegToRad, 5.150839, 1e-6);
    EXPECT_NEAR(F / kDegToRad, 219.889726, 1e-6);
    EXPECT_NEAR(E, 1.000194, 1e-6);
}

TEST(EclipseSeries, MoonLongitudeWrapsOnlyFromBelow)
{
    // Tables of one term in F (1 degree at T = 0, F = 93.27 degrees) around a
    // mean longitude near 0: a negative sum is brought above 0, one beyond
    // 2 pi is left above it.
    struct Case {
        const char* source;
        double meanLongitudeDeg;
        double coefficient;
        double low, high;  // degrees
    };
    const Case cases[] = {
        {"negative sum gives a value near 360", 0.5, -1.0e6, 359.0, 360.0},
        {"sum beyond 360 stays above", 359.5, 1.0e6, 360.0, 361.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        orvo::EclipseEphemerisFiles ephemeris;
        ephemeris.MoonLonDistCoeffs[0] = c.meanLongitudeDeg;
        ephemeris.MoonLonDistArgs[0] = {0, 0, 0, 1};
        ephemeris.MoonLonDistCoeffs[5] = c.coefficient;
        const auto moon = orvo::ComputeMoonPosition(ephemeris, 0.0);
        EXPECT_GT(moon.Longitude / kDegToRad, c.low);
        EXPECT_LT(moon.Longitude / kDegToRad, c.high);
    }
}

TEST(EclipseSeries, SunOf1992October13)
{
    // Meeus ex. 24.b (VSOP87 abridged): geometric longitude 199.907372 degrees,
    // latitude +0.644", R = 0.99760775 AU; apparent right ascension
    // 198.378178 and declination -7.783871 degrees. The engine does without
    // the -0.09" FK5 correction of the book, so the apparent place agrees to
    // about 0.1" and the geometric one to the book's last digit.
    constexpr double kGeometricToleranceDeg = 2e-6;
    constexpr double kApparentToleranceArcsec = 0.3;
    const auto ephemeris = orvo::test::deliveredEphemeris();
    const double T = centuries(2448908.5);
    const orvo::ObliquityAndNutation obliquity = orvo::ComputeObliquityAndNutation(ephemeris, T);
    // The obliquity and nutation of the instant, as the formulae give them.
    double nutationLongitude, nutationObliquity;
    orvo::ComputeNutation(ephemeris, T, nutationLongitude, nutationObliquity);
    EXPECT_EQ(obliquity.MeanObliquity, orvo::ComputeMeanObliquity(T));
    EXPECT_EQ(obliquity.NutationLongitude, nutationLongitude);
    EXPECT_EQ(obliquity.NutationObliquity, nutationObliquity);
    EXPECT_EQ(obliquity.SinTrueObliquity, std::sin(obliquity.MeanObliquity + nutationObliquity));
    EXPECT_EQ(obliquity.CosTrueObliquity, std::cos(obliquity.MeanObliquity + nutationObliquity));
    const orvo::SunPlace sun = orvo::ComputeSunApparentPosition(ephemeris, T, obliquity);
    EXPECT_NEAR(sun.Geometric.Longitude / kDegToRad, 199.907372, kGeometricToleranceDeg);
    EXPECT_NEAR(sun.Geometric.Latitude * kRadToArcsec, 0.644, 0.001);
    EXPECT_NEAR(sun.Geometric.Distance, 0.99760775, 1e-8);
    EXPECT_NEAR(sun.Ra * kRadToArcsec, 198.378178 * 3600.0, kApparentToleranceArcsec);
    EXPECT_NEAR(sun.Dec * kRadToArcsec, -7.783871 * 3600.0, kApparentToleranceArcsec);
}

TEST(EclipseSeries, RefractionVanishesAtTheZenith)
{
    // The constant 0.0019279' is the value of 1.02 / tan(90.10829 deg) with
    // the sign changed, to the book's seven decimals of an arc-minute.
    constexpr double kZenithToleranceRad = 1e-9;
    EXPECT_NEAR(orvo::ComputeRefraction(kPi / 2, 1013, 10), 0.0, kZenithToleranceRad);
    EXPECT_NEAR(orvo::ComputeRefraction(kPi / 2, 1040, -60), 0.0, kZenithToleranceRad);
    // Saemundsson at the horizon: about 29' (Meeus ch. 15).
    const double horizon = orvo::ComputeRefraction(0.0, 1013, 10) / kDegToRad * 60.0;
    EXPECT_NEAR(horizon, 28.98, 0.05);
    // Below the pole of the formula there is no refraction.
    EXPECT_EQ(orvo::ComputeRefraction(-6.0 * kDegToRad, 1010, 10), 0.0);
    EXPECT_TRUE(std::isfinite(orvo::ComputeRefraction(-5.11 * kDegToRad, 1010, 10)));
}

TEST(EclipseSeries, Atan2ByQuadrant)
{
    struct Case {
        double y, x, angle;
    };
    const Case cases[] = {{0, 0, 0},          {0, -1, -kPi},          {1, 0, kPi / 2},       {-1, 0, -kPi / 2},
                          {1, 1, kPi / 4},    {-1, -1, -3 * kPi / 4}, {1, -1, 3 * kPi / 4},  {-1, 1, -kPi / 4},
                          {0.5, -2, kPi - std::atan(0.25)},           {-0.5, -2, -kPi + std::atan(0.25)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << ", " << c.x);
        EXPECT_NEAR(orvo::Atan2(c.y, c.x), c.angle, 1e-15);
    }
}

TEST(EclipseSeries, BodyOnTheMeridianSouthOfTheZenith)
{
    const double phi = 45.0 * kDegToRad;
    const double dec = 10.0 * kDegToRad;
    double azimuth, altitude;
    orvo::EquatorialToHorizontal(1.0, dec, 1.0, phi, azimuth, altitude);
    EXPECT_NEAR(azimuth, 0.0, 1e-15);
    EXPECT_NEAR(altitude, (90.0 - 45.0 + 10.0) * kDegToRad, 1e-14);
    // Six hours west: azimuth between south and north through west.
    orvo::EquatorialToHorizontal(0.0, 0.0, kPi / 2, phi, azimuth, altitude);
    EXPECT_NEAR(azimuth, kPi / 2, 1e-14);
    EXPECT_NEAR(altitude, 0.0, 1e-14);
}

TEST(EclipseSeries, EclipticToEquatorialOfTheSolstice)
{
    const double eps = 23.44 * kDegToRad;
    double ra, dec;
    orvo::EclipticToEquatorial(kPi / 2, 0.0, eps, ra, dec);
    EXPECT_NEAR(ra, kPi / 2, 1e-14);
    EXPECT_NEAR(dec, eps, 1e-14);
    orvo::EclipticToEquatorial(-kPi / 2, 0.0, eps, ra, dec);
    EXPECT_NEAR(ra, 3 * kPi / 2, 1e-14);
}

TEST(EclipseSeries, PolynomialsAndMultipleAngles)
{
    const double c[] = {1.0, 2.0, 3.0};
    EXPECT_DOUBLE_EQ(orvo::EvaluatePolynomial(c, 2, 2.0), 17.0);
    orvo::MultipleAngles t;
    orvo::FillMultipleAngleSinCos(0.3, 4, t);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(t.Sin[static_cast<std::size_t>(k)], std::sin(k * 0.3), 1e-15);
        EXPECT_NEAR(t.Cos[static_cast<std::size_t>(k)], std::cos(k * 0.3), 1e-15);
    }
}

TEST(EclipseSeries, SeriesNearAnInstantAgreeWithTheSeriesToTheirRounding)
{
    // Every term evaluated once at T0 and turned to instants up to a day on
    // either side gives the sums of the series themselves there. The series'
    // own arguments carry the rounding of their size (the Earth's up to
    // about 2.5e3 radians at the ends of the range, the Moon's about 3e4
    // before reduction, so some 1e-12 radians), which bounds the agreement;
    // the Moon's distance follows to 1e-12 of itself.
    constexpr double kAngleToleranceRadians = 5e-12;
    constexpr double kDistanceToleranceAu = 1e-14;
    constexpr double kMoonDistanceToleranceKm = 5e-7;
    const auto ephemeris = orvo::test::deliveredEphemeris();
    const struct {
        const char* source;
        double jd;
    } cases[] = {
        {"1601 January 4, the first year of the range", 2305817.0},
        {"1999 August 11", 2451401.958333},
        {"2100 December 31, the last year of the range", 2488433.5},
    };
    const double offsetsDays[] = {0.0, 1.0 / 24.0, -1.0 / 24.0, 0.25, -0.2, 4.0 / 24.0, 1.0, -1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const orvo::SeriesNearInstant near(ephemeris, centuries(c.jd));
        for (const double offset : offsetsDays) {
            SCOPED_TRACE(offset);
            const double T = centuries(c.jd + offset);
            const orvo::SeriesSums a = near.at(T);
            const orvo::SeriesSums e = orvo::ComputeSeriesSums(ephemeris, T);
            EXPECT_NEAR(a.Earth.Longitude, e.Earth.Longitude, kAngleToleranceRadians);
            EXPECT_NEAR(a.Earth.Latitude, e.Earth.Latitude, kAngleToleranceRadians);
            EXPECT_NEAR(a.Earth.Distance, e.Earth.Distance, kDistanceToleranceAu);
            EXPECT_NEAR(a.NutationLongitude, e.NutationLongitude, kAngleToleranceRadians);
            EXPECT_NEAR(a.NutationObliquity, e.NutationObliquity, kAngleToleranceRadians);
            EXPECT_NEAR(a.Moon.Longitude, e.Moon.Longitude, kAngleToleranceRadians);
            EXPECT_NEAR(a.Moon.Latitude, e.Moon.Latitude, kAngleToleranceRadians);
            EXPECT_NEAR(a.Moon.Distance, e.Moon.Distance, kMoonDistanceToleranceKm);
            // Instants in steps on both sides of T0 at once give the same sums.
            std::array<orvo::SeriesSums, 2 * orvo::SeriesNearInstant::kMaxSteps + 1> steps;
            near.atSteps((T - centuries(c.jd)) / 2.0, orvo::SeriesNearInstant::kMaxSteps, steps);
            const orvo::SeriesSums& twoSteps = steps[orvo::SeriesNearInstant::kMaxSteps + 2];
            EXPECT_NEAR(twoSteps.Moon.Longitude, a.Moon.Longitude, kAngleToleranceRadians);
            EXPECT_NEAR(twoSteps.Earth.Longitude, a.Earth.Longitude, kAngleToleranceRadians);
            EXPECT_NEAR(twoSteps.NutationLongitude, a.NutationLongitude, kAngleToleranceRadians);
            const orvo::SeriesSums& fourBack = steps[0];
            const orvo::SeriesSums eBack =
                orvo::ComputeSeriesSums(ephemeris, centuries(c.jd) - 2.0 * (T - centuries(c.jd)));
            EXPECT_NEAR(fourBack.Earth.Longitude, eBack.Earth.Longitude, kAngleToleranceRadians);
            EXPECT_NEAR(fourBack.Moon.Latitude, eBack.Moon.Latitude, kAngleToleranceRadians);
            EXPECT_NEAR(fourBack.Moon.Distance, eBack.Moon.Distance, kMoonDistanceToleranceKm);
        }
    }
}
