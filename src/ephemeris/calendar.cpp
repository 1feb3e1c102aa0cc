#include "ephemeris/calendar.hpp"

#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

// First instant of the Gregorian calendar as the conversions test it:
// month/100 + year + day/10000 of 15 October 1582.
constexpr double kGregorianSwitchKey = 1582.1015;
// First whole Julian Day number of the Gregorian calendar (15 October 1582).
constexpr double kGregorianFirstDayNumber = 2299161.0;
// Five seconds in days, the step that keeps the minutes of J2D at most 59.95.
constexpr double kMinuteCarryStepDays = 0.00005789;
constexpr double kMinutesCarryAbove = 59.95;

double Int(double x) { return std::floor(x); }

bool divisibleBy(double year, double n) { return year / n - Int(year / n) == 0.0; }

}  // namespace

double historicalYear(double astronomicalYear)
{
    return astronomicalYear >= 1.0 ? astronomicalYear : 1.0 - astronomicalYear;
}

CalendarEra eraOfYear(double astronomicalYear)
{
    return astronomicalYear > 0.0 ? CalendarEra::DC : CalendarEra::AC;
}

const char* eraText(CalendarEra era) { return era == CalendarEra::AC ? "AC" : "DC"; }

// A whole number held in a double, written in full whatever its size; the
// fraction of a number that is not whole is cut.
static std::string plainNumber(double whole)
{
    if (!std::isfinite(whole)) return "?";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::trunc(whole) + 0.0);
    return buffer;
}

std::string formatCalendarDate(double day, double month, double astronomicalYear)
{
    return plainNumber(day) + "/" + plainNumber(month) + "/" + plainNumber(historicalYear(astronomicalYear)) +
           " " + eraText(eraOfYear(astronomicalYear));
}

DateCheck ContrData(double day, double month, double year, double upperYear)
{
    DateCheck check;
    auto rule = [&check](bool broken) {
        if (broken) {
            check.valid = false;
            ++check.beeps;
        }
    };
    // Written so that a value that is not a number breaks its rule too.
    rule(!(day >= 1.0 && day <= 31.0));
    rule(!(month >= 1.0 && month <= 12.0));
    rule(!(year >= kLowestCalendarYear && year <= upperYear && std::isfinite(year)));
    rule(month == 2.0 && day > 29.0);
    rule((month == 4.0 || month == 6.0 || month == 9.0 || month == 11.0) && day > 30.0);
    // Leap years by the Gregorian rule, for every year.
    rule(month == 2.0 && day > 28.0 && !divisibleBy(year, 4.0));
    rule(month == 2.0 && day > 28.0 && divisibleBy(year, 100.0) && !divisibleBy(year, 400.0));
    return check;
}

double DateToJulian(double anno, double mese, double giorno, double Ora, double Minuto, double Secondo)
{
    // Day of the month with the time of day as a fraction.
    const double d = Ora / 24.0 + giorno + Minuto / 1440.0 + Secondo / 86400.0;
    // January and February count as months 13 and 14 of the year before.
    double Y = anno;
    double M = mese;
    if (mese <= 2.0) {
        Y = anno - 1.0;
        M = mese + 12.0;
    }
    // Gregorian correction, dropped before the calendar switch.
    const double A = Int(Y / 100.0);
    double B = 2.0 - A + Int(A / 4.0);
    if (mese / 100.0 + anno + giorno / 10000.0 < kGregorianSwitchKey) B = 0.0;
    return Int(365.25 * (Y + 4716.0)) + Int(30.6 * (M + 1.0)) + d + B - 1524.5;
}

CalendarDay JulianDayToCalendarDay(double jd)
{
    if (!std::isfinite(jd)) jd = 0.0;
    // Day number and fraction of the day from midnight.
    const double Z = Int(jd + 0.5);
    const double F = jd + 0.5 - Z;
    // Gregorian correction from 15 October 1582.
    double A = Z;
    if (Z >= kGregorianFirstDayNumber) {
        const double alpha = Int((Z - 1867216.25) / 36524.25);
        A = Z + 1.0 + alpha - Int(alpha / 4.0);
    }
    const double B = A + 1524.0;
    const double C = Int((B - 122.1) / 365.25);
    const double D = Int(365.25 * C);
    const double E = Int((B - D) / 30.6001);
    CalendarDay out;
    out.Day = B - D - Int(30.6001 * E) + F;
    out.Month = E < 14.0 ? E - 1.0 : E - 13.0;
    out.Year = out.Month > 2.0 ? C - 4716.0 : C - 4715.0;
    return out;
}

J2DResult J2D(double JD, J2DPrecision Precisione)
{
    J2DResult out;
    CalendarDay date;
    for (;;) {
        // Day of the month with its fraction, then hours and minutes.
        date = JulianDayToCalendarDay(JD);
        const double h = (date.Day - Int(date.Day)) * 24.0;
        out.Minute = (h - Int(h)) * 60.0;
        out.Hour = Int(h);
        if (Precisione != J2DPrecision::TenthOfMinute || !(out.Minute > kMinutesCarryAbove)) break;
        JD += kMinuteCarryStepDays;
    }
    out.Month = date.Month;
    out.Year = date.Year;
    out.Day = Int(date.Day);
    out.JD = JD;
    return out;
}

double Conv(double valo)
{
    // Whole turns off, the remainder keeping the sign of the angle.
    valo = std::fmod(valo, kDegreesPerTurn);
    if (valo < 0.0) valo += kDegreesPerTurn;
    if (valo > kDegreesPerTurn) valo -= kDegreesPerTurn;
    return kPi * valo / 180.0;
}

double quadrantArctangent(double num, double den)
{
    if (den == 0.0) return num < 0.0 ? 1.5 * kPi : 0.5 * kPi;
    const double angle = std::atan(num / den);
    if (den < 0.0) return angle + kPi;
    if (num < 0.0) return angle + 2.0 * kPi;
    return angle;
}

void swap(double& valore1, double& valore2)
{
    const double former = valore1;
    valore1 = valore2;
    valore2 = former;
}

}  // namespace orvo
