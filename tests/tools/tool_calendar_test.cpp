/*
 * Checks the conversions between calendar dates and Julian Days in both directions, and the date
 * check that counts beeps. Dates up to 4 October 1582 follow the Julian calendar and dates from 15
 * October the Gregorian one, with years counted astronomically, so that year 0 exists and is a
 * leap year. The worked table goes through Date2Julian and back through Julian2Date, and later
 * tests pin the reform, the truncated time and the end of the year 99999.
 */
#include <gtest/gtest.h>

#include "tools/tool_calendar.hpp"

using namespace orvo;

namespace {

// Whole dates and times to the second are exact to a few ulps of the Julian Day.
constexpr double kJulianDayToleranceDays = 1e-9;

}  // namespace

TEST(Date2Julian, MatchesWorkedValuesAndConvertsBack)
{
    struct Case {
        const char* source;
        double day, month, year, hour, minute, second;
        double jd;
    };
    // A count ending in .5 is a midnight, as the Julian Day starts at noon: 21:36 is 0.9 of a day,
    // so it ends in .4, and 7:12 is 0.3, so it ends in .8.
    const Case cases[] = {
        {"J2000.0", 1, 1, 2000, 12, 0, 0, 2451545.0},
        {"Gregorian start", 15, 10, 1582, 0, 0, 0, 2299160.5},
        {"last Julian day", 4, 10, 1582, 0, 0, 0, 2299159.5},
        {"epoch of the count", 1, 1, -4712, 12, 0, 0, 0.0},
        {"last day of the year 99999", 31, 12, 99999, 0, 0, 0, 38245308.5},
        {"Meeus ch. 7 table, -1001 Aug 17 21:36", 17, 8, -1001, 21, 36, 0, 1355671.4},
        {"Meeus ch. 7 table, 837 Apr 10 7:12", 10, 4, 837, 7, 12, 0, 2026871.8},
        {"1988 Jan 27", 27, 1, 1988, 0, 0, 0, 2447187.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const double jd = Date2Julian(c.day, c.month, c.year, c.hour, c.minute, c.second);
        EXPECT_NEAR(jd, c.jd, kJulianDayToleranceDays);
        if (c.jd <= 0.0) continue;  // the window converts back only above 0
        // Round-trip through a little more than the instant, since the way back truncates.
        const ToolDateTime d = Julian2Date(c.jd + 1e-7);
        EXPECT_EQ(d.Day, c.day);
        EXPECT_EQ(d.Month, c.month);
        EXPECT_EQ(d.Year, c.year);
        EXPECT_EQ(d.Hour, c.hour);
        EXPECT_EQ(d.Minute, c.minute);
        EXPECT_EQ(d.Second, c.second);
    }
}

// The two functions take their arguments in different orders, day first here and year first there.
// The results must be equal to the last bit, so no tolerance is given.
TEST(Date2Julian, GivesTheValuesOfTheCalculatorsConversion)
{
    for (double y : {-4713.0, -100.0, 0.0, 1582.0, 2000.0, 99999.0})
        for (double m = 1; m <= 12; ++m)
            EXPECT_EQ(Date2Julian(13, m, y, 7, 8, 9), DateToJulian(y, m, 13, 7, 8, 9));
}

TEST(Date2Julian, OctoberOf1582IsOneDayApartAndEachComesBack)
{
    const double gregorian = Date2Julian(15, 10, 1582, 0, 0, 0);
    const double julian = Date2Julian(4, 10, 1582, 0, 0, 0);
    EXPECT_EQ(gregorian - julian, 1.0);
    EXPECT_EQ(Julian2Date(gregorian).Day, 15);
    EXPECT_EQ(Julian2Date(julian).Day, 4);
    // 14 October is taken as a Julian date: the day of 24 October (Gregorian).
    EXPECT_EQ(Julian2Date(Date2Julian(14, 10, 1582, 0, 0, 0)).Day, 24);
}

TEST(Date2Julian, YearZeroIsALeapYear)
{
    EXPECT_EQ(Date2Julian(1, 1, 1, 0, 0, 0) - Date2Julian(1, 1, 0, 0, 0, 0), 366.0);
}

TEST(Julian2Date, J2000ComesBackAtNoon)
{
    const ToolDateTime d = Julian2Date(2451545.0);
    EXPECT_EQ(d.Day, 1);
    EXPECT_EQ(d.Month, 1);
    EXPECT_EQ(d.Year, 2000);
    EXPECT_EQ(d.Hour, 12);
    EXPECT_EQ(d.Minute, 0);
    EXPECT_EQ(d.Second, 0);
}

// The count is 0.9 of a day after midnight of 31 December, which is 21:36:00. The nearest double
// lies slightly below that, so cutting off the fraction gives 21:35:59.
TEST(Julian2Date, TruncatesTheTimeInsteadOfRounding)
{
    // 0.1 day before the first day after the year 99999.
    const ToolDateTime d = Julian2Date(38245309.5 - 0.1);
    EXPECT_EQ(d.Day, 31);
    EXPECT_EQ(d.Month, 12);
    EXPECT_EQ(d.Year, 99999);
    EXPECT_EQ(d.Hour, 21);
    EXPECT_EQ(d.Minute, 35);
    EXPECT_EQ(d.Second, 59);
}

// The conversion itself goes on past the year 99999; this count is one day after the 38245308.5 of
// the worked table.
TEST(Julian2Date, FirstDayAfterTheYear99999)
{
    const ToolDateTime d = Julian2Date(38245309.5);
    EXPECT_EQ(d.Day, 1);
    EXPECT_EQ(d.Month, 1);
    EXPECT_EQ(d.Year, 100000);
}

// A date can break several rules at once and each one beeps, so the count is compared as well as
// the verdict. 29 February is refused in 1500 as in 1700 but passes in 1600.
TEST(Contrdate, BeepsOncePerBrokenRuleWithNoUpperYear)
{
    struct Case {
        const char* source;
        double day, month, year;
        bool valid;
        int beeps;
    };
    const Case cases[] = {
        {"30 Feb 2001: rules 4 and 6", 30, 2, 2001, false, 2},
        {"30 Feb 2000: rule 4", 30, 2, 2000, false, 1},
        {"31 Apr", 31, 4, 2000, false, 1},
        {"day 32 month 13: rules 1 and 2", 32, 13, 2000, false, 2},
        {"29 Feb 1700", 29, 2, 1700, false, 1},
        {"29 Feb 1500", 29, 2, 1500, false, 1},
        {"29 Feb 1600", 29, 2, 1600, true, 0},
        {"29 Feb y = 0", 29, 2, 0, true, 0},
        {"1 Jan -4713", 1, 1, -4713, true, 0},
        {"1 Jan -4714", 1, 1, -4714, false, 1},
        {"no upper bound: 31 Dec 99999", 31, 12, 99999, true, 0},
        {"no upper bound: 1 Jan 7000", 1, 1, 7000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const DateCheck check = Contrdate(c.day, c.month, c.year);
        EXPECT_EQ(check.valid, c.valid);
        EXPECT_EQ(check.beeps, c.beeps);
    }
}
