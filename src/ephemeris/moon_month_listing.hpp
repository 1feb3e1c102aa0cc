#pragma once
// The month and year typed in the phases and apsides window, checked, and the
// numbers of its listing as the labels write them.

#include <string>

#include "ephemeris/calendar.hpp"
#include "ephemeris/moon_month_events.hpp"

namespace orvo {

// Why a typed month and year cannot be computed.
enum class MonthEntryFault {
    None,
    YearNotNumber,   // the year box holds no number
    YearZero,        // a year of 0, whatever the era
    InvalidDate,     // day 1 of the month refused by ContrData (also a month that is no number)
};

struct MonthEntry {
    MonthEntryFault Fault = MonthEntryFault::None;
    int Beeps = 0;               // one system beep per broken rule of the date check
    double Month = 1.0;          // as typed
    double Year = 0.0;           // astronomical year (the era applied)
};

// Reads the month and year boxes with the user's decimal comma and checks
// them in this order: the year must be a number, then not 0; the era turns it
// into an astronomical year; then day 1 of the month must pass ContrData with
// years kLowestCalendarYear..kLunarEventsUpperYear. A month that is no number
// fails the date check. Never throws, whatever the texts.
MonthEntry checkMonthEntry(const std::string& monthText, const std::string& yearText, CalendarEra era);

// EclipseState.DeltaT (days) of a month's listing.
double monthDeltaTDays(const LunarMonthEvents& events);

// The date of a listed event: day/month/historical year and its era
// ("8/3/2001 DC", "30/5/1573 DC", "3/4/44 AC").
std::string listedDateText(const ListedInstant& instant);

// The time of a listed event: the hour, "h ", the minute with at most one
// decimal and the decimal comma, "m" ("8h 54,5m", "0h 3m").
std::string listedTimeText(const ListedInstant& instant);

// The Earth-Moon distance of an apsis in whole kilometres, cut, not rounded
// (359777.9 km is "359777").
std::string apsisDistanceText(double distanceKm);

}  // namespace orvo
