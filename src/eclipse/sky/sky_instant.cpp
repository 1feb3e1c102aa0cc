/*
 * Splits a dynamical-time Julian day into the calendar date and universal-time hour held in
 * EclipseState. The date fields stay on the TT day; crossing midnight shows only in EventDayOffset
 * and its flags.
 */
#include "eclipse/sky/sky_instant.hpp"

#include <algorithm>
#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"

namespace orvo {

void StoreEventDate(EclipseState& s, double jd)
{
    double day = 0.0;
    int month = 0;
    int year = 0;
    JulianDayToCalendarDate(jd, day, month, year);
    s.EventDay = day;
    s.EventMonth = month;
    s.EventYear = year;
}

void StoreEventDayOffset(EclipseState& s, double days)
{
    // Clamped before the cast, because converting a double beyond int's range is undefined; NaN
    // and infinities give 0.
    s.EventDayOffset = std::isfinite(days) ? static_cast<int>(std::clamp(days, -1e6, 1e6)) : 0;
    s.EventPrevDay = s.EventDayOffset < 0;
    s.EventNextDay = s.EventDayOffset > 0;
}

double ShownMinutes(double minutes)
{
    constexpr double kLastShownMinute = 59.99;
    // 59.996 would round to 60.00 and is held at 59.99.
    return std::min(std::floor(minutes * 100.0 + 0.5) / 100.0, kLastShownMinute);
}

void SetSkyViewInstant(EclipseState& s, bool fromSelection)
{
    if (fromSelection) {
        if (s.SelectedIndex < 1 || s.SelectedIndex > s.YearTable.Count || !s.YearTable.Rows.contains(s.SelectedIndex))
            return;
        s.EventJd = s.YearTable.Rows[s.SelectedIndex].Jd;
    }
    StoreEventDate(s, s.EventJd);
    const double day = s.EventDay;

    // Universal-time hour of the event's day.
    double hours = (day - std::floor(day) - s.DeltaT) * kHoursPerDay;
    // Whole days between the TT date and the UT date: more than one when
    // delta T reaches a day (the earliest years).
    StoreEventDayOffset(s, std::floor(hours / kHoursPerDay));
    hours -= kHoursPerDay * std::floor(hours / kHoursPerDay);
    // Wrapping a tiny negative hour can round to exactly 24, and NaN fails the test too.
    if (!(hours >= 0.0 && hours < kHoursPerDay)) hours = 0.0;
    s.UtHour = static_cast<int>(std::floor(hours));
    s.UtMinute = static_cast<float>((hours - s.UtHour) * kMinutesPerHour);
}

}  // namespace orvo
