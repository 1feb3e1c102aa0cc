#pragma once
// Numbers as the calendar and coordinate tools write them: decimal comma, no
// leading blanks or zeros.

#include <string>

namespace orvo {

// General form with at most 15 significant digits, trailing zeros dropped,
// an exponent only below 1e-4 or from 1e15 on in magnitude: 2451545,
// -365,5, 248,033235123457, 1,5E-05.
std::string formatGeneralNumber(double value);

// Plain decimal notation, never an exponent, rounded to 15 significant
// digits: -6,71989200000001 or 0,0000001.
std::string formatPlainNumber(double value);

// A count rounded to a whole number (halves away from zero), its digits
// grouped by three with "." (2.451.545); 0 is "0".
std::string formatGroupedCount(double value);

}  // namespace orvo
