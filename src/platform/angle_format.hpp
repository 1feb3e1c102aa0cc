#pragma once
// Numbers, angles and times as the windows show them: display patterns of
// digit places ("000.0000", "##.0''", "###,###,### km") with the user's
// decimal comma, and angles split into degrees (or hours), minutes and
// seconds. Every split rounds once, on the whole value, so that seconds that
// round to 60 are carried into the minute and minutes into the degree or
// hour: 59.96" never reads "60.0''".

#include <string>
#include <string_view>

namespace orvo {

// The user's number symbols (an Italian system): decimal comma, thousands
// grouped with a point.
inline constexpr char kUserDecimalSeparator = ',';
inline constexpr char kUserGroupingSymbol = '.';

// value written by a display pattern. The pattern is: leading literal
// characters; the integer digit places, each "0" (a digit, leading zeros
// shown) or "#" (a digit only where the number has one), with "," anywhere
// among them asking for thousands grouped by kUserGroupingSymbol; optionally
// "." and the decimal places ("0" always shown, "#" dropped when trailing
// zeros); then trailing literal characters, copied unchanged (blanks
// included). The value is rounded half away from zero to the decimal places;
// an integer part longer than its places is shown whole; the decimal point is
// written as kUserDecimalSeparator, and left out when no decimal digit is
// shown. A negative value that does not round to zero gets "-" in front of
// everything. Examples: (0.4, "##.0''") -> ".4''"; (5, " 00") -> " 05";
// (368409, "###,###,###,### km") -> "368.409 km"; (0.98329134, "#.########")
// -> ",98329134". Non-finite values give "". decimalSeparator replaces the
// user's one where a text keeps the point (the seconds of the angle texts).
std::string formatPattern(double value, std::string_view pattern, char decimalSeparator = kUserDecimalSeparator,
                          char groupingSymbol = kUserGroupingSymbol);

// The two symbols of a display pattern: what "." and "," of the pattern are
// written as.
struct NumberSymbols {
    char Decimal = kUserDecimalSeparator;
    char Grouping = kUserGroupingSymbol;
};
inline std::string formatPattern(double value, std::string_view pattern, NumberSymbols symbols)
{
    return formatPattern(value, pattern, symbols.Decimal, symbols.Grouping);
}

// How the seconds of a split are taken.
enum class SecondsRounding {
    Nearest,   // rounded to the given decimals, carried into minutes and units
    Down,      // cut to the given decimals (a clock reading), never 60
};

// |value| split into whole units (degrees or hours), minutes and seconds.
struct Sexagesimal {
    bool negative = false;   // value < 0 (also when the units come out 0)
    double units = 0.0;      // whole degrees or hours
    int minutes = 0;         // 0..59
    double seconds = 0.0;    // 0 <= seconds < 60, at the given decimals
};

// Splits value (degrees or hours) with seconds at secondDecimals places
// (0..6). With Nearest the rounding is done on the whole value, so 59.96"
// at one decimal becomes the next minute with 0.0". A value that is not
// finite gives all zeros; minutes and seconds stay within 0..59 however large
// the value.
Sexagesimal splitSexagesimal(double value, int secondDecimals, SecondsRounding rounding);

// |value| (hours) split into whole hours and minutes at minuteDecimals places
// (0..6), rounded (Nearest) or cut (Down) once on the whole value, so that
// minutes that would show as 60 carry into the hour: 0.99999 h at two
// decimals is 1 h 0.00 m, never 0 h 60.00 m. A value that is not finite gives
// zeros.
struct HoursMinutes {
    bool negative = false;
    double hours = 0.0;    // whole hours
    double minutes = 0.0;  // 0 <= minutes < 60, at the given decimals
};
HoursMinutes splitHoursMinutes(double value, int minuteDecimals, SecondsRounding rounding);

// The seconds of the angle and time texts below are written with the user's
// decimal separator, as every other number of the windows ("45,6''",
// " 44,0s").

// An angle in degrees as the ephemeris window writes it: "-" for a negative
// angle, else a blank; the degrees; "°"; a blank and the minutes; "'"; the
// seconds in "##.0''". Tenths: seconds rounded to a tenth (with carry);
// Whole: seconds cut to whole seconds (shown with ",0").
// Examples: 133.162655 -> " 133° 9'45,6''"; -0.5 -> "-0° 30',0''". This and
// the two texts below are empty for a value that is not finite.
enum class SecondsShown { Tenths, Whole };
std::string formatDegreesMinutesSeconds(double degrees, SecondsShown seconds = SecondsShown::Tenths);

// A time or right ascension in hours (not negative): a blank and the hours,
// "h ", a blank and the minutes, "m ", whole seconds in "##.0s" (cut, so
// always ",0"). Example: 8.979 -> " 8h  58m 44,0s".
std::string formatHoursMinutesSeconds(double hours);

// An angle given in arc-seconds as minutes and seconds: a blank and the
// minutes, "'", the seconds rounded to a tenth in "##.0''", carried into the
// minute. Example: 958.4 -> " 15'58,4''".
std::string formatArcMinutesSeconds(double arcseconds);

}  // namespace orvo
