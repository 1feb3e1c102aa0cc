/*
 * Gives delta T in seconds, choosing the expression by year. ApproxDeltaT turns centuries into a
 * decimal year and interpolates the table, or uses one of two polynomials before 1620. After 1992
 * it hands over to DeltaTAfterTable with the last table entry in seconds. That function runs
 * through the yearly values, bridges 2033 to 2050 with a cubic and then relies on DeltaTCanon.
 */
#include "ephemeris/delta_t.hpp"

#include <cmath>
#include <cstdint>

namespace orvo {

namespace {

constexpr double kFirstTableYear = 1620.0;
constexpr std::int16_t kLastTableInterval = 185;   // 1990-1992
constexpr double kTenthsPerSecond = 10.0;

// Where the pieces of the canon's expressions meet.
constexpr double kCanonRecentEnd = 2005.0;
constexpr double kCanonNearEnd = 2050.0;
constexpr double kCanonFarEnd = 2150.0;

}  // namespace

double DeltaTCanon(double year)
{
    const double t = year - 2000.0;
    if (year < kCanonRecentEnd)
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    if (year < kCanonNearEnd) return 62.92 + t * (0.32217 + t * 0.005589);
    const double u = (year - 1820.0) / 100.0;
    const double parabola = -20.0 + 32.0 * u * u;
    // The correction shrinks to 0 at 2150, so this piece runs into the plain parabola without a
    // step.
    if (year < kCanonFarEnd) return parabola - 0.5628 * (kCanonFarEnd - year);
    return parabola;
}

double DeltaTAfterTable(double year, double tableEndSeconds)
{
    constexpr int kLastIndex = kDeltaTYearlyLastYear - kDeltaTYearlyFirstYear;
    if (year < kDeltaTYearlyFirstYear) {
        // From the tables' last entry to the first yearly value.
        const double f = year - kDeltaTTableLastYear;
        return tableEndSeconds + f * (kDeltaTYearly[0] - tableEndSeconds);
    }
    if (year < kDeltaTYearlyLastYear) {
        // Linear within the year.
        const double whole = std::floor(year);
        // The strict bound above keeps i + 1 inside the array: just below 2033, i is 39 and i + 1
        // the last index, 40. For 2010.25, i is 17 and the result 66.0699 + 0.25 * 0.2547 =
        // 66.1336 s.
        const auto i = static_cast<std::size_t>(whole - kDeltaTYearlyFirstYear);
        return kDeltaTYearly[i] + (year - whole) * (kDeltaTYearly[i + 1] - kDeltaTYearly[i]);
    }
    if (year < kDeltaTCanonFromYear) {
        // Cubic Hermite from the last yearly value, with the last year's
        // change, to the canon's value and rate at 2050 (the rate of its
        // 2050-2150 expression).
        const double span = kDeltaTCanonFromYear - kDeltaTYearlyLastYear;
        const double y0 = kDeltaTYearly[kLastIndex];
        const double rate0 = kDeltaTYearly[kLastIndex] - kDeltaTYearly[kLastIndex - 1];
        // Exactly 2050 fails DeltaTCanon's year < 2050 test, so y1 comes from the piece that rate1
        // differentiates: 149.28 - 56.28 = 93.00 s.
        const double y1 = DeltaTCanon(kDeltaTCanonFromYear);
        // d/dy of -20 + 32 u^2 - 0.5628 (2150 - y), u = (y - 1820) / 100.
        const double u1 = (kDeltaTCanonFromYear - 1820.0) / 100.0;
        const double rate1 = 0.64 * u1 + 0.5628;
        const double s = (year - kDeltaTYearlyLastYear) / span;
        const double s2 = s * s;
        const double s3 = s2 * s;
        // The factor span turns rates per year into rates per unit of s. At s = 0 only y0 remains,
        // at s = 1 only y1.
        return (2.0 * s3 - 3.0 * s2 + 1.0) * y0 + (s3 - 2.0 * s2 + s) * span * rate0 +
               (-2.0 * s3 + 3.0 * s2) * y1 + (s3 - s2) * span * rate1;
    }
    return DeltaTCanon(year);
}

double ApproxDeltaT(double T, const EphemerisTables& tables)
{
    const double y = 2000.0 + 100.0 * T;
    if (y > kDeltaTTableLastYear)
        return DeltaTAfterTable(y, tables.DeltaT[kLastTableInterval + 1] / kTenthsPerSecond);
    if (y >= kFirstTableYear) {
        // Entry of the two-year step.
        auto i = static_cast<std::int16_t>(std::floor((y - kFirstTableYear) / 2.0));
        // At exactly 1992 the floor gives 186, which has no following entry. Held at 185, f
        // becomes 1 and the line ends on entry 186.
        if (i > kLastTableInterval) i = kLastTableInterval;
        // 810 is 1620 / 2, so f is the fraction of the two-year step: 1975 gives i = 177 and f =
        // 0.5.
        const double f = y / 2.0 - i - 810.0;
        const auto k = static_cast<std::size_t>(i);
        const double step = tables.DeltaT[k + 1] - tables.DeltaT[k];
        return (tables.DeltaT[k] + f * step) / kTenthsPerSecond;
    }
    if (y >= 948.0) return 50.6 + 67.5 * T + 22.5 * T * T;
    return 2715.6 + 573.36 * T + 46.5 * T * T;
}

}  // namespace orvo
