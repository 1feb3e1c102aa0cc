#pragma once
// The pieces the rows of the rise and set tables are made of.

#include <string>

#include "visibility/rise_set.hpp"

namespace orvo {

// A number of at least two digits ("07", "12").
std::string twoDigits(int n);

// hh:mm with two-digit hours and minutes.
std::string clockText(ClockTime t);

// The date a row starts with: two-digit day, "/", two-digit month, "/", the
// year left-aligned in 5 characters ("05/03/2025 ").
std::string rowDate(const DayEvents& day);

}  // namespace orvo
