#include "tools/vernal_node.hpp"

#include <cmath>

#include "ephemeris/calendar.hpp"
#include "ephemeris/units.hpp"

namespace orvo {

namespace {

// Mean longitude of the ascending node at J2000, degrees (Meeus, 1st ed.).
constexpr double kAscendingNodeAtJ2000 = 125.044555;
constexpr double kDescendingNodeAtJ2000 = kAscendingNodeAtJ2000 + 180.0;
// First year of the Gregorian leap rule in the day stepping.
constexpr double kFirstGregorianLeapYear = 1583.0;
// The node goes round in 18.6 years: no stage can need more steps than
// these, which only stop a search at years so large that the longitude
// no longer has a meaning.
constexpr int kMaxYearSteps = 40;
constexpr int kMaxMonthSteps = 24;
constexpr int kMaxDaySteps = 64;

bool divisible(double year, double n) { return std::fmod(year, n) == 0.0; }

bool leapYear(double year)
{
    if (!divisible(year, 4.0)) return false;
    if (year >= kFirstGregorianLeapYear && divisible(year, 100.0) && !divisible(year, 400.0)) return false;
    return true;
}

double monthLength(double year, double month)
{
    if (month == 2.0) return leapYear(year) ? 29.0 : 28.0;
    if (month == 4.0 || month == 6.0 || month == 9.0 || month == 11.0) return 30.0;
    return 31.0;
}

}  // namespace

double MeanNodeLongitude(const NodeDate& date, LunarNode node)
{
    const double jd = DateToJulian(date.Year, date.Month, date.Day, 0.0, 0.0, 0.0);
    const double T = (jd - kJ2000) / kDaysPerJulianCentury;
    const double c0 = node == LunarNode::Ascending ? kAscendingNodeAtJ2000 : kDescendingNodeAtJ2000;
    const double L = c0 - ((((T / 60616000.0 - 1.0 / 467410.0) * T - 0.0020762) * T + 1934.1361849) * T);
    return L - kDegreesPerTurn * std::floor(L / kDegreesPerTurn);
}

NodeDate nextCalendarDay(const NodeDate& date)
{
    NodeDate next = date;
    next.Day += 1.0;
    if (next.Day > monthLength(next.Year, next.Month)) {
        next.Day = 1.0;
        next.Month += 1.0;
        if (next.Month > 12.0) {
            next.Month = 1.0;
            next.Year += 1.0;
        }
    }
    return next;
}

NodeDate searchNodeThroughVernalPoint(double astronomicalYear, LunarNode node)
{
    NodeDate date{astronomicalYear, 1.0, 1.0};
    double prev = MeanNodeLongitude(date, node);
    // Whole years from 1 January.
    for (int step = 0; step < kMaxYearSteps; ++step) {
        date.Year += 1.0;
        const double now = MeanNodeLongitude(date, node);
        if (!(now < prev)) break;
        prev = now;
    }
    date.Year -= 1.0;
    // Whole months from the 1st.
    for (int step = 0; step < kMaxMonthSteps; ++step) {
        date.Month += 1.0;
        if (date.Month > 12.0) {
            date.Month = 1.0;
            date.Year += 1.0;
        }
        const double now = MeanNodeLongitude(date, node);
        if (!(now < prev)) break;
        prev = now;
    }
    date.Month -= 1.0;
    if (date.Month < 1.0) {
        date.Month = 12.0;
        date.Year -= 1.0;
    }
    // Days: the last day whose 0h longitude is still before the wrap.
    NodeDate result = date;
    for (int step = 0; step < kMaxDaySteps; ++step) {
        result = date;
        date = nextCalendarDay(date);
        const double now = MeanNodeLongitude(date, node);
        if (!(now < prev)) break;
        prev = now;
    }
    return result;
}

}  // namespace orvo
