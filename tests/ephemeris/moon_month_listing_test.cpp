// The month entry of the phases and apsides window and the numbers of its
// labels.

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/moon_month_listing.hpp"

namespace {

using orvo::CalendarEra;
using orvo::MonthEntryFault;

TEST(MonthEntry, ChecksTheYearFirstThenDayOneOfTheMonth)
{
    struct Case {
        const char* source;
        const char* month;
        const char* year;
        CalendarEra era;
        MonthEntryFault fault;
        int beeps;
        double astronomicalYear;  // when accepted
    };
    // The beeps count the failed checks: year 7000 with month 13 gives two, either fault alone
    // gives one, and year 0 gives none because it ends the entry before the month is looked at.
    // The AC rule is 1 minus the year even for a negative entry, so -5 AC becomes 6. A number too
    // large for a double, such as 1e400, is treated as text that is no number.
    const Case cases[] = {
        {"plain", "3", "2001", CalendarEra::DC, MonthEntryFault::None, 0, 2001},
        {"blanks around", " 3 ", " 2001 ", CalendarEra::DC, MonthEntryFault::None, 0, 2001},
        {"1 AC is year 0", "3", "1", CalendarEra::AC, MonthEntryFault::None, 0, 0},
        {"negative with DC is astronomical", "3", "-100", CalendarEra::DC, MonthEntryFault::None, 0, -100},
        {"negative with AC", "3", "-5", CalendarEra::AC, MonthEntryFault::None, 0, 6},
        {"lowest year", "1", "-4713", CalendarEra::DC, MonthEntryFault::None, 0, -4713},
        {"4714 AC is the lowest year", "1", "4714", CalendarEra::AC, MonthEntryFault::None, 0, -4713},
        {"highest year", "12", "6500", CalendarEra::DC, MonthEntryFault::None, 0, 6500},
        {"year 0", "3", "0", CalendarEra::DC, MonthEntryFault::YearZero, 0, 0},
        {"year 0 AC", "3", "0", CalendarEra::AC, MonthEntryFault::YearZero, 0, 0},
        {"year 0 before a bad month", "13", "0", CalendarEra::DC, MonthEntryFault::YearZero, 0, 0},
        {"6501", "3", "6501", CalendarEra::DC, MonthEntryFault::InvalidDate, 1, 0},
        {"4715 AC", "3", "4715", CalendarEra::AC, MonthEntryFault::InvalidDate, 1, 0},
        {"month 13", "13", "2001", CalendarEra::DC, MonthEntryFault::InvalidDate, 1, 0},
        {"month 13 of 7000", "13", "7000", CalendarEra::DC, MonthEntryFault::InvalidDate, 2, 0},
        {"month no number", "x", "2001", CalendarEra::DC, MonthEntryFault::InvalidDate, 1, 0},
        {"month empty", "", "2001", CalendarEra::DC, MonthEntryFault::InvalidDate, 1, 0},
        {"year no number", "3", "20a1", CalendarEra::DC, MonthEntryFault::YearNotNumber, 1, 0},
        {"year empty", "3", "   ", CalendarEra::DC, MonthEntryFault::YearNotNumber, 1, 0},
        {"year overflows", "3", "1e400", CalendarEra::DC, MonthEntryFault::YearNotNumber, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const orvo::MonthEntry e = orvo::checkMonthEntry(c.month, c.year, c.era);
        EXPECT_EQ(e.Fault, c.fault);
        EXPECT_EQ(e.Beeps, c.beeps);
        // The year column is 0 in the refused rows only to fill the place. The guard is also
        // needed for the conversion below: std::stod throws on "x" or an empty month, while it
        // reads " 3 " as 3.
        if (c.fault == MonthEntryFault::None) {
            EXPECT_EQ(e.Year, c.astronomicalYear);
            EXPECT_EQ(e.Month, std::stod(c.month));
        }
    }
}

// Whole minutes appear without a decimal part, 3 as "3m", and tenths after a comma, 54.5 as
// "54,5m".
TEST(ListingTexts, NumbersInTheirShortestFormWithTheDecimalComma)
{
    orvo::ListedInstant t;
    t.Day = 8;
    t.Month = 3;
    t.Year = 2001;
    t.Hour = 8;
    t.Minute = 54.5;
    EXPECT_EQ(orvo::listedDateText(t), "8/3/2001 DC");
    EXPECT_EQ(orvo::listedTimeText(t), "8h 54,5m");
    t.Hour = 0;
    t.Minute = 3;
    EXPECT_EQ(orvo::listedTimeText(t), "0h 3m");
    // 20.49 x 10 = 204.9 is cut to 204 and divided back to 20.4. The text must show that as 20,4,
    // with no trailing digits from the binary fraction.
    t.Minute = std::floor(20.49 * 10.0) / 10.0;  // as the listing cuts it
    EXPECT_EQ(orvo::listedTimeText(t), "0h 20,4m");
    // Astronomical years from 0 downward are shown as 1 minus the year with AC: 0 becomes 1 AC and
    // -43 becomes 44 AC.
    t.Year = 0;
    EXPECT_EQ(orvo::listedDateText(t), "8/3/1 AC");
    t.Year = -43;
    EXPECT_EQ(orvo::listedDateText(t), "8/3/44 AC");
    // Kilometres are cut, not rounded: 359777.97 would otherwise read 359778.
    EXPECT_EQ(orvo::apsisDistanceText(359777.97), "359777");
    EXPECT_EQ(orvo::apsisDistanceText(405976.7), "405976");
}

TEST(ListingTexts, DeltaTInDays)
{
    orvo::LunarMonthEvents events;
    // A quarter of a day is 21600 s, which divides back by 86400 to 0.25 exactly.
    events.DeltaTSeconds = 86400.0 * 0.25;
    EXPECT_DOUBLE_EQ(orvo::monthDeltaTDays(events), 0.25);
}

}  // namespace
