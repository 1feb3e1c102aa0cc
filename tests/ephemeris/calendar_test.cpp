/*
 * Holds the conversions between calendar dates and Julian Days to worked values, together with the
 * check on typed dates, the reduction of angles to one turn and the writing of years with their
 * era. Years are astronomical, with 0 for 1 BC, except where an era goes with them. DateToJulian
 * is compared with constants first and then supplies the input for the carry and round-trip tests
 * of J2D, so an error in it can show up in those as well. The table-driven tests trace the source
 * of each case, so a failure names its row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/calendar.hpp"

using namespace orvo;

namespace {

// Julian Days of whole dates and of times to the second are exact binary
// fractions or within a few ulps of them; 1e-9 day is 0.1 ms.
constexpr double kJulianDayToleranceDays = 1e-9;
// Minutes computed from a day fraction near JD 2.45e6 carry about 1e-10 day
// of rounding, about 1e-7 minute.
constexpr double kMinuteTolerance = 1e-6;
// Conv returns radians; a few ulps of 2 pi.
constexpr double kRadianTolerance = 1e-13;

// Lets the table for Conv state its expected angles in degrees, though the function returns
// radians.
double radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

TEST(DateToJulian, MatchesWorkedValues)
{
    // The day may have a fraction that carries the time, as in 4.81 October, or the time may be
    // given in hours, minutes and seconds: 18:30:36 is 66636 s, or 0.77125 day after 0h.
    struct Case {
        const char* source;
        double year, month, day, hour, minute, second;
        double jd;
    };
    // Dates before 15 October 1582 count as Julian, even the ten the reform skipped, so 5 October
    // and 15 October 1582 give the same 2299160.5. The two rows for year 0 are 365 days apart from
    // 1 January to 31 December, which makes it a leap year of 366 days. Days begin at noon in this
    // count, hence the .5 of each date at 0h.
    const Case cases[] = {
        {"Gregorian start 15 Oct 1582", 1582, 10, 15, 0, 0, 0, 2299160.5},
        {"last Julian day 4 Oct 1582", 1582, 10, 4, 0, 0, 0, 2299159.5},
        {"5 Oct 1582 taken as Julian", 1582, 10, 5, 0, 0, 0, 2299160.5},
        {"14 Oct 1582 taken as Julian", 1582, 10, 14, 0, 0, 0, 2299169.5},
        {"J2000.0", 2000, 1, 1, 12, 0, 0, 2451545.0},
        {"epoch of the count, y = -4712", -4712, 1, 1, 12, 0, 0, 0.0},
        {"y = -4713 1 Jan 0h", -4713, 1, 1, 0, 0, 0, -365.5},
        {"1 Jan 1 BC (y = 0)", 0, 1, 1, 0, 0, 0, 1721057.5},
        {"31 Dec 1 BC, y = 0 Julian leap year", 0, 12, 31, 0, 0, 0, 1721422.5},
        {"1 Jan AD 1", 1, 1, 1, 0, 0, 0, 1721423.5},
        {"Meeus ex. 7.a", 1957, 10, 4.81, 0, 0, 0, 2436116.31},
        {"Meeus ex. 7.b", 333, 1, 27.5, 0, 0, 0, 1842713.0},
        {"Meeus ch. 7 table, 1987 Jun 19.5", 1987, 6, 19.5, 0, 0, 0, 2446966.0},
        {"Meeus ch. 7 table, 1600 Jan 1", 1600, 1, 1, 0, 0, 0, 2305447.5},
        {"Meeus ch. 7 table, -1000 Feb 29", -1000, 2, 29, 0, 0, 0, 1355866.5},
        {"Meeus ch. 7 table, -1001 Aug 17.9", -1001, 8, 17.9, 0, 0, 0, 1355671.4},
        {"Meeus ch. 7 table, 837 Apr 10.3", 837, 4, 10.3, 0, 0, 0, 2026871.8},
        {"time of day 1992 Apr 12 18:30:36", 1992, 4, 12, 18, 30, 36, 2448725.2712499998},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(DateToJulian(c.year, c.month, c.day, c.hour, c.minute, c.second), c.jd,
                    kJulianDayToleranceDays);
    }
}

TEST(DateToJulian, OctoberOf1582IsOneDayApart)
{
    // The ten skipped dates take no days out of the count, so the difference is 1 and not 11.
    EXPECT_DOUBLE_EQ(DateToJulian(1582, 10, 15, 0, 0, 0) - DateToJulian(1582, 10, 4, 0, 0, 0), 1.0);
}

TEST(J2D, MatchesWorkedValues)
{
    struct Case {
        const char* source;
        double jd;
        double year, month, day, hour, minute;
    };
    // The fraction of 2436116.31 is counted from noon: adding half a day gives 0.81 day after
    // midnight, which is 19.44 hours, or 19 h 26.4 min.
    const Case cases[] = {
        {"Gregorian start", 2299160.5, 1582, 10, 15, 0, 0.0},
        {"last Julian day", 2299159.5, 1582, 10, 4, 0, 0.0},
        {"epoch of the count", 0.0, -4712, 1, 1, 12, 0.0},
        {"J2000.0", 2451545.0, 2000, 1, 1, 12, 0.0},
        {"Meeus ex. 7.c, 1957 Oct 4.81", 2436116.31, 1957, 10, 4, 19, 26.4},
        {"Meeus ch. 7, 1 BC (y = 0) 31 Dec", 1721422.5, 0, 12, 31, 0, 0.0},
        {"Meeus ch. 7 table, -1000 Feb 29", 1355866.5, -1000, 2, 29, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Both precisions must agree here, since none of these times falls in the last seconds of
        // an hour, where they differ.
        for (J2DPrecision p : {J2DPrecision::Full, J2DPrecision::TenthOfMinute}) {
            const J2DResult d = J2D(c.jd, p);
            EXPECT_EQ(d.Year, c.year);
            EXPECT_EQ(d.Month, c.month);
            EXPECT_EQ(d.Day, c.day);
            EXPECT_EQ(d.Hour, c.hour);
            EXPECT_NEAR(d.Minute, c.minute, kMinuteTolerance);
        }
    }
}

TEST(J2D, TenthOfMinuteCarriesTheLastSecondsOfAnHour)
{
    // 43198 s after midnight is 11:59:58 and 43196 s is 11:59:56, one on each side of the point
    // where the carry begins.
    const double at115958 = 2451544.5 + 43198.0 / 86400.0;
    const double at115956 = 2451544.5 + 43196.0 / 86400.0;

    const J2DResult carried = J2D(at115958, J2DPrecision::TenthOfMinute);
    EXPECT_EQ(carried.Day, 1);
    EXPECT_EQ(carried.Hour, 12);
    EXPECT_NEAR(carried.Minute, 0.05, 0.001);  // 3 s past the hour: 5 s step less 2 s
    // The returned Julian Day moves with the carried time, so the date fields and JD still
    // describe one instant.
    EXPECT_GT(carried.JD, at115958);

    const J2DResult kept = J2D(at115956, J2DPrecision::TenthOfMinute);
    EXPECT_EQ(kept.Hour, 11);
    EXPECT_NEAR(kept.Minute, 59.0 + 56.0 / 60.0, kMinuteTolerance);
    // Without a carry the input comes back unchanged, to the last bit.
    EXPECT_EQ(kept.JD, at115956);

    // Full precision leaves the same 11:59:58 in its own hour.
    const J2DResult full = J2D(at115958, J2DPrecision::Full);
    EXPECT_EQ(full.Hour, 11);
    EXPECT_NEAR(full.Minute, 59.0 + 58.0 / 60.0, kMinuteTolerance);
}

TEST(J2D, CarriesIntoTheNextDayAndYear)
{
    // Two seconds before midnight, the 5 s step leads to 3 s after it, or 0.05 minute, and the new
    // hour has to change the day, month and year too.
    const double lastSecondsOf1999 = DateToJulian(1999, 12, 31, 23, 59, 58);
    const J2DResult d = J2D(lastSecondsOf1999, J2DPrecision::TenthOfMinute);
    EXPECT_EQ(d.Year, 2000);
    EXPECT_EQ(d.Month, 1);
    EXPECT_EQ(d.Day, 1);
    EXPECT_EQ(d.Hour, 0);
    EXPECT_LT(d.Minute, 0.1);
}

TEST(J2D, ReturnsEveryDayOfFourCenturiesToDateToJulian)
{
    // Stepping the Julian Day rather than the date crosses October 1582 without meeting a skipped
    // date. Each value is a whole number plus one half, which a double holds exactly, so the
    // comparison can ask for equality.
    for (double jd = DateToJulian(1500, 1, 1, 0, 0, 0); jd < DateToJulian(1900, 1, 1, 0, 0, 0); jd += 1.0) {
        const J2DResult d = J2D(jd, J2DPrecision::TenthOfMinute);
        ASSERT_EQ(DateToJulian(d.Year, d.Month, d.Day, 0, 0, 0), jd) << jd;
        ASSERT_EQ(d.Hour, 0) << jd;
    }
}

TEST(ContrData, BeepsOncePerBrokenRule)
{
    // A date can break several rules at once, so the number of beeps is checked as well as the
    // verdict.
    struct Case {
        const char* source;
        double day, month, year, upper;
        bool valid;
        int beeps;
    };
    // Leap years follow the Gregorian rule in early years too: 29 February is refused in 1500 and
    // -100 but passes in 0 and -4. The 30th of February breaks one rule in a leap year and a
    // second one in a common year. The upper year is itself allowed, so 6000 passes the instant
    // window and 6001 does not.
    const Case cases[] = {
        {"29 Feb 1500, Gregorian rule before 1582", 29, 2, 1500, kLunarEventsUpperYear, false, 1},
        {"29 Feb 1900", 29, 2, 1900, kLunarEventsUpperYear, false, 1},
        {"29 Feb y = -100", 29, 2, -100, kLunarEventsUpperYear, false, 1},
        {"29 Feb 1600", 29, 2, 1600, kLunarEventsUpperYear, true, 0},
        {"29 Feb 2000", 29, 2, 2000, kLunarEventsUpperYear, true, 0},
        {"29 Feb y = 0", 29, 2, 0, kLunarEventsUpperYear, true, 0},
        {"29 Feb y = -4", 29, 2, -4, kLunarEventsUpperYear, true, 0},
        {"29 Feb 2001", 29, 2, 2001, kLunarEventsUpperYear, false, 1},
        {"31 Apr", 31, 4, 2001, kLunarEventsUpperYear, false, 1},
        {"30 Feb 2001: rules 4 and 6", 30, 2, 2001, kLunarEventsUpperYear, false, 2},
        {"30 Feb 2000: rule 4", 30, 2, 2000, kLunarEventsUpperYear, false, 1},
        {"day 32 month 13 year 7000", 32, 13, 7000, kLunarEventsUpperYear, false, 3},
        {"y = -4714", 1, 1, -4714, kLunarEventsUpperYear, false, 1},
        {"y = -4713", 1, 1, -4713, kLunarEventsUpperYear, true, 0},
        {"y = 6000, instant window", 31, 12, 6000, kInstantUpperYear, true, 0},
        {"y = 6000, lunar events", 31, 12, 6000, kLunarEventsUpperYear, true, 0},
        {"y = 6001, instant window", 1, 1, 6001, kInstantUpperYear, false, 1},
        {"y = 6001, lunar events", 1, 1, 6001, kLunarEventsUpperYear, true, 0},
        {"y = 6501, lunar events", 1, 1, 6501, kLunarEventsUpperYear, false, 1},
        {"5 Oct 1582", 5, 10, 1582, kLunarEventsUpperYear, true, 0},
        {"day 1.5 passes", 1.5, 1, 2000, kLunarEventsUpperYear, true, 0},
        {"31 of month 4.5 is none of the 30-day months", 31, 4.5, 2000, kLunarEventsUpperYear, true, 0},
        {"day 0", 0, 1, 2000, kLunarEventsUpperYear, false, 1},
        {"month 0", 1, 0, 2000, kLunarEventsUpperYear, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const DateCheck check = ContrData(c.day, c.month, c.year, c.upper);
        EXPECT_EQ(check.valid, c.valid);
        EXPECT_EQ(check.beeps, c.beeps);
    }
}

TEST(ContrData, ValuesThatAreNotNumbersAreInvalid)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // NaN compares false with every number, so a test for "too small or too large" would let it
    // through. Each value must break exactly one rule.
    EXPECT_EQ(ContrData(nan, 1, 2000, kLunarEventsUpperYear).beeps, 1);
    EXPECT_EQ(ContrData(1, nan, 2000, kLunarEventsUpperYear).beeps, 1);
    EXPECT_EQ(ContrData(1, 1, nan, kLunarEventsUpperYear).beeps, 1);
    // Even without an upper year an infinite year must be refused.
    EXPECT_FALSE(ContrData(1, 1, inf, kNoUpperYear).valid);
    EXPECT_FALSE(ContrData(1, 1, -inf, kNoUpperYear).valid);
}

TEST(Conv, ReducesIntoOneTurnAndGivesRadians)
{
    struct Case {
        const char* source;
        double degrees;
        double reducedDegrees;
    };
    // Whole turns must give 0 and not 2 pi, which the tolerance would not accept. For 1e6 + 45,
    // taking away 2777 turns (999720 degrees) leaves 325.
    const Case cases[] = {
        {"-30", -30.0, 330.0},
        {"720", 720.0, 0.0},
        {"360", 360.0, 0.0},
        {"-360", -360.0, 0.0},
        {"359.999999 stays", 359.999999, 359.999999},
        {"-1e-12", -1e-12, 359.999999999999},
        {"-725", -725.0, 355.0},
        {"1e6 + 45", 1e6 + 45.0, 325.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(Conv(c.degrees), radians(c.reducedDegrees), kRadianTolerance);
    }
}

TEST(Conv, HugeAnglesEndWithinOneTurn)
{
    // Near 1e300 neighbouring doubles lie far more than 360 apart, so taking off one turn at a
    // time would never change the value. Only the range of the result is checked, with both ends
    // allowed.
    const double r = Conv(-1e300);
    EXPECT_GE(r, 0.0);
    EXPECT_LE(r, 2.0 * kPi);
}

TEST(Swap, ExchangesTheValues)
{
    double a = 1.0;
    double b = 2.0;
    // The qualified name makes sure the library's own swap is tested and not the standard one.
    orvo::swap(a, b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(CalendarDate, EraGivesTheAstronomicalYear)
{
    struct Case {
        const char* source;
        double typed;
        CalendarEra era;
        double astronomical;
    };
    // AC turns a year into 1 minus it, whatever its sign, so -5 becomes 6; DC leaves it as typed.
    const Case cases[] = {
        {"1 AC", 1, CalendarEra::AC, 0},
        {"2 AC", 2, CalendarEra::AC, -1},
        {"2000 DC", 2000, CalendarEra::DC, 2000},
        {"-100 DC is already astronomical", -100, CalendarEra::DC, -100},
        {"-5 AC gives a positive year", -5, CalendarEra::AC, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CalendarDate d;
        d.Year = c.typed;
        d.Era = c.era;
        EXPECT_EQ(d.astronomicalYear(), c.astronomical);
    }
}

TEST(CalendarDate, ShowsHistoricalYearAndEra)
{
    // The way back uses the same rule: -43 is shown as 1 + 43 = 44 AC, and year 0 as 1 AC.
    EXPECT_EQ(formatCalendarDate(15, 3, -43), "15/3/44 AC");
    EXPECT_EQ(formatCalendarDate(1, 1, 0), "1/1/1 AC");
    EXPECT_EQ(formatCalendarDate(4, 10, 1582), "4/10/1582 DC");
}

TEST(formatCalendarDate, AnyYearIsWrittenInFullWithoutOverflow)
{
    EXPECT_EQ(formatCalendarDate(15, 3, -43), "15/3/44 AC");
    EXPECT_EQ(formatCalendarDate(1, 1, 123456789012.0), "1/1/123456789012 DC");
    // Beyond the range of a 64-bit integer the digits of the double are written.
    const std::string huge = formatCalendarDate(1, 1, 1e300);
    EXPECT_EQ(huge.substr(0, 5), "1/1/1");
    // "1/1/" has 4 characters, 1e300 has 301 digits and " DC" adds 3.
    EXPECT_EQ(huge.size(), 4 + 301 + 3u);
    // A minus sign would betray a year that had overflowed an integer on its way to text.
    EXPECT_EQ(huge.find('-'), std::string::npos);
    EXPECT_EQ(formatCalendarDate(1, 1, -1e300).substr(0, 5), "1/1/1");
    EXPECT_EQ(formatCalendarDate(1, 1, std::numeric_limits<double>::quiet_NaN()), "1/1/? AC");
}
