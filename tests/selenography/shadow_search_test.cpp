// The search for repeated shadow configurations: its start, its rows over
// three years, the latitude filter, the longitudes near the wrap through 0,
// the texts of the list and the saved file.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ephemeris/calendar.hpp"
#include "frame/program_identity.hpp"
#include "selenography/colongitude.hpp"
#include "selenography/shadow_search.hpp"
#include "selenography_test_support.hpp"

using namespace orvo;
using orvo::test::deliveredTables;

namespace {

std::vector<ShadowConfigurationRow> search(double year, double longitude, double latitude, float tolerance,
                                           const char* deltaTFlag = "S")
{
    return searchShadowConfigurations({year, longitude, latitude, tolerance}, deltaTFlag, deliveredTables());
}

double turnDifference(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// The halvings stop at 1/2048 day; the longitude falls by at most about
// 13.5 degrees a day, so the last midpoint is within 0.007 degree of the target.
constexpr double kCrossingToleranceDegrees = 0.007;
// Successive crossings of one longitude: the synodic month, 29.27 to 29.83
// days, with the libration in longitude moving the crossing by a few hours.
constexpr double kShortestLunationDays = 29.2;
constexpr double kLongestLunationDays = 29.9;
// The Sun's selenographic latitude stays within about 1.6 degrees of the
// lunar equator, so a tolerance of 2 around 0 keeps every crossing.
constexpr float kEveryLatitude = 2.0f;

// Every crossing of years Y..Y+2 is listed: the first within a lunation of
// 1 January of Y, the last within one of 1 January of Y+3, none skipped.
void expectEveryLunation(const std::vector<ShadowConfigurationRow>& rows, double year)
{
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.front().Jd - DateToJulian(year, 1, 1, 0, 0, 0), kLongestLunationDays);
    EXPECT_LT(DateToJulian(year + 3, 1, 1, 0, 0, 0) - rows.back().Jd, kLongestLunationDays);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double gap = rows[i].Jd - rows[i - 1].Jd;
        EXPECT_GT(gap, kShortestLunationDays) << "row " << i;
        EXPECT_LT(gap, kLongestLunationDays) << "row " << i;
    }
    for (const ShadowConfigurationRow& r : rows) {
        EXPECT_GE(r.Year, year);
        EXPECT_LE(r.Year, year + 2);
    }
}

}  // namespace

TEST(ShadowSearch, StartQuarterByTargetLongitude)
{
    struct Case {
        double longitude;
        double quarter;
    };
    // The longitude is 0 at full moon, 90 at first quarter, 180 at new moon
    // and 270 at last quarter, and falls: the start is the phase before.
    const Case cases[] = {{0, 0.5},       {0.0001, 0.25}, {45, 0.25},     {90, 0.25},    {90.0001, 0},
                          {180, 0},       {180.0001, 0.75}, {270, 0.75}, {270.0001, 0.5}, {359.9999, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(shadowSearchStartQuarter(c.longitude), c.quarter);
    }
}

TEST(ShadowSearch, StartIsTheMeanPhaseOfTheYearsLunation)
{
    // Meeus, Astronomical Algorithms, 1st ed., ex. 47.a: the new moon of
    // February 1977 is lunation k = -283, mean phase JDE 2443192.94101
    // (printed to 1e-5 day). A start year of 1977.15 gives
    // Int(-282.62) = -283: Int rounds down before 2000 too.
    constexpr double kPrintedToleranceDays = 1e-5;
    EXPECT_NEAR(shadowSearchStartJd(1977.15, 100), 2443192.94101, kPrintedToleranceDays);
    // A quarter on: the first quarter of the same lunation.
    EXPECT_NEAR(shadowSearchStartJd(1977.15, 45) - shadowSearchStartJd(1977.15, 100), 29.530588853 / 4, 1e-6);
    // 2026: k0 = 321.58, lunation 321, the mean new moon of 19 December 2025, 22 h.
    const double jd = shadowSearchStartJd(2026, 100);
    const CalendarDay d = JulianDayToCalendarDay(jd);
    EXPECT_EQ(d.Year, 2025);
    EXPECT_EQ(d.Month, 12);
    EXPECT_EQ(std::floor(d.Day), 19);
}

TEST(ShadowSearch, StartYearMustFollow1582)
{
    EXPECT_FALSE(shadowSearchYearAccepted(1582));
    EXPECT_FALSE(shadowSearchYearAccepted(-100));
    EXPECT_TRUE(shadowSearchYearAccepted(1583));
    EXPECT_FALSE(shadowSearchYearAccepted(2026.5));
    EXPECT_TRUE(search(2026.5, 100, 0, kEveryLatitude).empty());
    EXPECT_TRUE(search(1582, 100, 0, kEveryLatitude).empty());
    const auto rows = search(1583, 100, 0, kEveryLatitude);
    expectEveryLunation(rows, 1583);
}

TEST(ShadowSearch, EveryLunationMatchesAWideTolerance)
{
    for (double year : {1600.0, 1850.0, 2026.0, 2300.0}) {
        for (const char* flag : {"S", "N"}) {
            SCOPED_TRACE(std::to_string(year) + " " + flag);
            const auto rows = search(year, 100, 0, kEveryLatitude, flag);
            EXPECT_GE(rows.size(), 36u);
            EXPECT_LE(rows.size(), 38u);
            expectEveryLunation(rows, year);
            EphemerisWorkValues work;
            for (const ShadowConfigurationRow& r : rows) {
                EXPECT_LT(turnDifference(r.Longitude, 100), kCrossingToleranceDegrees);
                // The row's instant really has the Sun over that longitude.
                const SunSelenographicPoint p = sunSelenographicAt(r.Jd, flag, deliveredTables(), work);
                EXPECT_DOUBLE_EQ(p.Longitude, r.Longitude);
                EXPECT_DOUBLE_EQ(p.Latitude, r.Latitude);
            }
        }
    }
}

TEST(ShadowSearch, LatitudeToleranceKeepsOnlyTheCloseCrossings)
{
    const auto all = search(2026, 100, 0, kEveryLatitude);
    EXPECT_TRUE(search(2026, 100, 5, kEveryLatitude).empty());
    for (float tolerance : {0.25f, 0.5f, 1.0f}) {
        for (double latitude : {-1.0, 0.0, 1.2}) {
            SCOPED_TRACE(std::to_string(tolerance) + " around " + std::to_string(latitude));
            std::vector<double> expected;
            for (const ShadowConfigurationRow& r : all)
                if (static_cast<float>(std::fabs(r.Latitude - latitude)) <= tolerance) expected.push_back(r.Jd);
            std::vector<double> found;
            for (const ShadowConfigurationRow& r : search(2026, 100, latitude, tolerance)) found.push_back(r.Jd);
            EXPECT_EQ(found, expected);
            EXPECT_LT(found.size(), all.size());
        }
    }
}

TEST(ShadowSearch, LatitudeExactlyAtTheToleranceIsKept)
{
    const auto all = search(2026, 100, 0, kEveryLatitude);
    ASSERT_FALSE(all.empty());
    // A target latitude that puts one crossing's latitude exactly a
    // tolerance away, in single precision.
    const ShadowConfigurationRow& r = all[4];
    const double target = r.Latitude - 0.5;
    ASSERT_EQ(static_cast<float>(std::fabs(r.Latitude - target)), 0.5f);
    bool kept = false;
    for (const ShadowConfigurationRow& row : search(2026, 100, target, 0.5f)) kept = kept || row.Jd == r.Jd;
    EXPECT_TRUE(kept);
}

// The step in which the longitude passes through 0 ends below 0; a target
// just below 360 is compared by its angular difference, so that step
// brackets it and no lunation is lost.
TEST(ShadowSearch, TargetJustBelow360MatchesAcrossTheWrap)
{
    for (double target : {359.9, 359.999, 355.0, 0.0, 0.05}) {
        SCOPED_TRACE(target);
        const auto rows = search(2026, target, 0, kEveryLatitude);
        expectEveryLunation(rows, 2026);
        for (const ShadowConfigurationRow& r : rows) {
            EXPECT_LT(turnDifference(r.Longitude, target), kCrossingToleranceDegrees);
            EXPECT_GE(r.Longitude, 0.0);
            EXPECT_LE(r.Longitude, 360.0);
        }
    }
}

// A target near the longitude of the start phase can be crossed up to a day
// before the mean phase; the search starts two days earlier so that the
// first crossing of the start year is not lost (180 in 2003: 3 January).
TEST(ShadowSearch, CrossingJustBeforeTheStartPhaseIsNotLost)
{
    const auto pinned = search(2003, 180, 0, kEveryLatitude);
    ASSERT_FALSE(pinned.empty());
    EXPECT_EQ(pinned.front().Month, 1);
    EXPECT_EQ(pinned.front().Year, 2003);
    for (double target : {0.0, 3.0, 85.0, 90.0, 175.0, 180.0, 265.0, 270.0, 355.0}) {
        for (int year = 1995; year <= 2030; ++year) {
            SCOPED_TRACE(std::to_string(target) + " from " + std::to_string(year));
            expectEveryLunation(search(year, target, 0, kEveryLatitude), year);
        }
    }
}

// The mean last quarter the search starts from for a target above 180 comes
// after the new moon that opens its lunation, and a target just above 180 is
// crossed just before that new moon: in 2000 on 6 January. The search looks
// a lunation further back, so that crossing is listed.
TEST(ShadowSearch, CrossingBeforeTheLastQuartersLunationIsNotLost)
{
    const auto pinned = search(2000, 180.0001, 0, kEveryLatitude);
    ASSERT_FALSE(pinned.empty());
    EXPECT_EQ(pinned.front().Year, 2000);
    EXPECT_EQ(pinned.front().Month, 1);
    EXPECT_EQ(pinned.front().Day, 6);
    for (double target : {0.0001, 90.0001, 180.0001, 181.0, 185.0, 270.0001}) {
        for (int year = 1995; year <= 2030; ++year) {
            SCOPED_TRACE(std::to_string(target) + " from " + std::to_string(year));
            expectEveryLunation(search(year, target, 0, kEveryLatitude), year);
        }
    }
}

// The start counts 12.3685 lunations a year and so comes later against the
// calendar year by year. Up to 5801 it still precedes the first crossing of
// the start year; in 5802 the crossing of a target just above 180 before
// it falls on 1 January when delta T is left out: the year is refused.
TEST(ShadowSearch, LastStartYearServedWholeAndTheFirstOneRefused)
{
    EXPECT_EQ(kLastShadowSearchYear, 5801.0);
    EXPECT_TRUE(shadowSearchYearAccepted(5801));
    EXPECT_FALSE(shadowSearchYearAccepted(5802));
    for (const char* flag : {"S", "N"}) {
        SCOPED_TRACE(flag);
        expectEveryLunation(search(5801, 180.0001, 0, kEveryLatitude, flag), 5801);
        EXPECT_TRUE(search(5802, 180.0001, 0, kEveryLatitude, flag).empty());
    }
    // Where the first year beyond would have started: a lunation and two
    // days before its mean last quarter, after a crossing dated in 5802.
    EphemerisWorkValues work;
    const double start = shadowSearchStartJd(5802, 180.0001) - 29.530588853 - 2.0;
    const auto first = searchLongitudeCrossing(start, 180.0001, "N", deliveredTables(), work);
    ASSERT_TRUE(first);
    const auto before = searchLongitudeCrossing(first->Jd - 35.0, 180.0001, "N", deliveredTables(), work);
    ASSERT_TRUE(before);
    EXPECT_LT(before->Jd, start);
    EXPECT_EQ(shadowConfigurationRow(*before).Year, 5802);
}

// Years no search could serve, typed with an exponent, are refused; an
// instant at which a day can no longer be added, or one that is not a
// number, ends the day steps instead of stepping for ever.
TEST(ShadowSearch, HugeYearsAreRefusedAndTheDayStepsAlwaysEnd)
{
    for (double year : {9999.0, 99999.0, 9e9, 1e15, 1e300, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(year);
        EXPECT_FALSE(shadowSearchYearAccepted(year));
        EXPECT_TRUE(search(year, 100, 0, kEveryLatitude).empty());
    }
    EphemerisWorkValues work;
    for (double jd : {4.8e22, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(jd);
        EXPECT_FALSE(searchLongitudeCrossing(jd, 100, "S", deliveredTables(), work));
    }
}

TEST(ShadowSearch, TargetOutsideOneTurnIsTakenModulo360)
{
    const auto reference = search(2026, 100, 0, kEveryLatitude);
    for (double target : {460.0, -260.0}) {
        SCOPED_TRACE(target);
        const auto rows = search(2026, target, 0, kEveryLatitude);
        ASSERT_EQ(rows.size(), reference.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i].Jd, reference[i].Jd, 1e-6);
    }
    expectEveryLunation(search(2026, 360, 0, kEveryLatitude), 2026);
}

TEST(ShadowSearch, RowTexts)
{
    struct Case {
        const char* source;
        ShadowConfigurationRow row;
        const char* text;
    };
    const Case cases[] = {
        {"southern latitude", {0, 5, 3, 2026, 7, 9, 99.99571, -0.92104}, "05/03/2026     07:09     099,9957    -00,9210"},
        {"zero latitude is northern", {0, 25, 12, 1999, 23, 59, 0.00004, 0.0}, "25/12/1999     23:59     000,0000    +00,0000"},
        {"rounded up to 360", {0, 1, 1, 2000, 0, 0, 359.99996, 1.54321}, "01/01/2000     00:00     360,0000    +01,5432"},
        {"five-digit year", {0, 1, 10, 10001, 12, 0, 250.5, 0.5}, "01/10/10001    12:00     250,5000    +00,5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(formatShadowConfigurationRow(c.row), c.text);
        EXPECT_EQ(formatShadowConfigurationRow(c.row).size(), 45u);
    }
    const std::string header = kShadowConfigurationHeader;
    EXPECT_EQ(header.size(), 47u);
    EXPECT_EQ(header.find("ORA TU"), 15u);
    EXPECT_EQ(header.find("LONG.SEL."), 25u);
    EXPECT_EQ(header.find("LAT.SEL."), 38u);
}

TEST(ShadowSearch, RowTimeIsCutToTheMinute)
{
    struct Case {
        const char* source;
        double jd;
        int day, month, year, hour, minute;
    };
    const Case cases[] = {
        {"13 h 59.9 min", DateToJulian(2026, 3, 5, 13, 59, 54), 5, 3, 2026, 13, 59},
        {"just before midnight", DateToJulian(2026, 12, 31, 23, 59, 59), 31, 12, 2026, 23, 59},
        {"midnight", DateToJulian(2027, 1, 1, 0, 0, 0), 1, 1, 2027, 0, 0},
        {"Gregorian from 15 October 1582", 2299160.5, 15, 10, 1582, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const ShadowConfigurationRow r = shadowConfigurationRow({c.jd, -0.5, 0.1});
        EXPECT_EQ(r.Day, c.day);
        EXPECT_EQ(r.Month, c.month);
        EXPECT_EQ(r.Year, c.year);
        EXPECT_EQ(r.Hour, c.hour);
        EXPECT_EQ(r.Minute, c.minute);
        EXPECT_DOUBLE_EQ(r.Longitude, 359.5);
    }
}

TEST(ShadowSearch, SavedFile)
{
    const std::vector<std::string> rows = {"05/03/2026     07:09     099,9957    -00,9210",
                                           "04/04/2026     01:00     099,9990    +00,0100"};
    const std::string file = shadowConfigurationFile(99.5, -0.25, 0.25f, rows);
    const std::string expected = std::string("LA ORVO - Versione 4.01 per Windows 95/98 \r\n") + kProgramMakers +
                                 "\r\nRicerca di coordinate selenografiche precise\r\n"
                                 "Longitudine selenografica richiesta: 99,5\r\n"
                                 "Latitudine selenografica richiesta : -0,25\r\n"
                                 "Precisione richiesta 1/4\xB0\r\n"
                                 "  DATA         ORA TU    LONG.SEL.    LAT.SEL. \r\n" +
                                 rows[0] + "\r\n" + rows[1] + "\r\n";
    EXPECT_EQ(file, expected);

    struct Case {
        float tolerance;
        const char* line;  // empty: no tolerance line
    };
    const Case cases[] = {{0.25f, "Precisione richiesta 1/4\xB0"},
                          {0.5f, "Precisione richiesta 1/2\xB0"},
                          {1.0f, "Precisione richiesta 1\xB0"},
                          {2.0f, "Precisione richiesta 2\xB0"},
                          {3.0f, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance);
        const std::string f = shadowConfigurationFile(0, 0, c.tolerance, {});
        const std::string tail = std::string("Latitudine selenografica richiesta : 0\r\n") +
                                 (*c.line ? std::string(c.line) + "\r\n" : std::string()) +
                                 kShadowConfigurationHeader + "\r\n";
        ASSERT_GE(f.size(), tail.size());
        EXPECT_EQ(f.substr(f.size() - tail.size()), tail);
    }
}

