#pragma once
// Time constants every calculator shares.

namespace orvo {

inline constexpr double kJ2000 = 2451545.0;  // Julian Day of 2000 January 1.5
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kSecondsPerDay = 86400.0;

}  // namespace orvo
