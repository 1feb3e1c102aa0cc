#pragma once
// The first day, on or after 1 January of a year, during which the Moon's
// mean ascending or descending node passes through the vernal point.

namespace orvo {

enum class LunarNode { Ascending, Descending };

// Lowest astronomical year the search accepts (4714 BC), and the highest:
// what the window's five-character year box holds. Far beyond it the mean
// longitude no longer has a meaning.
inline constexpr double kFirstNodeSearchYear = -4713.0;
inline constexpr double kLastNodeSearchYear = 99999.0;

// A calendar date; the year is astronomical.
struct NodeDate {
    double Year = 0.0;
    double Month = 1.0;
    double Day = 1.0;
};

// Mean longitude of the node at 0h of the date (no delta T), degrees in
// 0..360: Meeus, Astronomical Algorithms, 1st ed., ch. 21, with 125.044555
// for the ascending node and 180 degrees more for the descending one. The
// date goes through DateToJulian (Julian calendar before 15 October 1582).
double MeanNodeLongitude(const NodeDate& date, LunarNode node);

// One calendar day on: months of 31, 30 and 28 or 29 days; a leap year is an
// astronomical year divisible by 4, except that from 1583 on a year divisible
// by 100 and not by 400 is not.
NodeDate nextCalendarDay(const NodeDate& date);

// The search, for the astronomical year astronomicalYear (not below
// kFirstNodeSearchYear): whole years, then months, then days, from 1 January
// on, stopping where the longitude stops decreasing (it wrapped from near 0
// to near 360). The result is the day during which the node passes: between
// its 0h and the next day's. Each stage takes at most a few dozen steps.
NodeDate searchNodeThroughVernalPoint(double astronomicalYear, LunarNode node);

}  // namespace orvo
