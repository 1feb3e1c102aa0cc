/*
 * Converts between the texts of a calendar date and a Julian Day in both directions. Each command
 * turns its texts into numbers with typedNumberOrNaN, stops at the first check that fails and only
 * then calls the calendar routine. On a refusal the answer carries the problem and its result
 * keeps the default value.
 */
#include "tools/julian_converter.hpp"

#include <cmath>
#include <limits>

#include "platform/user_number.hpp"

namespace orvo {

namespace {
constexpr double kLastHour = 23.0;
constexpr double kLastMinute = 59.0;
constexpr double kLastSecond = 59.0;

// Both ends are included, so 59 seconds pass and 59.5 do not. NaN fails either comparison, which
// is how unreadable time boxes are refused.
bool within(double value, double low, double high) { return value >= low && value <= high; }
}  // namespace

double typedNumberOrNaN(const std::string& text)
{
    const Result<double> number = parseUserNumber(text);
    return number ? *number : std::numeric_limits<double>::quiet_NaN();
}

CalendarToJulianAnswer convertCalendarToJulian(const CalendarFields& fields)
{
    CalendarToJulianAnswer answer;
    const double day = typedNumberOrNaN(fields.Day);
    const double month = typedNumberOrNaN(fields.Month);
    const double typedYear = typedNumberOrNaN(fields.Year);
    // NaN compares unequal to 0, so without this test unreadable text would get past the zero
    // check below.
    if (std::isnan(typedYear)) {
        answer.Problem = JulianProblem::YearNotANumber;
        return answer;
    }
    if (typedYear == 0.0) {
        answer.Problem = JulianProblem::YearZero;
        return answer;
    }
    CalendarDate date;
    date.Year = typedYear;
    date.Era = fields.Era;
    // Year 1 under "AC" becomes 0 here, which is why a typed 0 has to be refused earlier.
    const double year = date.astronomicalYear();
    // With no upper year given, the default kLastToolYear applies.
    const DateCheck check = Contrdate(day, month, year);
    if (!check.valid) {
        answer.Problem = JulianProblem::BadDate;
        answer.Beeps = check.beeps;
        return answer;
    }
    const double hour = typedNumberOrNaN(fields.Hour);
    const double minute = typedNumberOrNaN(fields.Minute);
    const double second = typedNumberOrNaN(fields.Second);
    if (!within(hour, 0.0, kLastHour)) {
        answer.Problem = JulianProblem::HourRange;
    } else if (!within(minute, 0.0, kLastMinute)) {
        answer.Problem = JulianProblem::MinuteRange;
    } else if (!within(second, 0.0, kLastSecond)) {
        answer.Problem = JulianProblem::SecondRange;
    } else {
        answer.JulianDay = Date2Julian(day, month, year, hour, minute, second);
    }
    return answer;
}

JulianToCalendarAnswer convertJulianToCalendar(const std::string& julianText)
{
    JulianToCalendarAnswer answer;
    const double jd = typedNumberOrNaN(julianText);
    // This has to come first: NaN would otherwise end up in the last refusal and be reported as
    // not positive.
    if (std::isnan(jd)) {
        answer.Problem = JulianProblem::JulianNotANumber;
    } else if (jd >= kJulianDayLimit) {
        answer.Problem = JulianProblem::JulianTooLarge;
    } else if (!(jd > 0.0)) {
        answer.Problem = JulianProblem::JulianNotPositive;
    } else {
        answer.Date = Julian2Date(jd);
    }
    return answer;
}

}  // namespace orvo
