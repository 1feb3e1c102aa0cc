#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "ephemeris/delta_t.hpp"
#include "selenography/colongitude.hpp"
#include "selenography_test_support.hpp"

using namespace orvo;
using orvo::test::deliveredTables;
using orvo::test::instantOf;

namespace {

double turnDifference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return std::fabs(d);
}

}  // namespace

// Meeus, Astronomical Algorithms, 1st ed., ex. 51.a, 12 April 1992 0h TD:
// selenographic position of the Sun l0 = 67.89, b0 = +1.46, colongitude
// 22.11 degrees, printed to 0.01 degree.
TEST(Selenografica, WorkedExample)
{
    constexpr double kPrintedToleranceDegrees = 0.01;
    EphemerisWorkValues work;
    const SunSelenographic parts = Selenografica(instantOf(12, 4, 1992), "N", deliveredTables(), work);
    const SunColongitude c = sunColongitude(parts);
    EXPECT_NEAR(c.Longitude, 67.89, kPrintedToleranceDegrees);
    EXPECT_NEAR(c.Latitude, 1.46, kPrintedToleranceDegrees);
    EXPECT_NEAR(c.Colongitude, 22.11, kPrintedToleranceDegrees);
    // The degree values are the radian values, and the physical parts small.
    EXPECT_DOUBLE_EQ(parts.ElleUnoDegr, parts.ElleUno * 180.0 / kPi);
    EXPECT_DOUBLE_EQ(parts.BetaPrimoDeg, parts.BetaPrimo * 180.0 / kPi);
    EXPECT_DOUBLE_EQ(parts.ElleDue, parts.ElleDueDegr * kPi / 180.0);
    EXPECT_DOUBLE_EQ(parts.BetaSecondo, parts.BetaSecondoDeg * kPi / 180.0);
    EXPECT_LT(std::fabs(parts.ElleDueDegr), 0.1);
    EXPECT_LT(std::fabs(parts.BetaSecondoDeg), 0.1);
}

// Only "S" applies delta T; with it the whole computation runs at the
// instant delta T later.
TEST(Selenografica, DeltaTOnlyWithTheFlagS)
{
    const CalendarDate noon = instantOf(1, 1, 2000, 12);
    EphemerisWorkValues work;
    const SunColongitude n = sunColongitude(Selenografica(noon, "N", deliveredTables(), work));
    for (const char* flag : {"s", "", "SI", " S"}) {
        SCOPED_TRACE(flag);
        const SunColongitude other = sunColongitude(Selenografica(noon, flag, deliveredTables(), work));
        EXPECT_EQ(other.Longitude, n.Longitude);
        EXPECT_EQ(other.Latitude, n.Latitude);
        EXPECT_DOUBLE_EQ(work.TTd, work.TUt);
    }
    const double deltaT = ApproxDeltaT(0.0, deliveredTables());
    ASSERT_GT(deltaT, 30.0);
    const SunColongitude s = sunColongitude(Selenografica(noon, "S", deliveredTables(), work));
    EXPECT_NEAR((work.TTd - work.TUt) * 36525.0 * 86400.0, deltaT, 1e-3);
    const SunColongitude later =
        sunColongitude(Selenografica(instantOf(1, 1, 2000, 12, 0, deltaT), "N", deliveredTables(), work));
    EXPECT_NEAR(s.Longitude, later.Longitude, 1e-6);
    EXPECT_NEAR(s.Latitude, later.Latitude, 1e-6);
    EXPECT_NE(s.Longitude, n.Longitude);
}

// Every instant the date check accepts computes: the ends of the range, "AC"
// years, the Julian calendar, the reform.
TEST(Selenografica, FiniteOverTheWholeRange)
{
    const CalendarDate cases[] = {
        instantOf(1, 1, 4714, 0, 0, 0, CalendarEra::AC), instantOf(31, 12, 6000, 23, 59, 59),
        instantOf(4, 10, 1582, 23, 59, 59), instantOf(15, 10, 1582), instantOf(1, 3, 1, 0, 0, 0, CalendarEra::AC),
    };
    EphemerisWorkValues work;
    for (const CalendarDate& d : cases) {
        for (const char* flag : {"S", "N"}) {
            const SunSelenographic p = Selenografica(d, flag, deliveredTables(), work);
            const SunColongitude c = sunColongitude(p);
            EXPECT_TRUE(std::isfinite(c.Longitude) && std::isfinite(c.Latitude)) << d.Year;
            EXPECT_GE(c.Longitude, 0.0);
            EXPECT_LE(c.Longitude, 360.0);
            EXPECT_GE(c.Colongitude, 0.0);
            EXPECT_LE(c.Colongitude, 360.0);
            // The Sun never stands more than about 1.6 degrees from the lunar equator.
            EXPECT_LT(std::fabs(c.Latitude), 1.7) << d.Year;
            EXPECT_LT(std::fabs(p.ElleUno), 2.0 * kPi);
        }
    }
}

TEST(SunColongitude, ColongitudeAndTheOneReduction)
{
    struct Case {
        double longitude, colongitude;
    };
    const Case cases[] = {{350, 100}, {80, 10}, {100, 350}, {90, 0}, {0, 90}, {270, 180}, {359.5, 90.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(colongitudeOfLongitude(c.longitude), c.colongitude) << c.longitude;

    // l' comes unreduced: a negative sum and one above a turn are brought once into 0..360.
    struct Parts {
        double lOptical, lPhysical;  // degrees
        double longitude;
    };
    const Parts parts[] = {{-10.0, 0.02, 350.02}, {365.0, -0.01, 4.99}, {-359.0, 0.0, 1.0}, {120.0, 0.0, 120.0}};
    for (const Parts& p : parts) {
        SunSelenographic s;
        s.ElleUno = p.lOptical * kPi / 180.0;
        s.ElleDue = p.lPhysical * kPi / 180.0;
        s.BetaPrimo = -0.5 * kPi / 180.0;
        const SunColongitude c = sunColongitude(s);
        EXPECT_NEAR(c.Longitude, p.longitude, 1e-9) << p.lOptical;
        EXPECT_NEAR(c.Colongitude, colongitudeOfLongitude(p.longitude), 1e-9);
        EXPECT_NEAR(c.Latitude, -0.5, 1e-12);
    }
}

TEST(SunColongitude, Texts)
{
    struct Case {
        double degrees;
        const char* longitude;  // formatColongitudeAngle
        const char* latitude;   // formatSubsolarLatitude
    };
    const Case cases[] = {
        {-0.5, "0°30'0", "-0°30'0"},
        {-5.25, "5°15'0", "-5°15'0"},
        {1.5, "1°30'0", "+1°30'0"},
        {0.0, "0°0'0", "-0°0'0"},
        {12.999999, "12°59'59", "+12°59'59"},
        {350.0, "350°0'0", "+350°0'0"},
        {0.7, "0°42'0", "+0°42'0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        if (c.degrees >= 0.0) {
            EXPECT_EQ(formatColongitudeAngle(c.degrees), c.longitude);
        }
        EXPECT_EQ(formatSubsolarLatitude(c.degrees), c.latitude);
    }
}

TEST(CheckCalculatorInstant, FaultsInTheOrderOfTheBoxes)
{
    struct Case {
        const char* source;
        CalendarDate instant;
        std::optional<InstantFault> fault;
        int beeps;
    };
    const Case cases[] = {
        {"valid", instantOf(12, 4, 1992, 23, 59, 59), std::nullopt, 0},
        {"year 0", instantOf(12, 4, 0), InstantFault::YearZero, 0},
        {"year 0 AC", instantOf(12, 4, 0, 0, 0, 0, CalendarEra::AC), InstantFault::YearZero, 0},
        {"year 0 before a bad date", instantOf(32, 13, 0), InstantFault::YearZero, 0},
        {"1 AC is year 0", instantOf(1, 1, 1, 0, 0, 0, CalendarEra::AC), std::nullopt, 0},
        {"4714 AC", instantOf(1, 1, 4714, 0, 0, 0, CalendarEra::AC), std::nullopt, 0},
        {"4715 AC", instantOf(1, 1, 4715, 0, 0, 0, CalendarEra::AC), InstantFault::Date, 1},
        {"6001", instantOf(1, 1, 6001), InstantFault::Date, 1},
        {"day 32 month 13", instantOf(32, 13, 2000), InstantFault::Date, 2},
        {"date before hour", instantOf(31, 4, 2000, 24), InstantFault::Date, 1},
        {"hour 24", instantOf(1, 1, 2000, 24), InstantFault::Hour, 0},
        {"hour 23.5", instantOf(1, 1, 2000, 23.5), InstantFault::Hour, 0},
        {"hour 10.5", instantOf(1, 1, 2000, 10.5), std::nullopt, 0},
        {"hour -1", instantOf(1, 1, 2000, -1), InstantFault::Hour, 0},
        {"hour not a number", instantOf(1, 1, 2000, std::nan("")), InstantFault::Hour, 0},
        {"minute 59.5", instantOf(1, 1, 2000, 0, 59.5), InstantFault::Minute, 0},
        {"minute 60 before second 60", instantOf(1, 1, 2000, 0, 60, 60), InstantFault::Minute, 0},
        {"second -1", instantOf(1, 1, 2000, 0, 0, -1), InstantFault::Second, 0},
        {"second 60", instantOf(1, 1, 2000, 0, 0, 60), InstantFault::Second, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const InstantCheck check = checkCalculatorInstant(c.instant);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.beeps, c.beeps);
    }
}

// The Sun's selenographic longitude (as colongitude) and latitude every
// 5 days 7 hours over 1990-2040 against an outside solar and lunar theory
// with the IAU rotation model of the Moon (tests/data/colongitude/README.md).
// The instants are dynamical time, given with the flag "N" so that the series
// run at them. The abridged series place the Moon to about 10" and the
// heliocentric direction follows it (the Moon's distance over the Sun's
// times the Moon's error), well under 0.01 degree. The frames differ more:
// the reference's IAU body frame of the Moon and the physical libration
// theory here place the same direction up to 0.03 degree apart in latitude
// (the same library's own libration, which follows that theory, differs
// from its IAU frame by 0.028 degree). Worst seen: 0.004 degree in
// colongitude, 0.027 in latitude; 0.05 degree covers both.
TEST(Selenografica, OuterReference1990To2040)
{
    constexpr double kReferenceToleranceDegrees = 0.05;
    std::ifstream in(std::string(ORVO_TEST_DATA_DIR) + "/colongitude/colongitude_1990_2040.csv");
    ASSERT_TRUE(in) << "reference file missing";
    std::string line;
    std::getline(in, line);  // header
    EphemerisWorkValues work;
    int rows = 0;
    double worstColongitude = 0.0, worstLatitude = 0.0, worstLongitude = 0.0;
    std::string atColongitude, atLatitude;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        double jd = 0, lon = 0, lat = 0, col = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%d,%lf,%lf,%lf,%lf", &y, &mo, &d, &h, &mi, &s, &jd, &lon,
                              &lat, &col),
                  10)
            << line;
        const SunColongitude c = sunColongitude(Selenografica(instantOf(d, mo, y, h, mi, s), "N", deliveredTables(), work));
        ASSERT_NEAR(work.TUt * 36525.0 + 2451545.0, jd, 1e-6) << line;
        const double errColongitude = turnDifference(c.Colongitude, col);
        const double errLongitude = turnDifference(c.Longitude, lon);
        const double errLatitude = std::fabs(c.Latitude - lat);
        if (errColongitude > worstColongitude) worstColongitude = errColongitude, atColongitude = line;
        if (errLatitude > worstLatitude) worstLatitude = errLatitude, atLatitude = line;
        worstLongitude = std::max(worstLongitude, errLongitude);
        EXPECT_LT(errColongitude, kReferenceToleranceDegrees) << line;
        EXPECT_LT(errLongitude, kReferenceToleranceDegrees) << line;
        EXPECT_LT(errLatitude, kReferenceToleranceDegrees) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 3515);
    std::printf("worst colongitude %.4f deg at %s\n", worstColongitude, atColongitude.c_str());
    std::printf("worst longitude %.4f deg\n", worstLongitude);
    std::printf("worst subsolar latitude %.4f deg at %s\n", worstLatitude, atLatitude.c_str());
}
