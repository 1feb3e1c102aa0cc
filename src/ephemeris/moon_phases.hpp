#pragma once
// The Moon's principal phases (new moon, first quarter, full moon, last
// quarter) by the method of J. Meeus, Astronomical Algorithms, 1st ed. (1991),
// ch. 47 "Phases of the Moon", with the coefficients of that edition. Instants
// are Julian Ephemeris Days in dynamical time (TD).

#include <array>

namespace orvo {

enum class PhaseKind { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// Rows that fasi fills.
inline constexpr int kPhaseRows = 15;
// Step of the lunation number from one principal phase to the next.
inline constexpr double kPhaseStepK = 0.25;

struct PhaseEvent {
    double K = 0.0;     // lunation number, a multiple of 0.25 (0 is the new moon of 2000 Jan 6)
    double Jde = 0.0;   // instant of the phase, Julian Ephemeris Day (TD)
    PhaseKind Kind = PhaseKind::NewMoon;
};

// Fifteen successive phases in time order.
using PhaseEventTable = std::array<PhaseEvent, kPhaseRows>;

// The date as a year with a fraction: year + (day + days before the month) / 365,
// the days before the month taken from a common year with no leap day; a month
// that is not a whole number 1..12 adds no days. year: astronomical (1 BC is 0).
// The start of both the phase and the apsis series.
double lunarSeriesYear(double year, double month, double day);

// The phase of lunation number k: k - floor(k) is 0 new moon, 0.25 first
// quarter, 0.5 full moon, 0.75 last quarter (the same for negative k). A k
// that is not finite gives NewMoon.
PhaseKind phaseKind(double k);

// The true instant of the phase of lunation number k (a multiple of 0.25),
// Julian Ephemeris Day (TD): mean phase (47.1), the periodic terms of the
// phase's table, the quarter correction W and the fourteen planetary terms
// (Meeus ch. 47). Good to well under a minute for some centuries around
// 2000; usable, with a growing error, over the years -4713..6500.
double phaseJde(double k);

// The row of phase k: K, phaseJde(k), phaseKind(k).
PhaseEvent phaseEvent(double k);

// A raw lunation number moved to a multiple of 0.25: |k| rounded up to the
// next quarter, then one quarter towards the past. So for k >= 0 the largest
// multiple below k, for k < 0 one quarter below the largest multiple at or
// below k (1.1 gives 1.0, -1.1 gives -1.5).
double roundPhaseK(double k);

// The first lunation number of fasi for the date (astronomical year, month
// 1..12, day): roundPhaseK((year with fraction - 60/365 - 2000) * 12.3685),
// some 60 to 75 days before the date.
double firstPhaseK(double year, double month, double day);

// Fifteen successive phases from firstPhaseK(year, month, day), each a quarter
// of a lunation after the previous one. They can end before the end of the
// month of the date, mostly in the Julian calendar, where the year with a
// fraction drifts from the lunations: the phases of a whole month come from
// lunarEventsOfMonth (moon_month_events.hpp).
PhaseEventTable fasi(double year, double month, double day);

}  // namespace orvo
