#pragma once
// Units and constants every computation shares: angles, time and the Earth.

#include <numbers>

namespace orvo {

// Angles.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kHalfPi = std::numbers::pi / 2.0;
inline constexpr double kDegToRad = std::numbers::pi / 180.0;
inline constexpr double kRadToDeg = 180.0 / std::numbers::pi;
inline constexpr double kArcsecPerDegree = 3600.0;
inline constexpr double kArcsecToRad = kDegToRad / 3600.0;
inline constexpr double kDegreesPerHour = 15.0;  // of hour angle or right ascension

// Time.
inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kMinutesPerDay = 1440.0;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kJ2000 = 2451545.0;  // Julian Day of 2000 January 1.5
inline constexpr double kDaysPerJulianCentury = 36525.0;

// Time zones in use on Earth, whole hours east positive (local time = UT +
// zone): every reader and writer of a site's zone accepts this range.
inline constexpr int kMinTimeZoneHours = -12;
inline constexpr int kMaxTimeZoneHours = 14;

// Sidereal days per solar day: the rounded rate of the eclipse engine, and
// the full one.
inline constexpr double kSiderealPerSolar = 1.002738;
inline constexpr double kSiderealRate = 1.00273790935;

// The Earth's equatorial radius, km.
inline constexpr double kEarthRadiusKm = 6378.14;

}  // namespace orvo
