#include "eclipse/engine/eclipse_helpers.hpp"

#include <cmath>
#include <cstdlib>

#include "ephemeris/calendar.hpp"
#include "ephemeris/delta_t.hpp"

namespace orvo {

namespace {

// Delta T table: first year and spacing.
constexpr float kDeltaTFirstYear = 1620.0f;
constexpr float kDeltaTLastYear = static_cast<float>(kDeltaTTableLastYear);
constexpr float kMedievalFirstYear = 948.0f;
constexpr int kDeltaTLastInterval = kDeltaTTableCount - 2;

// A whole-minute guard of 0.005 s, and the same part of a degree for hour angles.
constexpr double kTimeRoundingHours = 1.0 / 720000.0;
constexpr double kHourAngleRoundingDegrees = 1.0 / 720000.0;

// Beyond this many turns a reduction by steps would take too long.
constexpr double kMaxStepTurns = 1.0e4;

// The largest Julian day whose year, and the largest angle whose degrees,
// the integer fields hold with room to spare.
constexpr double kMaxJulianDay = 1.0e11;
constexpr double kMaxSplitDegrees = 1.0e9;

}  // namespace

double ComputeDeltaT(const EclipseEphemerisFiles& ephemeris, double T)
{
    const float y = static_cast<float>(2000.0 + 100.0 * T);
    double seconds = 0.0;
    if (y > kDeltaTLastYear) {
        const double tableEnd = ephemeris.DeltaTTable[static_cast<std::size_t>(kDeltaTLastInterval + 1)] / 10.0;
        seconds = DeltaTAfterTable(2000.0 + 100.0 * T, tableEnd);
    } else if (y >= kDeltaTFirstYear) {
        const double half = (static_cast<double>(y) - kDeltaTFirstYear) / 2.0;
        int i = static_cast<int>(std::floor(half));
        if (i > kDeltaTLastInterval) i = kDeltaTLastInterval;
        if (i < 0) i = 0;
        const double f = half - i;
        const double t0 = ephemeris.DeltaTTable[static_cast<std::size_t>(i)];
        const double t1 = ephemeris.DeltaTTable[static_cast<std::size_t>(i + 1)];
        seconds = (t0 + (t1 - t0) * f) / 10.0;
    } else if (y >= kMedievalFirstYear) {
        seconds = 50.6 + 67.5 * T + 22.5 * T * T;
    } else {
        const double u = (static_cast<double>(y) - 1900.0) / 100.0;
        const float minutes = static_cast<float>(0.41 + 1.2053 * u + 0.4992 * u * u + 0.0022 * u * u * u);
        seconds = 60.0 * static_cast<double>(minutes);
    }
    const float secondsSingle = static_cast<float>(seconds);
    return static_cast<double>(static_cast<float>(static_cast<double>(secondsSingle) / kSecondsPerHour / kHoursPerDay));
}

double TimeZoneFromLongitude(double longitude)
{
    const double q = std::fabs(longitude) / 15.0;
    double n = std::floor(q);
    if (q - n >= 0.5) n += 1.0;
    if (longitude < 0.0) return -n;
    return n;
}

void JulianDayToCalendarDate(double jd, double& day, int& month, int& year)
{
    if (!(std::fabs(jd) <= kMaxJulianDay)) jd = 0.0;
    const CalendarDay date = JulianDayToCalendarDay(jd);
    day = date.Day;
    month = static_cast<int>(date.Month);
    year = static_cast<int>(date.Year);
}

void JulianDayToDateAndTime(double jd, double& day, int& month, int& year, int& hour, float& minutes)
{
    JulianDayToCalendarDate(jd, day, month, year);
    const double a = (day - std::trunc(day)) * kHoursPerDay + kTimeRoundingHours;
    hour = static_cast<int>(std::trunc(a));
    minutes = static_cast<float>((a - hour) * 60.0);
}

void FormatEraYear(int year, int& historical, std::string& eraText)
{
    const auto unsignedYear = static_cast<int>(historicalYear(year));
    historical = eraOfYear(year) == CalendarEra::AC ? -unsignedYear : unsignedYear;
    eraText = historical < 0 ? "AC" : "  ";
}

double ArcSin(double x)
{
    if (x >= 1.0) return kHalfPi;
    if (x <= -1.0) return -kHalfPi;
    return std::asin(x);
}

double ArcCos(double x) { return kHalfPi - ArcSin(x); }

void ArcSinDegrees(double x, double& degrees) { degrees = ArcSin(x) * kRadToDeg; }

void ArcTanDegrees(double x, double& degrees) { degrees = std::atan(x) * kRadToDeg; }

double ReduceHours(float hours)
{
    const double q = static_cast<double>(hours) / kHoursPerDay;
    return (q - std::floor(q)) * kHoursPerDay;
}

void ReduceAngleSigned(double& angle)
{
    if (!std::isfinite(angle)) return;
    // Far outside one turn, first bring it near by whole turns.
    if (std::fabs(angle) > kMaxStepTurns * kTwoPi) angle = std::remainder(angle, kTwoPi);
    while (angle > kPi) angle -= kTwoPi;
    while (angle < -kPi) angle += kTwoPi;
}

double ReduceAngle2Pi(double angle) { return angle - std::floor(angle / kTwoPi) * kTwoPi; }

double ParseDecimal(const std::string& text)
{
    // Blanks, tabs and line ends do not count; the first comma is the decimal point.
    std::string s;
    bool commaSeen = false;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') continue;
        if (ch == ',' && !commaSeen) {
            commaSeen = true;
            s += '.';
            continue;
        }
        s += ch;
    }
    // Sign, digits, one point, exponent; stop at the first other character.
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        number += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            number += s[i++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        bool expDigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            exponent += s[j++];
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

std::string SignCharacter(double x) { return x >= 0.0 ? "+" : "-"; }

std::string SignFromWestLetter(const std::string& letter) { return letter == "W" ? "-" : "+"; }

std::string SignFromSouthLetter(const std::string& letter) { return letter == "S" ? "-" : "+"; }

std::string EastWestSuffix(double degrees) { return degrees >= 0.0 ? " E" : " W"; }

std::string NorthSouthSuffix(double degrees) { return degrees >= 0.0 ? " N" : " S"; }

void RadiansToDegMinSec(double angle, int& degrees, int& minutes, double& seconds)
{
    // Half an arc-second away from zero, so that cutting the seconds rounds them.
    double d = angle * kRadToDeg;
    if (!(std::fabs(d) <= kMaxSplitDegrees)) d = 0.0;
    if (d > 0.0) d += 1.0 / 7200.0;
    if (d < 0.0) d -= 1.0 / 7200.0;
    degrees = static_cast<int>(std::trunc(d));
    const double m = (std::fabs(d) - std::abs(degrees)) * 60.0;
    minutes = static_cast<int>(std::trunc(m));
    seconds = (m - minutes) * 60.0;
}

void RadiansToHourMinSec(double angle, int& hours, int& minutes, double& seconds)
{
    // A full turn shows as 24 h; only angles beyond it lose 24 h (the guard
    // added against showing a whole second as the one before does not count).
    double degrees = angle * kRadToDeg;
    if (!(std::fabs(degrees) <= kMaxSplitDegrees)) degrees = 0.0;
    double v = (degrees + kHourAngleRoundingDegrees) / 15.0;
    if (degrees > 360.0) v -= kHoursPerDay;
    hours = static_cast<int>(std::trunc(v));
    const double m = (v - hours) * 60.0;
    minutes = static_cast<int>(std::trunc(m));
    seconds = (m - minutes) * 60.0;
}

}  // namespace orvo
