/*
 * Adapts the shared calendar routines to the converter's argument order and to whole-number times,
 * keeping no state.
 */
#include "tools/tool_calendar.hpp"

#include <cmath>

namespace orvo {

DateCheck Contrdate(double day, double month, double year, double upperYear)
{
    return ContrData(day, month, year, upperYear);
}

double Date2Julian(double day, double month, double year, double hour, double minute, double second)
{
    // The year comes first here and the day third, the reverse of this function's own order.
    return DateToJulian(year, month, day, hour, minute, second);
}

ToolDateTime Julian2Date(double JD)
{
    const J2DResult d = J2D(JD, J2DPrecision::Full);
    ToolDateTime out;
    out.Day = d.Day;
    out.Month = d.Month;
    out.Year = d.Year;
    out.Hour = d.Hour;
    // Seconds from the fraction of the minute, then everything truncated.
    const double seconds = (d.Minute - std::floor(d.Minute)) * 60.0;
    out.Minute = std::floor(d.Minute);
    // A minute of 35.99 gives 35 and 59.4 seconds, cut to 59, so no carry into the minute can
    // arise.
    out.Second = std::floor(seconds);
    return out;
}

}  // namespace orvo
