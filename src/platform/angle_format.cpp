/*
 * Splits angles and times into units, minutes and seconds and writes numbers as display text. The
 * split functions turn a value into one whole count of its smallest shown step and take the larger
 * parts off that count, so a carry runs through by itself. The degree and hour texts join the
 * parts of splitSexagesimal, while the arc-second text does its own split in tenths; all three
 * pass their seconds to formatPattern. No state is kept between calls.
 */
#include "platform/angle_format.hpp"

#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

constexpr double kSecondsPerUnit = 3600.0;   // seconds in a degree or an hour
constexpr double kSecondsPerMinute = 60.0;
constexpr double kMinutesPerHour = 60.0;
constexpr int kMaxSecondDecimals = 6;

bool isDigitPlace(char c) { return c == '0' || c == '#'; }

// A whole number held in a double, written in full.
std::string wholeDigits(double whole)
{
    // The largest finite double has 309 digits before the point, so 400 characters hold it with a
    // sign and the terminator.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
}

// Repeated multiplication stays exact here: powers of ten up to 10^22 have an exact double. Zero
// places give 1.
double powerOfTen(int places)
{
    double p = 1.0;
    for (int i = 0; i < places; ++i) p *= 10.0;
    return p;
}

}  // namespace

std::string formatPattern(double value, std::string_view pattern, char decimalSeparator, char groupingSymbol)
{
    if (!std::isfinite(value)) return {};

    // The pattern: literals, integer places, "." and decimal places, literals.
    std::size_t i = 0;
    while (i < pattern.size() && !isDigitPlace(pattern[i]) && pattern[i] != '.') ++i;
    const std::string_view prefix = pattern.substr(0, i);
    int minIntegerDigits = 0;
    bool grouping = false;
    for (; i < pattern.size() && (isDigitPlace(pattern[i]) || pattern[i] == ','); ++i) {
        if (pattern[i] == ',') {
            grouping = true;
            continue;
        }
        // Counting starts at the first "0", and from there a "#" counts too: "##0" asks for 1
        // digit, "000" for 3, "0##" for 3 and "##" for none.
        if (pattern[i] == '0' && minIntegerDigits == 0) minIntegerDigits = 1;
        else if (minIntegerDigits > 0) ++minIntegerDigits;
    }
    int decimalPlaces = 0;
    int minDecimals = 0;
    if (i < pattern.size() && pattern[i] == '.') {
        for (++i; i < pattern.size() && isDigitPlace(pattern[i]); ++i) {
            ++decimalPlaces;
            // The position of the last "0" sets the minimum, so "0##" keeps one decimal and "#0"
            // keeps two.
            if (pattern[i] == '0') minDecimals = decimalPlaces;
        }
    }
    const std::string_view suffix = pattern.substr(i);

    // Round half away from zero to the decimal places, on the whole value.
    const double scaled = std::round(std::fabs(value) * powerOfTen(decimalPlaces));
    std::string digits = wholeDigits(scaled);
    // Zeros in front leave at least one integer digit for the cut below: 0.05 at two places is
    // "5", padded to "005", then cut into "0" and "05".
    if (digits.size() < static_cast<std::size_t>(decimalPlaces) + 1)
        digits.insert(0, static_cast<std::size_t>(decimalPlaces) + 1 - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimalPlaces));
    std::string decimals = digits.substr(integer.size());

    // Integer part: no leading zeros beyond the "0" places; a longer one is
    // shown whole.
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    // An integer part of zeros only becomes empty here; the next step brings back as many as the
    // pattern demands.
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
    if (integer.size() < static_cast<std::size_t>(minIntegerDigits))
        integer.insert(0, static_cast<std::size_t>(minIntegerDigits) - integer.size(), '0');
    if (grouping) {
        // Going from the right keeps the positions still to come valid: 1234567 gets its symbol at
        // 4, then at 1, giving "1.234.567". Padding zeros are grouped as well, so 5 in "0,000"
        // reads "0.005".
        for (std::size_t pos = integer.size(); pos > 3; pos -= 3) integer.insert(pos - 3, 1, groupingSymbol);
    }

    // Decimal part: trailing zeros of the "#" places dropped.
    while (decimals.size() > static_cast<std::size_t>(minDecimals) && decimals.back() == '0') decimals.pop_back();

    std::string text;
    // The sign depends on the rounded number: -0.04 at one place has scaled 0 and gets none.
    if (value < 0.0 && scaled != 0.0) text += '-';
    text += prefix;
    text += integer;
    if (!decimals.empty()) {
        text += decimalSeparator;
        text += decimals;
    }
    text += suffix;
    return text;
}

Sexagesimal splitSexagesimal(double value, int secondDecimals, SecondsRounding rounding)
{
    if (secondDecimals < 0) secondDecimals = 0;
    if (secondDecimals > kMaxSecondDecimals) secondDecimals = kMaxSecondDecimals;
    const double steps = powerOfTen(secondDecimals);   // steps in one second
    const double stepsPerMinute = kSecondsPerMinute * steps;
    const double stepsPerUnit = kSecondsPerUnit * steps;

    // The whole value in steps of the last second decimal, rounded once.
    const double total = std::fabs(value) * stepsPerUnit;
    // At one decimal, 59.96 seconds are 599.6 steps. Nearest makes them 600, which is 1 minute and
    // 0 seconds below; Down makes them 599, which is 59.9 seconds.
    const double n = rounding == SecondsRounding::Nearest ? std::round(total) : std::floor(total);

    Sexagesimal parts;
    if (!std::isfinite(value)) return parts;
    parts.negative = value < 0.0;
    parts.units = std::floor(n / stepsPerUnit);
    const double rest = n - parts.units * stepsPerUnit;
    double minutes = std::floor(rest / stepsPerMinute);
    // Beyond 2^53 steps the rest is not exact any more: no minute is kept.
    if (!(minutes >= 0.0 && minutes < kSecondsPerMinute)) minutes = 0.0;
    // The range check has to come before this cast, since converting a double that int cannot hold
    // is undefined. Its negated form also turns a NaN into 0.
    parts.minutes = static_cast<int>(minutes);
    parts.seconds = (rest - minutes * stepsPerMinute) / steps;
    if (!(parts.seconds >= 0.0 && parts.seconds < kSecondsPerMinute)) parts.seconds = 0.0;
    return parts;
}

HoursMinutes splitHoursMinutes(double value, int minuteDecimals, SecondsRounding rounding)
{
    HoursMinutes parts;
    if (!std::isfinite(value)) return parts;
    if (minuteDecimals < 0) minuteDecimals = 0;
    if (minuteDecimals > kMaxSecondDecimals) minuteDecimals = kMaxSecondDecimals;
    const double steps = powerOfTen(minuteDecimals);  // steps in one minute
    const double stepsPerHour = kMinutesPerHour * steps;

    // The whole value in steps of the last minute decimal, rounded once.
    const double total = std::fabs(value) * stepsPerHour;
    // 0.99999 h at two decimals is 5999.94 steps: Nearest gives 6000, so 1 h and 0 minutes, and
    // Down gives 5999, so 59.99 minutes.
    const double n = rounding == SecondsRounding::Nearest ? std::round(total) : std::floor(total);
    parts.negative = value < 0.0;
    parts.hours = std::floor(n / stepsPerHour);
    parts.minutes = (n - parts.hours * stepsPerHour) / steps;
    if (!(parts.minutes >= 0.0 && parts.minutes < kMinutesPerHour)) parts.minutes = 0.0;
    return parts;
}

std::string formatDegreesMinutesSeconds(double degrees, SecondsShown seconds)
{
    if (!std::isfinite(degrees)) return {};
    const Sexagesimal p = seconds == SecondsShown::Tenths ? splitSexagesimal(degrees, 1, SecondsRounding::Nearest)
                                                          : splitSexagesimal(degrees, 0, SecondsRounding::Down);
    std::string text = p.negative ? "-" : " ";
    text += wholeDigits(p.units);
    text += "°";
    text += " " + std::to_string(p.minutes) + "'";
    // The seconds already lie on a tenth or a whole second, so the rounding inside formatPattern
    // cannot lift them to 60.
    text += formatPattern(p.seconds, "##.0''");
    return text;
}

std::string formatHoursMinutesSeconds(double hours)
{
    if (!std::isfinite(hours)) return {};
    // hours must not be negative: p.negative is not looked at, so the sign would be missing from
    // the text. 8.979 h is 32324.4 seconds, cut to 32324, which leaves 8, 58 and 44.
    const Sexagesimal p = splitSexagesimal(hours, 0, SecondsRounding::Down);
    std::string text = " " + wholeDigits(p.units) + "h ";
    text += " " + std::to_string(p.minutes) + "m ";
    text += formatPattern(p.seconds, "##.0s");
    return text;
}

std::string formatArcMinutesSeconds(double arcseconds)
{
    // Tenths of a second, rounded once, so that 59.96" becomes the next minute.
    constexpr double kTenthsPerSecond = 10.0;
    constexpr double kTenthsPerMinute = kSecondsPerMinute * kTenthsPerSecond;
    if (!std::isfinite(arcseconds)) return {};
    const double tenths = std::round(std::fabs(arcseconds) * kTenthsPerSecond);
    // Minutes are not carried into degrees: 3600 arc-seconds are 36000 tenths and read as 60
    // minutes.
    const double minutes = std::floor(tenths / kTenthsPerMinute);
    const double seconds = (tenths - minutes * kTenthsPerMinute) / kTenthsPerSecond;
    std::string text = arcseconds < 0.0 ? "-" : " ";
    text += wholeDigits(minutes) + "'";
    text += formatPattern(seconds, "##.0''");
    return text;
}

}  // namespace orvo
