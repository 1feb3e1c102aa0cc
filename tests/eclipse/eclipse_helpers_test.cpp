/*
 * Checks the numeric and text helpers of the eclipse engine: delta T, ellipsoid, time zone,
 * calendar, angles, number parsing and the splitting of angles into fields. Most tests run a table
 * of cases through one function and name the failing case with SCOPED_TRACE. The delta T tests
 * share the delivered ephemeris tables and convert the result from days to seconds before
 * comparing it. Many helpers return their results through reference arguments, so the tests
 * declare the variables first and read them after the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "ephemeris/delta_t.hpp"
#include "../csv_rows.hpp"
#include "eclipse_test_support.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegToRad = kPi / 180.0;

// The delta T functions take time in Julian centuries from 2000: 1620 gives -3.8.
double centuriesOfYear(double year) { return (year - 2000.0) / 100.0; }

}  // namespace

TEST(EclipseDeltaT, TableAndPolynomialsAtTheirEdges)
{
    const auto eph = orvo::test::deliveredEphemeris();
    // The table holds whole tenths of a second, one entry every two years from 1620, so entry 186
    // is 1620 + 2 * 186 = 1992. Odd years are the mean of their neighbours.
    const auto t = [&](int i) { return static_cast<double>(eph.DeltaTTable[static_cast<std::size_t>(i)]); };
    struct Case {
        const char* source;
        double year;
        double seconds;
    };
    // T is in centuries from 2000. At 1619.99 this gives about 119.0 s, while the table starts
    // with 124.0 s, so the case shows clearly which side of the edge was used.
    const auto quadratic3 = [](double T) { return 50.6 + 67.5 * T + 22.5 * T * T; };
    // This one counts centuries from 1900 and gives minutes, hence the factor 60. At 947.99, u =
    // -9.5201 and the result is about 1937 s.
    const auto cubic4 = [](double y) {
        const double u = (y - 1900.0) / 100.0;
        return 60.0 * (0.41 + 1.2053 * u + 0.4992 * u * u + 0.0022 * u * u * u);
    };
    const Case cases[] = {
        {"1620: first table value", 1620.0, t(0) / 10.0},
        {"1621: mean of the first two", 1621.0, (t(0) + t(1)) / 20.0},
        {"1992: last table value", 1992.0, t(186) / 10.0},
        {"1619.99: quadratic 948-1620", 1619.99, quadratic3(centuriesOfYear(1619.99))},
        {"947.99: cubic before 948", 947.99, cubic4(947.99)},
        {"-4712: cubic", -4712.0, cubic4(-4712.0)},
    };
    // The result is a single-precision number of days: 7 significant digits.
    constexpr double kRelativeTolerance = 2e-6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const double days = orvo::ComputeDeltaT(eph, centuriesOfYear(c.year));
        // The relative part covers single precision and the 1e-4 s covers small values: for 124 s
        // the tolerance is about 0.00035 s.
        EXPECT_NEAR(days * 86400.0, c.seconds, std::fabs(c.seconds) * kRelativeTolerance + 1e-4);
    }
    EXPECT_NEAR(t(0), 1240.0, 0.0);  // Meeus Table 9.A: 124 s in 1620
}

TEST(EclipseDeltaT, AfterTheTableAsTheMoonCalculators)
{
    const auto eph = orvo::test::deliveredEphemeris();
    // The engine keeps 7 significant digits of days.
    constexpr double kRelativeTolerance = 2e-6;
    // NASA's canon from 2050, worked by hand from its polynomials (tests/data/delta_t).
    for (const std::vector<std::string>& f : orvo::test::readCsvRows("delta_t/canon_2006.csv", 3)) {
        const double year = std::stod(f[0]);
        // Earlier rows of the canon are skipped, because before that year the engine follows other
        // values.
        if (year < orvo::kDeltaTCanonFromYear) continue;
        SCOPED_TRACE(f[0] + " (" + f[2] + ")");
        const double seconds = std::stod(f[1]);
        EXPECT_NEAR(orvo::ComputeDeltaT(eph, centuriesOfYear(year)) * 86400.0, seconds,
                    seconds * kRelativeTolerance + 1e-4);
    }
    // The IERS values at 1 January 1993-2033 (tests/data/delta_t), which the
    // engine takes at the start of the year; the row of 1992 is the table's
    // own entry, within its tenth of a second.
    constexpr double kIersToleranceSeconds = 0.15;
    for (const std::vector<std::string>& f : orvo::test::readCsvRows("delta_t/iers_1993_2033.csv", 3)) {
        SCOPED_TRACE(f[0] + " (" + f[2] + ")");
        EXPECT_NEAR(orvo::ComputeDeltaT(eph, centuriesOfYear(std::stod(f[0]))) * 86400.0, std::stod(f[1]),
                    kIersToleranceSeconds);
    }
    // The same curve as the Moon calculators' from the end of the table on.
    const auto tables = orvo::LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + orvo::kEphemerisTablesFile,
                                                  orvo::TablesSections::DeltaTOnly, orvo::DeltaTStorage::Integer16);
    // The tables are dereferenced in the loop below, so a failed load must end the test here.
    ASSERT_TRUE(tables);
    // A quarter is exact in binary, so the steps gather no rounding and the loop reaches 2200.0
    // itself.
    for (double year = 1992.0; year <= 2200.0; year += 0.25) {
        SCOPED_TRACE(year);
        // This function returns seconds, while ComputeDeltaT returns days and is multiplied by
        // 86400 before the comparison.
        const double moon = orvo::ApproxDeltaT(centuriesOfYear(year), *tables);
        EXPECT_NEAR(orvo::ComputeDeltaT(eph, centuriesOfYear(year)) * 86400.0, moon, moon * kRelativeTolerance + 1e-4);
    }
}

TEST(EclipseEllipsoid, ByHistoricalYear)
{
    struct Case {
        float historicalYear;
        double e2;
    };
    // The ellipsoid changes after 1967.0 and not later than 1967.5. E2 is one of two constants and
    // is compared exactly; the roots are derived from it.
    const Case cases[] = {{1968.0f, 0.00669454}, {1967.5f, 0.00669454}, {1967.0f, 0.00672267}, {-584.0f, 0.00672267}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.historicalYear);
        const orvo::EarthEllipsoid earth = orvo::EarthEllipsoidOfYear(c.historicalYear);
        EXPECT_EQ(earth.E2, c.e2);
        EXPECT_DOUBLE_EQ(earth.SqrtOneMinusE2, std::sqrt(1.0 - c.e2));
        EXPECT_DOUBLE_EQ(earth.InvSqrtOneMinusE2 * earth.SqrtOneMinusE2, 1.0);
    }
}

TEST(EclipseTimeZone, FromLongitudeRoundsHalvesAwayFromZero)
{
    struct Case {
        double longitude;
        double zone;
    };
    // A zone is 15 degrees wide: 22.4 / 15 = 1.49 gives 1, -22.6 / 15 = -1.51 gives -2, and 7.5 /
    // 15 = 0.5 goes to 1, with -7.5 going to -1.
    const Case cases[] = {{22.4, 1},  {-22.6, -2}, {0.0, 0},   {7.5, 1},     {-7.5, -1},
                          {7.49, 0},  {-7.49, 0},  {180.0, 12}, {-180.0, -12}, {172.5, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(orvo::TimeZoneFromLongitude(c.longitude), c.zone);
    }
}

TEST(EclipseCalendar, JulianDayToCalendarDate)
{
    struct Case {
        const char* source;
        // Julian days begin at noon, so a whole number is a day ending in .5. Half a day after
        // 2299160.0, which is October 4.5, comes October 15.0: ten dates were dropped in the
        // Gregorian reform.
        double jd;
        int year, month;
        double day;
    };
    const Case cases[] = {
        {"last Julian day", 2299160.0, 1582, 10, 4.5},
        {"first Gregorian day", 2299160.5, 1582, 10, 15.0},
        {"J2000.0", 2451545.0, 2000, 1, 1.5},
        {"JD 0", 0.0, -4712, 1, 1.5},
        {"Meeus ex. 7.c", 2436116.31, 1957, 10, 4.81},
        {"Meeus ex. 7.d (333 Jan 27.5)", 1842713.0, 333, 1, 27.5},
        {"Meeus ex. 7.d (-584 May 28.63)", 1507900.13, -584, 5, 28.63},
        {"year 0 (1 BC) December 31.5", 1721423.0, 0, 12, 31.5},
        {"6500 December 31", 4095500.5, 6500, 12, 31.0},
    };
    // Day fractions come from JD + 0.5 - Z: exact to the JD's last bits.
    constexpr double kDayTolerance = 1e-8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        double day;
        int month, year;
        orvo::JulianDayToCalendarDate(c.jd, day, month, year);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_NEAR(day, c.day, kDayTolerance);
    }
}

TEST(EclipseCalendar, WholeMinuteIsNeverShownAsTheMinuteBefore)
{
    double day;
    int month, year, hour;
    float minutes;
    // Half an hour after noon is 12:30, but a fraction of a day this small is not exact at this
    // size of Julian day. Without a small margin the minutes could come out just under 30 and be
    // cut to 29.
    orvo::JulianDayToDateAndTime(2451545.0 + 0.5 / 24.0, day, month, year, hour, minutes);
    EXPECT_EQ(hour, 12);
    EXPECT_GE(minutes, 30.0f);
    EXPECT_NEAR(minutes, 30.0001f, 1e-4f);
    // The margin must not reach the day: 0.0001 minutes is about 7e-8 days, which this tolerance
    // would reject.
    EXPECT_NEAR(day, 1.5 + 0.5 / 24.0, 1e-9);
}

TEST(EclipseCalendar, EraOfAYear)
{
    struct Case {
        int year, historical;
        const char* era;
    };
    // The historical count has no year 0, so years up to 0 move down by one: 0 becomes -1. Later
    // years get two blanks as era, as wide as "AC".
    const Case cases[] = {{0, -1, "AC"}, {1, 1, "  "}, {-4712, -4713, "AC"}, {2024, 2024, "  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        int historical;
        std::string era;
        orvo::FormatEraYear(c.year, historical, era);
        EXPECT_EQ(historical, c.historical);
        EXPECT_EQ(era, c.era);
    }
}

TEST(EclipseTrig, ArcSinAndArcCosClampAtOne)
{
    struct Case {
        double x, asin;
    };
    // Values beyond 1, such as 1.0000001 from rounding, are taken as 1 where std::asin would give
    // NaN. ArcCos follows: for -3 it gives pi.
    const Case cases[] = {{0.0, 0.0},          {0.5, kPi / 6},        {1.0, kPi / 2},      {-1.0, -kPi / 2},
                          {1.0000001, kPi / 2}, {-3.0, -kPi / 2},      {-0.5, -kPi / 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(orvo::ArcSin(c.x), c.asin, 1e-15);
        EXPECT_NEAR(orvo::ArcCos(c.x), kPi / 2 - c.asin, 1e-15);
    }
    double degrees;
    orvo::ArcSinDegrees(0.5, degrees);
    EXPECT_NEAR(degrees, 30.0, 1e-12);
    orvo::ArcTanDegrees(1.0, degrees);
    EXPECT_NEAR(degrees, 45.0, 1e-12);
}

TEST(EclipseTrig, Reductions)
{
    EXPECT_NEAR(orvo::ReduceAngle2Pi(-0.1), 2 * kPi - 0.1, 1e-15);
    // A full turn becomes 0, so the upper end does not belong to the range.
    EXPECT_EQ(orvo::ReduceAngle2Pi(2 * kPi), 0.0);
    EXPECT_NEAR(orvo::ReduceAngle2Pi(7.0), 7.0 - 2 * kPi, 1e-15);
    EXPECT_NEAR(orvo::ReduceHours(25.0f), 1.0, 1e-12);
    EXPECT_NEAR(orvo::ReduceHours(-1.0f), 23.0, 1e-12);

    struct Case {
        double in, out;
    };
    // The signed range keeps both ends: pi and -pi stay as they are. 20 needs three turns taken
    // off and ends at about 1.150.
    const Case cases[] = {{4.0, 4.0 - 2 * kPi}, {kPi, kPi}, {-kPi, -kPi}, {-4.0, -4.0 + 2 * kPi}, {20.0, 20.0 - 6 * kPi}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        double a = c.in;
        orvo::ReduceAngleSigned(a);
        EXPECT_NEAR(a, c.out, 1e-14);
    }
}

TEST(EclipseTrig, SignedReductionOfAHugeAngleEnds)
{
    // Stepping by 2 pi alone never moves 1e20; the reduction must still end.
    double a = 1e20;
    orvo::ReduceAngleSigned(a);
    // Neighbouring doubles near 1e20 are 16384 apart, so the remainder has no meaning as an angle
    // and only its range is checked.
    EXPECT_LE(std::fabs(a), kPi);
    double b = std::numeric_limits<double>::infinity();
    orvo::ReduceAngleSigned(b);
    // Infinity has no remainder; it is handed back as it came, and a caller must be ready for
    // that.
    EXPECT_TRUE(std::isinf(b));
}

TEST(EclipseText, ParseDecimal)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks, tabs and line breaks are dropped and a comma counts as a point; then the longest
    // leading number is taken. "1,5,6" stops at the second comma, and an E without digits after it
    // is no exponent, which lets "11.25E" keep its east letter. Text without a number, or one too
    // large such as "1e999", gives 0.
    const Case cases[] = {
        {"12,5", 12.5},   {"43.9N", 43.9},  {"11.25E", 11.25}, {"", 0.0},       {"abc", 0.0},
        {" - 1 2 , 5", -12.5}, {"1.5e3", 1500.0}, {"1,5,6", 1.5}, {"+7", 7.0}, {"E", 0.0},
        {"-", 0.0},       {".5", 0.5},      {"5.", 5.0},       {"1e", 1.0},     {"1e+", 1.0},
        {"2E-2x", 0.02},  {"\t3\n4", 34.0}, {"1e999", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(orvo::ParseDecimal(c.text), c.value);
    }
}

TEST(EclipseText, SignsAndHemispheres)
{
    EXPECT_EQ(orvo::SignCharacter(0.0), "+");
    EXPECT_EQ(orvo::SignCharacter(-0.1), "-");
    EXPECT_EQ(orvo::SignFromWestLetter("W"), "-");
    // Only the capital letter means west; a small "w" is read as positive.
    EXPECT_EQ(orvo::SignFromWestLetter("w"), "+");
    EXPECT_EQ(orvo::SignFromWestLetter("E"), "+");
    EXPECT_EQ(orvo::SignFromSouthLetter("S"), "-");
    EXPECT_EQ(orvo::SignFromSouthLetter("N"), "+");
    EXPECT_EQ(orvo::EastWestSuffix(0.0), " E");
    EXPECT_EQ(orvo::EastWestSuffix(-1.0), " W");
    EXPECT_EQ(orvo::NorthSouthSuffix(0.0), " N");
    EXPECT_EQ(orvo::NorthSouthSuffix(-1.0), " S");
}

TEST(EclipseText, DegreesMinutesSeconds)
{
    // Half a second is added before the split, so cutting the seconds later rounds them: 10° 59'
    // 59.9996" becomes 11° 0' 0.4996". The sign is carried by the degrees alone, so -0.5 gives 0
    // and 30, and a caller must take the sign from the angle itself.
    struct Case {
        const char* source;
        double degrees;
        int d, m;
        double s;
    };
    const Case cases[] = {
        {"-0.5 degree", -0.5, 0, 30, 0.5},
        {"mean obliquity 1987", 23.0 + 26.0 / 60.0 + 27.407 / 3600.0, 23, 26, 27.907},
        {"59.9996 seconds round up", 10.0 + 59.0 / 60.0 + 59.9996 / 3600.0, 11, 0, 0.4996},
        {"-12.5 degrees", -12.5, -12, 30, 0.5},
        {"zero", 0.0, 0, 0, 0.0},
    };
    // The half second added is exact; the rest is double rounding.
    constexpr double kSecondsTolerance = 1e-7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        int d, m;
        double s;
        orvo::RadiansToDegMinSec(c.degrees * kDegToRad, d, m, s);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(m, c.m);
        EXPECT_NEAR(s, c.s, kSecondsTolerance);
    }
}

TEST(EclipseText, HoursMinutesSeconds)
{
    int h, m;
    double s;
    // A full turn stays 24 hours and is not wrapped to 0.
    orvo::RadiansToHourMinSec(2 * kPi, h, m, s);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(m, 0);
    EXPECT_NEAR(s, 0.0, 1e-3);
    // 197.693195 / 15 = 13.179546 hours, that is 13 h 10 m 46.3668 s. Unlike the split into
    // degrees, no half second is added.
    orvo::RadiansToHourMinSec(197.693195 * kDegToRad, h, m, s);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(m, 10);
    EXPECT_NEAR(s, 46.3668, 1e-3);
}

// Angles and Julian days that are not numbers, or far beyond any sky, give
// zero fields rather than an integer conversion out of range.
TEST(EclipseText, ExtremeInputGivesZeroFields)
{
    for (const double angle : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                               std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(angle);
        // Starting from -1 shows that the call writes the zeros and does not merely leave the
        // arguments alone.
        int a = -1, b = -1;
        double s = -1.0;
        orvo::RadiansToDegMinSec(angle, a, b, s);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
        EXPECT_TRUE(std::isfinite(s));
        orvo::RadiansToHourMinSec(angle, a, b, s);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
        EXPECT_TRUE(std::isfinite(s));
        double day = 0.0;
        int month = 0, year = 0;
        orvo::JulianDayToCalendarDate(angle, day, month, year);
        // The fallback is the month and year of Julian day 0, January of -4712, so a caller cannot
        // tell bad input from that real date.
        EXPECT_EQ(year, -4712);
        EXPECT_EQ(month, 1);
    }
}
