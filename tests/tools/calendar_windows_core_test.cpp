/*
 * Runs date conversions and day counts on text as a user would type it, and compares the answers
 * with tables and single expected values. An answer is a structure with a problem code beside its
 * result, so a refused input is an ordinary outcome and not an exception. Some inputs have two
 * faults, and the tests fix which one is reported. A date at 0h gives a Julian Day that ends in
 * one half. The last test fixes the text forms of numbers, with a comma for decimals and dots
 * between thousands.
 */
#include <gtest/gtest.h>

#include "tools/date_difference.hpp"
#include "tools/julian_converter.hpp"
#include "tools/tool_numbers.hpp"

using namespace orvo;

namespace {

// The arguments are text, so that rows can hold blanks, letters and exponents. A row that gives no
// time stands for 0h, half a day before the noon at which a Julian Day begins: 1/1/2000 with hour
// 12 is 2451545, and without it would be 2451544.5.
CalendarFields fields(const char* d, const char* m, const char* y, CalendarEra era, const char* h = "0",
                      const char* mi = "0", const char* s = "0")
{
    return CalendarFields{d, m, y, era, h, mi, s};
}

// The year 1 AC comes just before the year 1 DC: their first days of January are 1721423.5 -
// 1721057.5 = 366 days apart.
constexpr auto AC = CalendarEra::AC;
constexpr auto DC = CalendarEra::DC;

}  // namespace

// The date is judged before the time: 31 April with hour 24 must report BadDate, not HourRange.
// The beeps are part of the answer: 31 April gives one, 30 February 2001 gives two, and year 0 or
// a bad time gives none.
TEST(convertCalendarToJulian, ChecksInOrderAndConverts)
{
    struct Case {
        const char* source;
        CalendarFields in;
        JulianProblem problem;
        int beeps;
        // Rows that expect a problem hold 0 here as a filler, which the loop does not compare.
        double jd;
    };
    // An AC year y counts as the year 1 - y, so 4713 AC is -4712, and its 1 January at 12h is day
    // 0. The year before has 365 days, so its first day at 0h is -0.5 - 365 = -365.5. Dates that
    // the reform dropped run on into the days after it, which is why 5 October 1582 shares
    // 2299160.5 with 15 October.
    const Case cases[] = {
        {"J2000.0", fields("1", "1", "2000", DC, "12"), JulianProblem::None, 0, 2451545.0},
        {"1/1/1 AC", fields("1", "1", "1", AC), JulianProblem::None, 0, 1721057.5},
        {"1/1/1 DC, a leap year later", fields("1", "1", "1", DC), JulianProblem::None, 0, 1721423.5},
        {"origin of the count", fields("1", "1", "4713", AC, "12"), JulianProblem::None, 0, 0.0},
        {"a year before it", fields("1", "1", "4714", AC), JulianProblem::None, 0, -365.5},
        {"too early", fields("1", "1", "4715", AC), JulianProblem::BadDate, 1, 0},
        {"5 October 1582 is 15 October", fields("5", "10", "1582", DC), JulianProblem::None, 0, 2299160.5},
        {"29/2/1500", fields("29", "2", "1500", DC), JulianProblem::BadDate, 1, 0},
        {"29/2/1600", fields("29", "2", "1600", DC), JulianProblem::None, 0, 2305506.5},
        {"year 0 DC", fields("1", "1", "0", DC), JulianProblem::YearZero, 0, 0},
        {"year 0 AC", fields("1", "1", "0", AC), JulianProblem::YearZero, 0, 0},
        {"hour 24", fields("1", "1", "2000", DC, "24"), JulianProblem::HourRange, 0, 0},
        {"minute 60", fields("1", "1", "2000", DC, "0", "60"), JulianProblem::MinuteRange, 0, 0},
        {"second 60", fields("1", "1", "2000", DC, "0", "0", "60"), JulianProblem::SecondRange, 0, 0},
        {"bad hour after a bad date", fields("31", "4", "2000", DC, "24"), JulianProblem::BadDate, 1, 0},
        {"30 February 2001", fields("30", "2", "2001", DC), JulianProblem::BadDate, 2, 0},
        {"day 32 of month 13", fields("32", "13", "2001", DC), JulianProblem::BadDate, 2, 0},
        {"empty year", fields("1", "1", "", DC), JulianProblem::YearNotANumber, 0, 0},
        {"letters in the year", fields("1", "1", "abc", DC), JulianProblem::YearNotANumber, 0, 0},
        {"year 99999", fields("1", "1", "99999", DC), JulianProblem::None, 0, 38244944.5},
        {"year 1e9 beyond the year boxes", fields("1", "1", "1e9", DC), JulianProblem::BadDate, 1, 0},
        {"year 1e300", fields("1", "1", "1e300", DC), JulianProblem::BadDate, 1, 0},
        {"empty day", fields("", "1", "2000", DC), JulianProblem::BadDate, 1, 0},
        {"letters in the month", fields("1", "x", "2000", DC), JulianProblem::BadDate, 1, 0},
        {"empty hour", fields("1", "1", "2000", DC, ""), JulianProblem::HourRange, 0, 0},
        {"letters in the minutes", fields("1", "1", "2000", DC, "1", "x"), JulianProblem::MinuteRange, 0, 0},
        {"empty seconds", fields("1", "1", "2000", DC, "1", "1", " "), JulianProblem::SecondRange, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const CalendarToJulianAnswer a = convertCalendarToJulian(c.in);
        EXPECT_EQ(a.Problem, c.problem);
        EXPECT_EQ(a.Beeps, c.beeps);
        if (c.problem == JulianProblem::None) {
            // Near 2.4 million a double moves in steps of about 4.7e-10, so this tolerance allows
            // two steps. At 38 million the step is about 7.5e-9, so the row for the year 99999 has
            // to match exactly.
            EXPECT_NEAR(a.JulianDay, c.jd, 1e-9);
        }
    }
}

TEST(convertJulianToCalendar, RefusesOutsideTheRangeAndTruncatesTheTime)
{
    // The forward conversion does give 0 and -365.5, for 4713 and 4714 AC, but this direction
    // accepts only days above 0.
    EXPECT_EQ(convertJulianToCalendar("0").Problem, JulianProblem::JulianNotPositive);
    EXPECT_EQ(convertJulianToCalendar("-365,5").Problem, JulianProblem::JulianNotPositive);
    // An empty text is not read as 0, which would have given JulianNotPositive.
    EXPECT_EQ(convertJulianToCalendar("").Problem, JulianProblem::JulianNotANumber);
    EXPECT_EQ(convertJulianToCalendar("abc").Problem, JulianProblem::JulianNotANumber);
    // The limit is 0h on 1 January 100000: 1 January 99999 is 38244944,5 and has 365 days after it
    // in its year count. The limit itself is already refused.
    EXPECT_EQ(convertJulianToCalendar("38245309,5").Problem, JulianProblem::JulianTooLarge);
    const JulianToCalendarAnswer last = convertJulianToCalendar("38245309,4");
    ASSERT_EQ(last.Problem, JulianProblem::None);
    EXPECT_EQ(last.Date.Day, 31);
    EXPECT_EQ(last.Date.Month, 12);
    EXPECT_EQ(last.Date.Year, 99999);
    // A civil day starts at ,5, so ,4 lies 0.9 day into it, which is 21.6 hours or 21:36:00. The
    // nearest double is about a ten-thousandth of a second lower, and as the time is cut and not
    // rounded, 21:35:59 comes out.
    EXPECT_EQ(last.Date.Hour, 21);
    EXPECT_EQ(last.Date.Minute, 35);
    EXPECT_EQ(last.Date.Second, 59);
    const JulianToCalendarAnswer yearZero = convertJulianToCalendar("1721057,5");
    // The year comes back in the astronomical count, where 1 AC is 0. The forward test gets this
    // same day from 1/1/1 AC.
    EXPECT_EQ(yearZero.Date.Year, 0);
    EXPECT_EQ(yearZero.Date.Day, 1);
}

// The result is a distance without a sign, whichever date comes first. Both dates stand at 0h, so
// 1/1/4713 AC is -0.5 and 1/1/2000 is 2451544.5, which makes 2451545 days.
TEST(daysBetween, CountsDaysBetweenDatesAtZeroHour)
{
    struct Case {
        const char* source;
        DateFields first, second;
        double days;
    };
    // The years 1000000 and 6000000000000 divide by 400 and so have a 29 February, which makes 28
    // February to 1 March two days.
    const Case cases[] = {
        {"from the origin of the Julian Day count", {"1", "1", "2000", DC}, {"1", "1", "4713", AC}, 2451545},
        {"consecutive days", {"16", "3", "2001", DC}, {"15", "3", "2001", DC}, 1},
        {"the same date", {"15", "3", "2001", DC}, {"15", "3", "2001", DC}, 0},
        {"the order does not matter", {"15", "3", "2000", DC}, {"15", "3", "2001", DC}, 365},
        {"across the calendar reform", {"15", "10", "1582", DC}, {"4", "10", "1582", DC}, 1},
        {"year 0 is a leap year", {"1", "1", "1", DC}, {"1", "1", "1", AC}, 366},
        {"a day typed with a leading zero", {"05", "03", "2001", DC}, {"4", "3", "2001", DC}, 1},
        // No upper bound on the year but where the days stop being exact.
        {"year 1000000 is a leap year", {"1", "1", "1000000", DC}, {"1", "1", "1000001", DC}, 366},
        {"year 1000001 is not", {"1", "1", "1000001", DC}, {"1", "1", "1000002", DC}, 365},
        {"the first of March of the year 6e12", {"28", "2", "6000000000000", DC}, {"1", "3", "6000000000000", DC}, 2},
        {"the last exact year", {"1", "1", "5999999999999", DC}, {"31", "12", "5999999999999", DC}, 364},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const DateDifference d = daysBetween(c.first, c.second);
        // A refused row ends the whole test here, so the rows after it do not run.
        ASSERT_EQ(d.Problem, DifferenceProblem::None);
        // Whole day counts of this size are exact in a double, so no tolerance is needed.
        EXPECT_EQ(d.Days, c.days);
    }
}

// Only one date is blamed per call, and the first wins when both are bad. A negative year beeps
// once, while year 0 and a year that is no number stay silent.
TEST(daysBetween, RefusesTheFirstBadDateWithItsOwnCheck)
{
    struct Case {
        const char* source;
        DateFields first, second;
        DifferenceProblem problem;
        WhichDate which;
        int beeps;
    };
    // Fills the other place in a row, so that Which can point only at the bad date.
    const DateFields good{"1", "1", "2000", DC};
    // The year 1e308 would need about 3.7e310 days, more than the largest double, about 1.8e308,
    // so it has to be refused and not counted.
    const Case cases[] = {
        {"year 0 first", {"1", "1", "0", DC}, good, DifferenceProblem::YearZero, WhichDate::First, 0},
        {"year 0 second", good, {"1", "1", "0", AC}, DifferenceProblem::YearZero, WhichDate::Second, 0},
        {"both bad: the first is named", {"1", "1", "0", DC}, {"1", "1", "0", DC}, DifferenceProblem::YearZero,
         WhichDate::First, 0},
        {"negative year first", {"1", "1", "-5", DC}, good, DifferenceProblem::NegativeYear, WhichDate::First, 1},
        {"negative year under AC", good, {"1", "1", "-5", AC}, DifferenceProblem::NegativeYear, WhichDate::Second,
         1},
        {"29 February of a common year", good, {"29", "2", "2001", DC}, DifferenceProblem::BadDate,
         WhichDate::Second, 1},
        {"30 February 2001", {"30", "2", "2001", DC}, good, DifferenceProblem::BadDate, WhichDate::First, 2},
        {"empty day", {"", "1", "2000", DC}, good, DifferenceProblem::BadDate, WhichDate::First, 1},
        {"letters in the month", good, {"1", "gen", "2000", DC}, DifferenceProblem::BadDate, WhichDate::Second, 1},
        {"empty year", {"1", "1", " ", DC}, good, DifferenceProblem::YearNotANumber, WhichDate::First, 0},
        {"letters in the year", good, {"1", "1", "duemila", DC}, DifferenceProblem::YearNotANumber, WhichDate::Second,
         0},
        {"year 1e300", {"1", "1", "1e300", DC}, good, DifferenceProblem::BadDate, WhichDate::First, 1},
        {"beyond the exact days", good, {"1", "1", "6000000000001", DC}, DifferenceProblem::BadDate,
         WhichDate::Second, 1},
        {"year 1e14", {"1", "1", "1e14", DC}, good, DifferenceProblem::BadDate, WhichDate::First, 1},
        {"year 9e99", good, {"1", "1", "9e99", DC}, DifferenceProblem::BadDate, WhichDate::Second, 1},
        {"year 1e308", {"1", "1", "1e308", DC}, good, DifferenceProblem::BadDate, WhichDate::First, 1},
        {"before 4713 AC", {"1", "1", "4715", AC}, good, DifferenceProblem::BadDate, WhichDate::First, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const DateDifference d = daysBetween(c.first, c.second);
        EXPECT_EQ(d.Problem, c.problem);
        EXPECT_EQ(d.Which, c.which);
        EXPECT_EQ(d.Beeps, c.beeps);
    }
}

TEST(toolNumbers, GeneralPlainAndGroupedForms)
{
    EXPECT_EQ(formatGeneralNumber(2451545.0), "2451545");
    EXPECT_EQ(formatGeneralNumber(-365.5), "-365,5");
    EXPECT_EQ(formatGeneralNumber(1721057.5), "1721057,5");
    EXPECT_EQ(formatGeneralNumber(0.0), "0");
    // Fifteen significant digits are kept, three before the comma and twelve after it, and the
    // last is rounded up from 6 to 7.
    EXPECT_EQ(formatGeneralNumber(248.03323512345678), "248,033235123457");
    EXPECT_EQ(formatGeneralNumber(1.5e-5), "1,5E-05");
    EXPECT_EQ(formatPlainNumber(-6.719892), "-6,719892");
    // The plain form writes out its zeros, where the general form turns to an exponent for a small
    // value such as 1,5E-05.
    EXPECT_EQ(formatPlainNumber(1e-7), "0,0000001");
    EXPECT_EQ(formatPlainNumber(90.0), "90");
    EXPECT_EQ(formatPlainNumber(1e20), "100000000000000000000");
    // Dots are set every three digits from the right, so 365 gets none and 1000 gets one.
    EXPECT_EQ(formatGroupedCount(2451545.0), "2.451.545");
    EXPECT_EQ(formatGroupedCount(0.0), "0");
    EXPECT_EQ(formatGroupedCount(365.0), "365");
    EXPECT_EQ(formatGroupedCount(1000.0), "1.000");
}
