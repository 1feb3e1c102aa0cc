#pragma once
// Calendar dates and Julian Days of the Moon calculators: the date check, the
// conversions between a calendar date and a Julian Day, and the reduction of
// an angle into one turn.
//
// Years are astronomical inside (1 BC is year 0, 2 BC is year -1). The
// Julian calendar holds up to 4 October 1582, the Gregorian one from
// 15 October 1582. Int(x) below is floor(x).

#include <limits>
#include <numbers>
#include <string>

#include "ephemeris/units.hpp"

namespace orvo {

inline constexpr double kDegreesPerTurn = 360.0;

// Lowest astronomical year a calculator accepts (4714 BC).
inline constexpr double kLowestCalendarYear = -4713.0;
// Upper year bounds of the date check: the instant ephemeris window, and the
// phases, declination extremes and node passage windows.
inline constexpr double kInstantUpperYear = 6000.0;
inline constexpr double kLunarEventsUpperYear = 6500.0;
// The date check without an upper year bound (the calendar tools).
inline constexpr double kNoUpperYear = std::numeric_limits<double>::infinity();

// The era option beside a typed year: "AC" (before Christ), "DC" (after).
enum class CalendarEra { AC, DC };

// An instant as the user types it: universal time, year in historical
// numbering with its era (there is no year 0).
struct CalendarDate {
    double Day = 1.0;       // 1..31
    double Month = 1.0;     // 1..12
    double Year = 2000.0;   // as typed; never 0 once the window has checked it
    CalendarEra Era = CalendarEra::DC;
    double Hour = 0.0;      // 0..23
    double Minute = 0.0;    // 0..59
    double Second = 0.0;    // 0..59

    // The astronomical year: 1 - Year for "AC", Year unchanged for "DC" (so a
    // negative year typed with "DC" is already astronomical).
    double astronomicalYear() const { return Era == CalendarEra::AC ? 1.0 - Year : Year; }
};

// The historical year of an astronomical year y: y for y >= 1, 1 - y otherwise.
double historicalYear(double astronomicalYear);
// The era of an astronomical year: DC for y > 0, AC otherwise.
CalendarEra eraOfYear(double astronomicalYear);
// "AC" or "DC".
const char* eraText(CalendarEra era);

// A date as the calculators show it: day "/" month "/" historical year, a
// blank and the era, numbers in plain form ("15/3/44 AC" for y = -43).
// Day, month and year are whole numbers; any size is written in full, and a
// number that is not finite shows as "?".
std::string formatCalendarDate(double day, double month, double astronomicalYear);

// The answer of a date check: valid or not, and how many of its rules the
// date broke (the window sounds the system beep once per broken rule).
struct DateCheck {
    bool valid = true;
    int beeps = 0;
};

// Checks a day, month and astronomical year. Rules, each tested whatever the
// others gave: day 1..31; month 1..12; year kLowestCalendarYear..upperYear;
// February at most 29 days; April, June, September, November at most 30;
// 29 February only in a leap year by the Gregorian rule, applied to every
// year (also before 1582, where the conversion counts Julian years: 29
// February 1500 is refused). Numbers are compared as they are: a day of 1.5
// passes, a month of 4.5 is none of the 30-day months. A day, month or year
// that is not a finite number breaks its range rule. Pass kNoUpperYear for
// no upper bound.
DateCheck ContrData(double day, double month, double year, double upperYear);

// Julian Day of a calendar date and time of day (Meeus, Astronomical
// Algorithms, ch. 7, with 30.6 for 30.6001: the same whole days for months
// 3..14).
//   anno: astronomical year; mese: month 1..12; giorno: day of the month;
//   Ora, Minuto, Secondo: time of day (the caller's time scale, UT in the
//   windows).
// Gregorian when mese/100 + anno + giorno/10000 >= 1582.1015, Julian
// otherwise, so 5..14 October 1582 name the days of 15..24 October.
// Nothing is checked; total over finite numbers.
double DateToJulian(double anno, double mese, double giorno, double Ora, double Minuto, double Secondo);

// The calendar date of a Julian Day: the day of the month with the fraction
// of the day, the month and the astronomical year (Meeus, Astronomical
// Algorithms, ch. 7): Julian calendar below JD 2299160.5 (15 October 1582
// 0h), Gregorian from it. A Julian Day that is not a finite number is taken
// as 0. Valid for JD >= -0.5 (year -4712 on).
struct CalendarDay {
    double Day = 0.0;
    double Month = 0.0;  // whole numbers
    double Year = 0.0;
};
CalendarDay JulianDayToCalendarDay(double jd);

// How J2D treats the minutes.
enum class J2DPrecision {
    Full,            // minutes exactly as computed
    TenthOfMinute,   // never above 59.95 minutes, so that a tenth of a minute shown never reads 60.0
};

// A calendar date and time from J2D. Year, Month, Day and Hour are whole
// numbers; Minute keeps its fraction.
struct J2DResult {
    double Year = 0.0;     // astronomical year
    double Month = 0.0;    // 1..12
    double Day = 0.0;      // 1..31
    double Hour = 0.0;     // 0..23
    double Minute = 0.0;   // 0 <= Minute < 60
    double JD = 0.0;       // the instant converted, after the TenthOfMinute step
};

// Calendar date and time of a Julian Day (Meeus, Astronomical Algorithms,
// ch. 7): Julian calendar below JD 2299160.5 (15 October 1582 0h), Gregorian
// from it. With TenthOfMinute, an instant whose minutes exceed 59.95 is moved
// on by 0.00005789 day (5 s) until they do not, so the last three seconds of
// an hour come out as the next hour and less than 0.1 minute; JD of the result
// is the instant after these steps. Valid for JD >= -0.5 (year -4712 on) and
// in practice for every date ContrData accepts.
J2DResult J2D(double JD, J2DPrecision Precisione);

// An angle in degrees reduced into 0..360 degrees and returned in radians.
// Whole turns are taken off keeping the sign, then a negative value is raised
// by 360: -30 gives 330 degrees, 720 gives 0, and -1e-12 gives
// 359.999999999999 degrees. Exactly 360 degrees (2 pi) can come out only of a
// negative angle so small that adding 360 rounds to 360. Total over finite
// angles.
double Conv(double valo);

// The direction of the point (den, num), radians in [0, 2 pi): arctan(num/den),
// plus pi when den < 0, plus 2 pi when num < 0 and den > 0. A zero
// denominator gives the quadrant angle by the sign of the numerator: pi/2
// when num >= 0 (0/0 included), 3 pi/2 when num < 0. Total over finite
// numbers; used for right ascensions and libration angles.
double quadrantArctangent(double num, double den);

// Exchanges two values.
void swap(double& valore1, double& valore2);

}  // namespace orvo
