#pragma once
// A month and a year typed in the lunar-events windows (declination extremes,
// node passages), checked as those windows check them.

#include "ephemeris/calendar.hpp"

namespace orvo {

// Days before each month in a common year: a month that is not a whole
// number 1..12 counts 0 days. The lunar-event series take the start of the
// month as a fraction of a 365-day year.
double daysBeforeMonth(double month);

enum class MonthRequestStatus {
    Valid,
    YearZero,      // a typed year of 0, whatever the era: nothing is checked further
    InvalidDate,   // day 1 of the month refused by ContrData (years -4713..6500)
};

struct MonthRequest {
    MonthRequestStatus status = MonthRequestStatus::Valid;
    int beeps = 0;                 // broken rules of the date check (one beep each)
    double Month = 1.0;
    double AstronomicalYear = 0.0;
    CalendarEra Era = CalendarEra::DC;
};

// Checks a typed month and year (historical numbering with its era): year 0
// first, then day 1 of the month with ContrData up to kLunarEventsUpperYear.
MonthRequest checkMonthRequest(double month, double typedYear, CalendarEra era);

}  // namespace orvo
