/*
 * Turns the typed month and year into a checked entry, and computed events into label text. Fault
 * must be read first: after an early return, Month and Year still hold their defaults, 1 and 0.
 */
#include "ephemeris/moon_month_listing.hpp"

#include <cmath>
#include <limits>

#include "ephemeris/work_values.hpp"
#include "platform/user_number.hpp"

namespace orvo {

MonthEntry checkMonthEntry(const std::string& monthText, const std::string& yearText, CalendarEra era)
{
    MonthEntry entry;
    const auto typedYear = parseUserNumber(yearText);
    if (!typedYear) {
        entry.Fault = MonthEntryFault::YearNotNumber;
        entry.Beeps = 1;  // the year rule of the date check
        return entry;
    }
    // Tested before the era is applied, because astronomical year 0 is a real year, 1 BC. Beeps
    // stays 0 here.
    if (*typedYear == 0.0) {
        entry.Fault = MonthEntryFault::YearZero;
        return entry;
    }
    CalendarDate date;
    date.Day = 1.0;
    date.Year = *typedYear;
    date.Era = era;
    entry.Year = date.astronomicalYear();
    // A month that is no number breaks the month rule of the date check.
    const auto month = parseUserNumber(monthText);
    // NaN lets ContrData run even without a month, so year and month faults are counted together
    // in Beeps.
    entry.Month = month ? *month : std::numeric_limits<double>::quiet_NaN();
    const DateCheck check = ContrData(1.0, entry.Month, entry.Year, kLunarEventsUpperYear);
    entry.Beeps = check.beeps;
    if (!check.valid) entry.Fault = MonthEntryFault::InvalidDate;
    return entry;
}

double monthDeltaTDays(const LunarMonthEvents& events)
{
    // Seconds to days: 64.8 s gives 0.00075.
    return events.DeltaTSeconds / kSecondsPerDay;
}

std::string listedDateText(const ListedInstant& instant)
{
    return formatCalendarDate(instant.Day, instant.Month, instant.Year);
}

std::string listedTimeText(const ListedInstant& instant)
{
    // No rounding here: listedInstant has already cut Minute to tenths.
    return formatUserNumber(instant.Hour) + "h " + formatUserNumber(instant.Minute) + "m";
}

std::string apsisDistanceText(double distanceKm)
{
    return formatUserNumber(std::floor(distanceKm));
}

}  // namespace orvo
