#pragma once
// Numbers as the user types and reads them: the comma is the decimal
// separator (the windows turn a typed "." into ","), as on an Italian system.

#include <string>

#include "platform/result.hpp"

namespace orvo {

// A whole typed number: optional sign, digits, at most one decimal separator
// ("," or "."), optional exponent; blanks around it are ignored. Fails on an
// empty text, on anything else in it, and on a value that is not finite.
Result<double> parseUserNumber(const std::string& text);

// The number with "," as decimal separator and as many digits as it needs to
// read back as the same double ("45,5", "-7", "0,0001").
std::string formatUserNumber(double value);

}  // namespace orvo
