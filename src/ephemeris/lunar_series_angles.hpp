#pragma once
// Angle reduction of the lunar event series.

#include <cmath>

namespace orvo {

// An angle in degrees reduced into 0..360 and turned into radians.
inline double lunarSeriesRadians(double degrees)
{
    constexpr double kPi = 3.14159265358979323846;
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0.0)
        reduced += 360.0;
    return reduced * kPi / 180.0;
}

}  // namespace orvo
