#include "ephemeris/delta_t.hpp"

#include <cmath>
#include <cstdint>

namespace orvo {

namespace {

constexpr double kFirstTableYear = 1620.0;
constexpr std::int16_t kLastTableInterval = 185;   // 1990-1992
constexpr double kTenthsPerSecond = 10.0;

}  // namespace

double ApproxDeltaT(double T, const EphemerisTables& tables)
{
    const double y = 2000.0 + 100.0 * T;
    if (y > 2000.0) return 102.3 + 123.5 * T + 32.5 * T * T;
    if (y >= kFirstTableYear) {
        // Entry of the two-year step, the last step extended beyond 1992.
        auto i = static_cast<std::int16_t>(std::floor((y - kFirstTableYear) / 2.0));
        if (i > kLastTableInterval) i = kLastTableInterval;
        const double f = y / 2.0 - i - 810.0;
        const auto k = static_cast<std::size_t>(i);
        const double step = tables.DeltaT[k + 1] - tables.DeltaT[k];
        return (tables.DeltaT[k] + f * step) / kTenthsPerSecond;
    }
    if (y >= 948.0) return 50.6 + 67.5 * T + 22.5 * T * T;
    return 2715.6 + 573.36 * T + 46.5 * T * T;
}

}  // namespace orvo
