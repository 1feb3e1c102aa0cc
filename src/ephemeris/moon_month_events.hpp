#pragma once
// The Moon's perigees, apogees and principal phases that fall in one calendar
// month, in universal time, as the phases and apsides window lists them.

#include <vector>

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/moon_apsides.hpp"
#include "ephemeris/moon_phases.hpp"

namespace orvo {

// A calendar month holds at most this many passages through perigee or
// apogee, and at most this many principal phases.
inline constexpr int kMaxApsidesInMonth = 3;
inline constexpr int kMaxPhasesInMonth = 5;

// Days from the first of the month back to the moment whose delta T serves
// the whole month.
inline constexpr double kMonthDeltaTLeadDays = 60.0;

// An event's instant in universal time, as listed.
struct ListedInstant {
    double JdUt = 0.0;     // Julian Day, UT: Jde - delta T
    double Year = 0.0;     // astronomical year of JdUt
    double Month = 0.0;    // 1..12
    double Day = 0.0;      // 1..31
    double Hour = 0.0;     // 0..23
    double Minute = 0.0;   // cut (not rounded) to tenths, at most 59.9
};

struct ListedApsis {
    ApsisEvent Event;      // K, Jde (TD), DistanceKm, Kind
    ListedInstant Ut;
};

struct ListedPhase {
    PhaseEvent Event;      // K, Jde (TD), Kind
    ListedInstant Ut;
};

// Whether the events of a month were computed.
enum class MonthEventsStatus {
    Computed,
    DateOutOfRange,   // year, month or delta T outside what the series serve: nothing computed
};

// Largest |delta T| a month's events take, seconds: more than the delta T
// formulae give anywhere in -4713..6500 (about two days at -4713).
inline constexpr double kMaxMonthDeltaTSeconds = 1.0e6;

struct LunarMonthEvents {
    MonthEventsStatus Status = MonthEventsStatus::Computed;
    double DeltaTSeconds = 0.0;          // the one delta T used for every event
    std::vector<ListedApsis> Apsides;    // time order, at most kMaxApsidesInMonth
    std::vector<ListedPhase> Phases;     // time order, at most kMaxPhasesInMonth
};

// Julian centuries from J2000.0 of the moment kMonthDeltaTLeadDays before the
// first of the month at 0h (year astronomical, month 1..12): the argument of
// the delta T that serves the month's events.
double lunarMonthDeltaTCenturies(double year, double month);

// The instant, universal time, of an event at jde (TD) with delta T in
// seconds: the date and time from J2D to a tenth of a minute, the minute cut
// to tenths.
ListedInstant listedInstant(double jde, double deltaTSeconds);

// The perigees, apogees and principal phases whose universal-time date (jde
// less deltaTSeconds) lies in the given month. year: astronomical, within
// -4713..6500; month: 1..12 (the date as ContrData accepts it). The rows are
// those of Distanza and fasi from the first of the month, carried on as far
// as the month needs: in the Julian calendar the fixed ten and fifteen rows
// can end before the month does. A year outside -4713..6500, a month outside
// 1..12, or a delta T that is not finite or beyond kMaxMonthDeltaTSeconds
// gives Status DateOutOfRange and no events (outside it the series no longer
// advance with k, and the walk would not end).
LunarMonthEvents lunarEventsOfMonth(double year, double month, double deltaTSeconds);

// The same with the one delta T of the month: ApproxDeltaT at
// lunarMonthDeltaTCenturies(year, month), on the delta T section of tables.
LunarMonthEvents lunarEventsOfMonth(double year, double month, const EphemerisTables& tables);

}  // namespace orvo
