#include "eclipse/sky/sky_instant.hpp"

#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"

namespace orvo {

void SetSkyViewInstant(EclipseState& s, bool fromSelection)
{
    if (fromSelection) {
        if (s.SelectedIndex < 1 || s.SelectedIndex > s.YearTable.Count || !s.YearTable.Rows.contains(s.SelectedIndex))
            return;
        s.EventJd = s.YearTable.Rows[s.SelectedIndex].Jd;
    }
    double day = 0.0;
    int month = 0;
    int year = 0;
    JulianDayToCalendarDate(s.EventJd, day, month, year);
    s.EventDay = day;
    s.EventMonth = month;
    s.EventYear = year;

    // Universal-time hour of the event's day.
    double hours = (day - std::floor(day) - s.DeltaT) * kHoursPerDay;
    s.EventPrevDay = hours < 0.0;
    s.EventNextDay = hours >= kHoursPerDay;
    hours -= kHoursPerDay * std::floor(hours / kHoursPerDay);
    if (!(hours >= 0.0 && hours < kHoursPerDay)) hours = 0.0;
    s.UtHour = static_cast<int>(std::floor(hours));
    s.UtMinute = static_cast<float>((hours - s.UtHour) * kMinutesPerHour);
}

}  // namespace orvo
