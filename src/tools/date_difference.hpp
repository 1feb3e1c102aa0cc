#pragma once
// The days between two calendar dates, each at 0h, from the texts of the
// days-between-dates window's boxes.

#include <string>

#include "ephemeris/calendar.hpp"

namespace orvo {

// A date as typed: day, month, year (without sign) and its era.
struct DateFields {
    std::string Day, Month, Year;
    CalendarEra Era = CalendarEra::DC;
};

enum class DifferenceProblem {
    None,
    YearNotANumber,  // the typed year is not a number
    YearZero,      // the typed year is 0
    NegativeYear,  // a typed year with a minus sign (the era says the side)
    BadDate,       // the date check failed (day or month not a number included)
};

enum class WhichDate { First, Second };

// One date read: the numbers typed and its Julian Day at 0h.
struct ReadDate {
    double Day = 0.0;
    double Month = 0.0;
    double TypedYear = 0.0;
    CalendarEra Era = CalendarEra::DC;
    double JulianDay = 0.0;
};

struct DateDifference {
    DifferenceProblem Problem = DifferenceProblem::None;
    WhichDate Which = WhichDate::First;  // the date refused
    int Beeps = 0;                       // one per broken rule of the date check
    ReadDate First, Second;
    double Days = 0.0;                   // |JD2 - JD1|
};

// The first date is read, checked and converted before the second is read,
// so a refusal names the first bad date. Each date: the year (text that is
// not a number refused, 0 refused, a
// negative one refused), the date check on the astronomical year (1 - year
// under "AC") up to kLastExactCalendarYear, then Date2Julian at 0h.
DateDifference daysBetween(const DateFields& first, const DateFields& second);

}  // namespace orvo
