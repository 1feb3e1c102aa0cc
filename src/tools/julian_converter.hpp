#pragma once
// The Julian Day converter's two commands on the texts of its boxes: a
// calendar date and time to a Julian Day, and a Julian Day back to a date.

#include <string>

#include "ephemeris/calendar.hpp"
#include "tools/tool_calendar.hpp"

namespace orvo {

// 0h of the first day after the year 99999: the converter takes Julian Days
// below it.
inline constexpr double kJulianDayLimit = 38245309.5;

// What a command refuses, in the order it checks.
enum class JulianProblem {
    None,
    YearNotANumber,   // the typed year is not a number
    YearZero,         // the typed year is 0
    BadDate,          // the date check failed (day or month not a number included)
    HourRange,        // hour not within 0..23 or not a number
    MinuteRange,      // minute not within 0..59
    SecondRange,      // second not within 0..59
    JulianNotANumber,   // the typed Julian Day is not a number
    JulianTooLarge,   // kJulianDayLimit or more
    JulianNotPositive,  // 0 or less
};

// The boxes of a calendar date and time, as typed.
struct CalendarFields {
    std::string Day, Month, Year;
    CalendarEra Era = CalendarEra::DC;
    std::string Hour, Minute, Second;
};

struct CalendarToJulianAnswer {
    JulianProblem Problem = JulianProblem::None;
    int Beeps = 0;           // one per rule of the date check the date broke
    double JulianDay = 0.0;
};

// Year first (text that is not a number, then 0 refused), then the date check on day, month and
// astronomical year (1 - year under "AC"), then hour, minute, second, then
// Date2Julian. Text that is not a number fails the check of its own box.
CalendarToJulianAnswer convertCalendarToJulian(const CalendarFields& fields);

struct JulianToCalendarAnswer {
    JulianProblem Problem = JulianProblem::None;
    ToolDateTime Date;       // astronomical year; whole numbers, truncated
};

// The Julian Day typed (decimal comma), checked to be a number, then against
// kJulianDayLimit and 0, then Julian2Date.
JulianToCalendarAnswer convertJulianToCalendar(const std::string& julianText);

// A typed number, NaN when the text is not one.
double typedNumberOrNaN(const std::string& text);

}  // namespace orvo
