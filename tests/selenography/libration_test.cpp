#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "ephemeris/calendar.hpp"
#include "selenography/libration.hpp"
#include "selenography_test_support.hpp"

using namespace orvo;
using orvo::test::instantOf;

namespace {

const EphemerisTables& deliveredTables()
{
    static const EphemerisTables tables = test::loadDeliveredTables(TablesSections::ThroughNutation);
    return tables;
}

double degreesOf(double radians) { return radians * 180.0 / kPi; }

// The worked example prints its results to 0.001 degree (P to 0.01).
constexpr double kWorkedLibrationToleranceDegrees = 0.001;
constexpr double kWorkedPToleranceDegrees = 0.01;
// The sidereal angle of the examples is printed to 0.0001 degree.
constexpr double kSiderealToleranceDegrees = 0.0001;

}  // namespace

TEST(CalcolaTsl, WorkedSiderealAngles)
{
    struct Case {
        const char* source;
        double hour, minute, second, longitude;
        double expectedDegrees;
    };
    // Meeus, Astronomical Algorithms, ex. 11.a and 11.b: 10 April 1987 at 0h UT
    // 13h 10m 46.3668s = 197.6929 deg; at 19h 21m 0s UT 8h 34m 57.0896s =
    // 128.7379 deg by the exact expression; the classical expression of 1900
    // gives 128.7376 deg. At 12.5 deg east the angle is 12.5 deg larger.
    const Case cases[] = {
        {"Meeus ex. 11.a, 0h UT", 0, 0, 0, 0.0, 197.6929},
        {"Meeus ex. 11.b, 19:21 UT", 19, 21, 0, 0.0, 128.7376},
        {"19:21 UT at 12.5 E", 19, 21, 0, 12.5, 141.2376},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const double jd = DateToJulian(1987, 4, 10, c.hour, c.minute, c.second);
        const double tsl = CalcolaTsl(jd, c.hour, c.minute, static_cast<float>(c.second), c.longitude);
        EXPECT_NEAR(degreesOf(tsl), c.expectedDegrees, kSiderealToleranceDegrees);
    }
}

TEST(CalcolaTsl, StaysInOneTurnBefore1900AndAtTheEdges)
{
    struct Case {
        double year, month, day, hour, longitude;
    };
    const Case cases[] = {{1850, 1, 1, 0, 0}, {-1000, 6, 15, 12, -170}, {1, 1, 1, 23, 179.9}, {5999, 12, 31, 23, -180}};
    for (const Case& c : cases) {
        const double jd = DateToJulian(c.year, c.month, c.day, c.hour, 59, 59);
        const double tsl = CalcolaTsl(jd, c.hour, 59, 59.0f, c.longitude);
        EXPECT_GE(tsl, 0.0) << c.year;
        EXPECT_LT(tsl, 2.0 * kPi) << c.year;
    }
}

// Meeus, Astronomical Algorithms, 1st ed., ex. 51.a: 1992 April 12 at 0h TD
// (here 0h with the delta T flag "N", so the series run at that instant):
// l' = -1.206, b' = +4.194, l'' = -0.025, b'' = +0.006, P = 15.08 deg.
TEST(Librazione, MeeusWorkedExample)
{
    EphemerisWorkValues work;
    const LibrationSite site{0.0, 0.0, "N"};
    const Libration r = librazione(instantOf(12, 4, 1992), site, deliveredTables(), work);
    EXPECT_NEAR(r.ElleUnoDegr, -1.206, kWorkedLibrationToleranceDegrees);
    EXPECT_NEAR(r.BetaPrimoDeg, 4.194, kWorkedLibrationToleranceDegrees);
    EXPECT_NEAR(r.ElleDueDegr, -0.025, kWorkedLibrationToleranceDegrees);
    EXPECT_NEAR(r.BetaSecondoDegr, 0.006, kWorkedLibrationToleranceDegrees);
    EXPECT_NEAR(r.PDegr, 15.08, kWorkedPToleranceDegrees);
    // Degree and radian values agree.
    EXPECT_DOUBLE_EQ(r.ElleUnoDegr, degreesOf(r.ElleUno));
    EXPECT_DOUBLE_EQ(r.BetaPrimoDeg, degreesOf(r.BetaPrimo));
    EXPECT_NEAR(r.ElleDue, r.ElleDueDegr * kPi / 180.0, 1e-15);
    EXPECT_NEAR(r.BetaSecondo, r.BetaSecondoDegr * kPi / 180.0, 1e-15);
    EXPECT_DOUBLE_EQ(r.PDegr, degreesOf(r.P));
    // The universal-time centuries stay; without delta T the two agree.
    EXPECT_DOUBLE_EQ(work.TUt, (2448724.5 - 2451545.0) / 36525.0);
    EXPECT_DOUBLE_EQ(work.TTd, work.TUt);
}

TEST(Librazione, DeltaTFlagMovesTheSeriesButNotTheSiderealAngle)
{
    const LibrationSite without{12.5, 41.9, "N"};
    LibrationSite with = without;
    with.DeltaTFlag = "S";
    EphemerisWorkValues w1, w2;
    const Libration a = librazione(instantOf(12, 4, 1992, 21, 30), without, deliveredTables(), w1);
    const Libration b = librazione(instantOf(12, 4, 1992, 21, 30), with, deliveredTables(), w2);
    EXPECT_DOUBLE_EQ(a.Tsl, b.Tsl);
    EXPECT_DOUBLE_EQ(w1.TUt, w2.TUt);
    // Delta T of 1992: about 58 s.
    EXPECT_NEAR((w2.TTd - w2.TUt) * 36525.0 * 86400.0, 58.3, 0.5);
    EXPECT_NE(a.ElleUnoDegr, b.ElleUnoDegr);
    // Any text but "S" means no delta T.
    LibrationSite lower = without;
    lower.DeltaTFlag = "s";
    EphemerisWorkValues w3;
    EXPECT_DOUBLE_EQ(librazione(instantOf(12, 4, 1992, 21, 30), lower, deliveredTables(), w3).ElleUnoDegr,
                     a.ElleUnoDegr);
}

TEST(Librazione, EraAcIsAstronomical)
{
    EphemerisWorkValues w1, w2;
    const LibrationSite site;
    const Libration ac = librazione(instantOf(1, 1, 2000, 0, 0, 0, CalendarEra::AC), site, deliveredTables(), w1);
    const Libration astro = librazione(instantOf(1, 1, -1999), site, deliveredTables(), w2);
    EXPECT_DOUBLE_EQ(ac.JulianDay, astro.JulianDay);
    EXPECT_DOUBLE_EQ(ac.PDegr, astro.PDegr);
}

// Over many instants the optical longitude stays small and signed (never
// near +-360 when A and F lie on either side of 0), |P| <= 90, and the
// topocentric corrections stay below the Moon's parallax (about 1 degree).
TEST(Librazione, RangesOverTwoYearsOfInstants)
{
    const LibrationSite site{12.5, 41.9, "S"};
    EphemerisWorkValues work;
    for (int k = 0; k < 2 * 366 * 4; ++k) {
        const double day = 1.0 + k / 4.0;
        const double hour = (k % 4) * 6.0;
        const double jd = DateToJulian(2024, 1, 1, 0, 0, 0) + day - 1.0;
        const J2DResult d = J2D(jd, J2DPrecision::Full);
        const Libration r = librazione(instantOf(d.Day, d.Month, d.Year, hour), site, deliveredTables(), work);
        SCOPED_TRACE(jd);
        EXPECT_LT(std::fabs(r.ElleUnoDegr), 8.5);
        EXPECT_LT(std::fabs(r.BetaPrimoDeg), 7.0);
        EXPECT_LE(std::fabs(r.PDegr), 90.0);
        EXPECT_LT(std::fabs(r.DeltaElle), 0.02);
        EXPECT_LT(std::fabs(r.DeltaBeta), 0.02);
        EXPECT_TRUE(std::isfinite(r.DeltaP));
        EXPECT_GE(r.Tsl, 0.0);
        EXPECT_LT(r.Tsl, 2.0 * kPi);
    }
}

// Sites at the poles and on the date line, and the Moon below the horizon:
// the corrections stay finite and below the parallax.
TEST(Librazione, TopocentricCorrectionsAtTheEdgesOfTheSite)
{
    const LibrationSite sites[] = {{0, 90, "N"}, {0, -90, "N"}, {180, 0, "N"}, {-180, 45, "N"}, {359.9, -30, "N"}};
    for (const LibrationSite& site : sites) {
        for (double hour = 0; hour < 24; hour += 3) {
            EphemerisWorkValues work;
            const Libration r = librazione(instantOf(12, 4, 1992, hour), site, deliveredTables(), work);
            SCOPED_TRACE(std::to_string(site.Longitude) + " " + std::to_string(site.Latitude) + " " +
                         std::to_string(hour));
            for (double c : {r.DeltaElle, r.DeltaBeta, r.DeltaP}) EXPECT_TRUE(std::isfinite(c));
            EXPECT_LT(std::fabs(r.DeltaElle), 0.02);
            EXPECT_LT(std::fabs(r.DeltaBeta), 0.02);
        }
    }
}

TEST(Librazione, TotalsAreSumsOfTheParts)
{
    EphemerisWorkValues work;
    const Libration r = librazione(instantOf(12, 4, 1992, 20), LibrationSite{12.5, 41.9, "N"}, deliveredTables(), work);
    const LibrationTotals t = librationTotals(r);
    EXPECT_NEAR(t.Longitude, r.ElleUnoDegr + r.ElleDueDegr, 1e-12);
    EXPECT_NEAR(t.Latitude, r.BetaPrimoDeg + r.BetaSecondoDegr, 1e-12);
    EXPECT_NEAR(t.TopocentricLongitude, t.Longitude + degreesOf(r.DeltaElle), 1e-12);
    EXPECT_NEAR(t.TopocentricLatitude, t.Latitude + degreesOf(r.DeltaBeta), 1e-12);
    EXPECT_NEAR(t.TopocentricP, r.PDegr + degreesOf(r.DeltaP), 1e-12);
}

TEST(QuadrantArctangent, ZeroDenominatorGivesTheQuadrantAngle)
{
    struct Case {
        const char* source;
        double num, den, expected;
    };
    const Case cases[] = {
        {"positive numerator over zero", 1.0, 0.0, kPi / 2},
        {"negative numerator over zero", -1.0, 0.0, 3 * kPi / 2},
        {"negative numerator over minus zero", -2.0, -0.0, 3 * kPi / 2},
        {"zero over zero", 0.0, 0.0, kPi / 2},
        {"first quadrant", 1.0, 1.0, kPi / 4},
        {"second quadrant", 1.0, -1.0, 3 * kPi / 4},
        {"third quadrant", -1.0, -1.0, 5 * kPi / 4},
        {"fourth quadrant", -1.0, 1.0, 7 * kPi / 4},
        {"zero over negative", 0.0, -1.0, kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const double a = quadrantArctangent(c.num, c.den);
        EXPECT_NEAR(a, c.expected, 1e-15);
        EXPECT_TRUE(std::isfinite(a));
    }
}

TEST(FormatLibrationAngle, DisplayForms)
{
    struct Case {
        double degrees;
        const char* text;
    };
    const Case cases[] = {
        {-5.2085, "-5°12'30,6''"},
        {0.0, "-0°0',0''"},
        {5.2085, "5°12'30,6''"},
        {0.5 / 3600.0, "0°0',5''"},
        {15.08, "15°4'48,0''"},
        // 59.96 seconds round into the next minute.
        {1.0 + 59.0 / 60.0 + 59.96 / 3600.0, "2°0',0''"},
        {-(4.0 + 12.0 / 60.0 + 59.96 / 3600.0), "-4°13',0''"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatLibrationAngle(c.degrees), c.text) << c.degrees;
}

// The libration and the position angle of the axis every 5 days 7 hours over
// 1990-2040, against an outside lunar theory and the IAU rotation model
// (tests/data/libration/README.md). The instants are dynamical time, given
// here with the delta T flag "N" so that the series run at them. The
// abridged series place the Moon to about 10" and the two models of the
// axis differ by a few thousandths of a degree (worst seen: 0.004 degree in
// longitude, 0.002 in latitude, 0.009 in P): 0.05 degree covers both. The
// topocentric corrections at Rome are compared too: here the Earth turns at
// the instant as written, in the reference a minute earlier (its delta T),
// which moves them by up to about 0.005 degree (worst seen: 0.006).
TEST(Librazione, OuterReference1990To2040)
{
    constexpr double kReferenceToleranceDegrees = 0.05;
    constexpr double kTopocentricToleranceDegrees = 0.02;
    std::ifstream in(std::string(ORVO_TEST_DATA_DIR) + "/libration/libration_1990_2040.csv");
    ASSERT_TRUE(in) << "reference file missing";
    std::string line;
    std::getline(in, line);  // header
    const LibrationSite rome{12.5, 41.9, "N"};
    EphemerisWorkValues work;
    int rows = 0;
    struct Worst {
        const char* quantity;
        double error = 0.0;
        std::string at;
    };
    Worst worst[] = {{"libration in longitude", 0.0, {}}, {"libration in latitude", 0.0, {}},
                     {"position angle", 0.0, {}}, {"topocentric correction in longitude", 0.0, {}},
                     {"topocentric correction in latitude", 0.0, {}}};
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        double jd = 0, lon = 0, lat = 0, pa = 0, dlon = 0, dlat = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%d,%lf,%lf,%lf,%lf,%lf,%lf", &y, &mo, &d, &h, &mi, &s,
                              &jd, &lon, &lat, &pa, &dlon, &dlat),
                  12)
            << line;
        const Libration r = librazione(instantOf(d, mo, y, h, mi, s), rome, deliveredTables(), work);
        ASSERT_NEAR(r.JulianDay, jd, 1e-6) << line;
        const LibrationTotals t = librationTotals(r);
        const double errors[] = {std::fabs(t.Longitude - lon), std::fabs(t.Latitude - lat), std::fabs(r.PDegr - pa),
                                 std::fabs(t.TopocentricLongitude - t.Longitude - dlon),
                                 std::fabs(t.TopocentricLatitude - t.Latitude - dlat)};
        for (std::size_t k = 0; k < std::size(errors); ++k) {
            if (errors[k] > worst[k].error) worst[k].error = errors[k], worst[k].at = line;
            EXPECT_LT(errors[k], k < 3 ? kReferenceToleranceDegrees : kTopocentricToleranceDegrees)
                << worst[k].quantity << " at " << line;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 3515);
    for (const Worst& w : worst) std::printf("worst %s %.4f deg at %s\n", w.quantity, w.error, w.at.c_str());
}
