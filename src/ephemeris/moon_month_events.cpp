#include "ephemeris/moon_month_events.hpp"

#include <cmath>

#include "ephemeris/delta_t.hpp"
#include "ephemeris/units.hpp"

namespace orvo {

namespace {

// No calendar month is longer: an event this many days after the first of
// the month at 0h UT, or later, is past the month.
constexpr double kLongestMonthDays = 31.0;
constexpr double kTenthsPerMinute = 10.0;

// Walks the series from firstK by step, keeping the events whose UT month is
// the given one. At least minimumRows rows are computed, as far as the month's
// end; the start is stepped back while the first row is not before the month.
template <class Event, class MakeEvent, class Listed>
void collectMonth(double firstK, double step, int minimumRows, double month, double jdFirst,
                  double deltaTSeconds, MakeEvent makeEvent, std::vector<Listed>& out)
{
    const double deltaTDays = deltaTSeconds / kSecondsPerDay;
    double k = firstK;
    while (makeEvent(k).Jde - deltaTDays >= jdFirst)
        k -= step;
    for (int row = 0;; ++row, k += step) {
        const Event event = makeEvent(k);
        const double jdUt = event.Jde - deltaTDays;
        if (row >= minimumRows && jdUt >= jdFirst + kLongestMonthDays)
            break;
        const ListedInstant ut = listedInstant(event.Jde, deltaTSeconds);
        if (ut.Month == month)
            out.push_back(Listed{event, ut});
    }
}

bool monthInRange(double year, double month)
{
    return year >= kLowestCalendarYear && year <= kLunarEventsUpperYear && month >= 1.0 && month <= 12.0;
}

}  // namespace

double lunarMonthDeltaTCenturies(double year, double month)
{
    const double jdFirst = DateToJulian(year, month, 1.0, 0.0, 0.0, 0.0);
    return (jdFirst - kMonthDeltaTLeadDays - kJ2000) / kDaysPerJulianCentury;
}

ListedInstant listedInstant(double jde, double deltaTSeconds)
{
    ListedInstant out;
    out.JdUt = jde - deltaTSeconds / kSecondsPerDay;
    const J2DResult date = J2D(out.JdUt, J2DPrecision::TenthOfMinute);
    out.Year = date.Year;
    out.Month = date.Month;
    out.Day = date.Day;
    out.Hour = date.Hour;
    out.Minute = std::floor(date.Minute * kTenthsPerMinute) / kTenthsPerMinute;
    return out;
}

LunarMonthEvents lunarEventsOfMonth(double year, double month, double deltaTSeconds)
{
    LunarMonthEvents out;
    out.DeltaTSeconds = deltaTSeconds;
    if (!monthInRange(year, month) || !(std::fabs(deltaTSeconds) <= kMaxMonthDeltaTSeconds)) {
        out.Status = MonthEventsStatus::DateOutOfRange;
        return out;
    }
    const double jdFirst = DateToJulian(year, month, 1.0, 0.0, 0.0, 0.0);

    collectMonth<ApsisEvent>(firstApsisK(year, month, 1.0), kApsisStepK, kApsisRows, month, jdFirst,
                             deltaTSeconds, apsisEvent, out.Apsides);
    collectMonth<PhaseEvent>(firstPhaseK(year, month, 1.0), kPhaseStepK, kPhaseRows, month, jdFirst,
                             deltaTSeconds, phaseEvent, out.Phases);
    return out;
}

LunarMonthEvents lunarEventsOfMonth(double year, double month, const EphemerisTables& tables)
{
    if (!monthInRange(year, month)) {
        LunarMonthEvents out;
        out.Status = MonthEventsStatus::DateOutOfRange;
        return out;
    }
    return lunarEventsOfMonth(year, month, ApproxDeltaT(lunarMonthDeltaTCenturies(year, month), tables));
}

}  // namespace orvo
