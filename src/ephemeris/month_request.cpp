/*
 * Checks a typed month and year by converting the year to astronomical numbering and submitting
 * day 1 of the month to ContrData, and gives the days that precede a month.
 */
#include "ephemeris/month_request.hpp"

#include <array>

namespace orvo {

double daysBeforeMonth(double month)
{
    static constexpr std::array<double, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The comparison is exact: 3 picks entry 2, 59 days, while 2.5 matches nothing and falls
    // through to 0.
    for (std::size_t m = 1; m <= kDaysBefore.size(); ++m)
        if (month == static_cast<double>(m)) return kDaysBefore[m - 1];
    return 0.0;
}

MonthRequest checkMonthRequest(double month, double typedYear, CalendarEra era)
{
    MonthRequest request;
    request.Month = month;
    request.Era = era;
    if (typedYear == 0.0) {
        // Returning here leaves AstronomicalYear and beeps at 0, so a caller has to look at status
        // first.
        request.status = MonthRequestStatus::YearZero;
        return request;
    }
    CalendarDate date;
    date.Day = 1.0;
    date.Month = month;
    date.Year = typedYear;
    date.Era = era;
    request.AstronomicalYear = date.astronomicalYear();
    const DateCheck check = ContrData(1.0, month, request.AstronomicalYear, kLunarEventsUpperYear);
    request.beeps = check.beeps;
    if (!check.valid) request.status = MonthRequestStatus::InvalidDate;
    return request;
}

}  // namespace orvo
