#pragma once
// Numbers shown through display patterns such as " 00", "0000 ", "00.00" or
// "  0.000": each 0 is a digit place, leading zeros are shown, the value is
// rounded to the places after the point, an integer part longer than its
// places is shown whole, and every other character of the pattern (blanks
// included) is copied unchanged.

#include <string>

namespace orvo {

// value through pattern; a pattern without a 0 is returned as it is. A
// negative value gets its "-" before the digits; halves of the last place
// are rounded away from zero.
std::string FormatNumberPattern(double value, const std::string& pattern);

}  // namespace orvo
