#include "tools/date_difference.hpp"

#include <cmath>

#include "tools/julian_converter.hpp"
#include "tools/tool_calendar.hpp"

namespace orvo {

namespace {

// Reads one date into out; the problem it has, if any.
DifferenceProblem readDate(const DateFields& fields, ReadDate& out, int& beeps)
{
    out.Day = typedNumberOrNaN(fields.Day);
    out.Month = typedNumberOrNaN(fields.Month);
    out.TypedYear = typedNumberOrNaN(fields.Year);
    out.Era = fields.Era;
    if (std::isnan(out.TypedYear)) return DifferenceProblem::YearNotANumber;
    if (out.TypedYear == 0.0) return DifferenceProblem::YearZero;
    if (out.TypedYear < 0.0) {
        beeps = 1;
        return DifferenceProblem::NegativeYear;
    }
    CalendarDate date;
    date.Year = out.TypedYear;
    date.Era = out.Era;
    const double year = date.astronomicalYear();
    // Any year whose days are counted exactly: the window holds no Julian
    // Day of its own that would bound it.
    const DateCheck check = Contrdate(out.Day, out.Month, year, kLastExactCalendarYear);
    if (!check.valid) {
        beeps = check.beeps;
        return DifferenceProblem::BadDate;
    }
    out.JulianDay = Date2Julian(out.Day, out.Month, year, 0.0, 0.0, 0.0);
    return DifferenceProblem::None;
}

}  // namespace

DateDifference daysBetween(const DateFields& first, const DateFields& second)
{
    DateDifference d;
    d.Which = WhichDate::First;
    d.Problem = readDate(first, d.First, d.Beeps);
    if (d.Problem != DifferenceProblem::None) return d;
    d.Which = WhichDate::Second;
    d.Problem = readDate(second, d.Second, d.Beeps);
    if (d.Problem != DifferenceProblem::None) return d;
    d.Days = std::fabs(d.Second.JulianDay - d.First.JulianDay);
    return d;
}

}  // namespace orvo
