#pragma once
// Calendar routines of the Julian Day converter and of the days-between-dates
// window: the date check without an upper year bound, calendar date to Julian
// Day, and Julian Day back to a date with whole hours, minutes and seconds.
// Years are astronomical (1 BC is year 0); the Julian calendar holds up to
// 4 October 1582, the Gregorian one from 15 October 1582.

#include "ephemeris/calendar.hpp"

namespace orvo {

// Largest year the calendar tools take: what their five-character year boxes
// hold, and the last year below kJulianDayLimit.
inline constexpr double kLastToolYear = 99999.0;

// Largest year whose days the double-precision calendar still counts
// exactly: Date2Julian's 365.25 (year + 4716) keeps its quarter days only
// while 1461 (year + 4716) stays below 2^53, that is up to about 6.16e12.
inline constexpr double kLastExactCalendarYear = 6.0e12;

// The date check of the Moon calculators (ContrData) with the tools' bounds:
// the year within -4713..upperYear; 29 February by the Gregorian rule for
// every year. One beep per broken rule.
DateCheck Contrdate(double day, double month, double year, double upperYear = kLastToolYear);

// Julian Day of a date and time of day; the same values as DateToJulian
// (Meeus, Astronomical Algorithms, ch. 7): Gregorian when
// month/100 + year + day/10000 >= 1582.1015. The days-between-dates window
// passes 0h. Nothing is checked.
double Date2Julian(double day, double month, double year, double hour, double minute, double second);

// A calendar date and time, all whole numbers.
struct ToolDateTime {
    double Day = 0.0;
    double Month = 0.0;
    double Year = 0.0;    // astronomical
    double Hour = 0.0;
    double Minute = 0.0;
    double Second = 0.0;
};

// Calendar date and time of a Julian Day, by the steps of J2D without its
// minute carry: hour, minute and second are each truncated, never rounded
// (0.1 day before JD 38245309.5 gives 31 December 99999, 21:35:59). The
// windows pass 0 < JD < 38245309.5, that is up to the end of the year 99999.
ToolDateTime Julian2Date(double JD);

}  // namespace orvo
