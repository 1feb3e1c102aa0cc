/*
 * Finds the Moon's perigees and apogees, with time and distance, from a passage number k.
 * firstApsisK turns a date into a starting k, and Distanza steps k through the rows of its table,
 * calling apsisEvent for each. An event depends on k alone: a mean passage plus a sum of sines
 * gives the time, and a mean parallax plus a sum of cosines gives the distance. Whole k selects
 * the perigee tables and fractional k the apogee tables, so k has to stay exact through rounding
 * and stepping.
 */
#include "ephemeris/moon_apsides.hpp"

#include <cmath>

#include "ephemeris/calendar.hpp"
#include "ephemeris/moon_phases.hpp"
#include "ephemeris/units.hpp"

// The coefficients below are those of Meeus, Astronomical Algorithms, 1st ed.,
// ch. 48 (the periodic terms are unchanged in the 2nd ed., ch. 50). The tables
// were transcribed from the npm package astronomia 4.3.0 (MIT licence,
// Copyright 2013 Sonia Keys, 2016 commenthol), file apsis.js, and checked
// against the book; the mean passage and the mean arguments are those of the
// 1st edition.

namespace orvo {

namespace {

// Julian centuries per anomalistic month (T = k / 1325.55).
constexpr double kPassagesPerCentury = 1325.55;
// Anomalistic months per year of the start formula.
constexpr double kPassagesPerYear = 13.2555;
// The decimal year that belongs to k = 0. It agrees with the mean passage in apsisJde, whose value
// at k = 0, JDE 2451534.6698, falls on 22 December 1999.
constexpr double kApsisEpochYear = 1999.97;
// Lead of the series before the given date, in years (about 60 days).
constexpr double kSeriesLeadYears = 60.0 / 365.0;
// Mean parallax terms of the two tables, arc-seconds.
constexpr double kPerigeeMeanParallaxArcsec = 3629.215;
// About 0.9015 degree, against 1.0081 degrees for the perigee: the smaller parallax belongs to the
// greater distance.
constexpr double kApogeeMeanParallaxArcsec = 3245.251;

// One periodic term: (coefficient + perCentury * T) * sin or cos(d*D + m*M + f*F);
// days for the time corrections, arc-seconds for the parallax.
struct ApsisTerm {
    // The row {-0.0773, +0.00019, 2, -1, 0} stands for (-0.0773 + 0.00019 T) * sin(2D - M), so one
    // century after the epoch its coefficient is -0.07711. A multiplier of 0 drops that argument
    // from the angle.
    double coefficient;
    double perCentury;
    int d;
    int m;
    int f;
};

// Perigee, time correction (sines), days.
constexpr std::array<ApsisTerm, 60> kPerigeeTimeTerms{{
    {-1.6769, +0.00000, 2, 0, 0},
    {+0.4589, +0.00000, 4, 0, 0},
    {-0.1856, +0.00000, 6, 0, 0},
    {+0.0883, +0.00000, 8, 0, 0},
    {-0.0773, +0.00019, 2, -1, 0},
    {+0.0502, -0.00013, 0, 1, 0},
    {-0.0460, +0.00000, 10, 0, 0},
    {+0.0422, -0.00011, 4, -1, 0},
    {-0.0256, +0.00000, 6, -1, 0},
    {+0.0253, +0.00000, 12, 0, 0},
    {+0.0237, +0.00000, 1, 0, 0},
    {+0.0162, +0.00000, 8, -1, 0},
    {-0.0145, +0.00000, 14, 0, 0},
    {+0.0129, +0.00000, 0, 0, 2},
    {-0.0112, +0.00000, 3, 0, 0},
    {-0.0104, +0.00000, 10, -1, 0},
    {+0.0086, +0.00000, 16, 0, 0},
    {+0.0069, +0.00000, 12, -1, 0},
    {+0.0066, +0.00000, 5, 0, 0},
    {-0.0053, +0.00000, 2, 0, 2},
    {-0.0052, +0.00000, 18, 0, 0},
    {-0.0046, +0.00000, 14, -1, 0},
    {-0.0041, +0.00000, 7, 0, 0},
    {+0.0040, +0.00000, 2, 1, 0},
    {+0.0032, +0.00000, 20, 0, 0},
    {-0.0032, +0.00000, 1, 1, 0},
    {+0.0031, +0.00000, 16, -1, 0},
    {-0.0029, +0.00000, 4, 1, 0},
    {+0.0027, +0.00000, 9, 0, 0},
    {+0.0027, +0.00000, 4, 0, 2},
    {-0.0027, +0.00000, 2, -2, 0},
    {+0.0024, +0.00000, 4, -2, 0},
    {-0.0021, +0.00000, 6, -2, 0},
    {-0.0021, +0.00000, 22, 0, 0},
    {-0.0021, +0.00000, 18, -1, 0},
    {+0.0019, +0.00000, 6, 1, 0},
    {-0.0018, +0.00000, 11, 0, 0},
    {-0.0014, +0.00000, 8, 1, 0},
    {-0.0014, +0.00000, 4, 0, -2},
    {-0.0014, +0.00000, 6, 0, 2},
    {+0.0014, +0.00000, 3, 1, 0},
    {-0.0014, +0.00000, 5, 1, 0},
    {+0.0013, +0.00000, 13, 0, 0},
    {+0.0013, +0.00000, 20, -1, 0},
    {+0.0011, +0.00000, 3, 2, 0},
    {-0.0011, +0.00000, 4, -2, 2},
    {-0.0010, +0.00000, 1, 2, 0},
    {-0.0009, +0.00000, 22, -1, 0},
    {-0.0008, +0.00000, 0, 0, 4},
    {+0.0008, +0.00000, 6, 0, -2},
    {+0.0008, +0.00000, 2, 1, -2},
    {+0.0007, +0.00000, 0, 2, 0},
    {+0.0007, +0.00000, 0, -1, 2},
    {+0.0007, +0.00000, 2, 0, 4},
    {-0.0006, +0.00000, 0, -2, 2},
    {-0.0006, +0.00000, 2, 2, -2},
    {+0.0006, +0.00000, 24, 0, 0},
    {+0.0005, +0.00000, 4, 0, -4},
    {+0.0005, +0.00000, 2, 2, 0},
    {-0.0004, +0.00000, 1, -1, 0},
}};

// Apogee, time correction (sines), days.
constexpr std::array<ApsisTerm, 32> kApogeeTimeTerms{{
    {+0.4392, +0.00000, 2, 0, 0},
    {+0.0684, +0.00000, 4, 0, 0},
    {+0.0456, -0.00011, 0, 1, 0},
    {+0.0426, -0.00011, 2, -1, 0},
    {+0.0212, +0.00000, 0, 0, 2},
    {-0.0189, +0.00000, 1, 0, 0},
    {+0.0144, +0.00000, 6, 0, 0},
    {+0.0113, +0.00000, 4, -1, 0},
    {+0.0047, +0.00000, 2, 0, 2},
    {+0.0036, +0.00000, 1, 1, 0},
    {+0.0035, +0.00000, 8, 0, 0},
    {+0.0034, +0.00000, 6, -1, 0},
    {-0.0034, +0.00000, 2, 0, -2},
    {+0.0022, +0.00000, 2, -2, 0},
    {-0.0017, +0.00000, 3, 0, 0},
    {+0.0013, +0.00000, 4, 0, 2},
    {+0.0011, +0.00000, 8, -1, 0},
    {+0.0010, +0.00000, 4, -2, 0},
    {+0.0009, +0.00000, 10, 0, 0},
    {+0.0007, +0.00000, 3, 1, 0},
    {+0.0006, +0.00000, 0, 2, 0},
    {+0.0005, +0.00000, 2, 1, 0},
    {+0.0005, +0.00000, 2, 2, 0},
    {+0.0004, +0.00000, 6, 0, 2},
    {+0.0004, +0.00000, 6, -2, 0},
    {+0.0004, +0.00000, 10, -1, 0},
    {-0.0004, +0.00000, 5, 0, 0},
    {-0.0004, +0.00000, 4, 0, -2},
    {+0.0003, +0.00000, 0, 1, 2},
    {+0.0003, +0.00000, 12, 0, 0},
    {+0.0003, +0.00000, 2, -1, 2},
    {-0.0003, +0.00000, 1, -1, 0},
}};

// Perigee, parallax (cosines), arc-seconds.
constexpr std::array<ApsisTerm, 46> kPerigeeParallaxTerms{{
    {+63.224, +0.0000, 2, 0, 0},
    {-6.990, +0.0000, 4, 0, 0},
    {+2.834, -0.0071, 2, -1, 0},
    {+1.927, +0.0000, 6, 0, 0},
    {-1.263, +0.0000, 1, 0, 0},
    {-0.702, +0.0000, 8, 0, 0},
    {+0.696, -0.0017, 0, 1, 0},
    {-0.690, +0.0000, 0, 0, 2},
    {-0.629, +0.0016, 4, -1, 0},
    {-0.392, +0.0000, 2, 0, -2},
    {+0.297, +0.0000, 10, 0, 0},
    {+0.260, +0.0000, 6, -1, 0},
    {+0.201, +0.0000, 3, 0, 0},
    {-0.161, +0.0000, 2, 1, 0},
    {+0.157, +0.0000, 1, 1, 0},
    {-0.138, +0.0000, 12, 0, 0},
    {-0.127, +0.0000, 8, -1, 0},
    {+0.104, +0.0000, 2, 0, 2},
    {+0.104, +0.0000, 2, -2, 0},
    {-0.079, +0.0000, 5, 0, 0},
    {+0.068, +0.0000, 14, 0, 0},
    {+0.067, +0.0000, 10, -1, 0},
    {+0.054, +0.0000, 4, 1, 0},
    {-0.038, +0.0000, 12, -1, 0},
    {-0.038, +0.0000, 4, -2, 0},
    {+0.037, +0.0000, 7, 0, 0},
    {-0.037, +0.0000, 4, 0, 2},
    {-0.035, +0.0000, 16, 0, 0},
    {-0.030, +0.0000, 3, 1, 0},
    {+0.029, +0.0000, 1, -1, 0},
    {-0.025, +0.0000, 6, 1, 0},
    {+0.023, +0.0000, 0, 2, 0},
    {+0.023, +0.0000, 14, -1, 0},
    {-0.023, +0.0000, 2, 2, 0},
    {+0.022, +0.0000, 6, -2, 0},
    {-0.021, +0.0000, 2, -1, -2},
    {-0.020, +0.0000, 9, 0, 0},
    {+0.019, +0.0000, 18, 0, 0},
    {+0.017, +0.0000, 6, 0, 2},
    {+0.014, +0.0000, 0, -1, 2},
    {-0.014, +0.0000, 16, -1, 0},
    {+0.013, +0.0000, 4, 0, -2},
    {+0.012, +0.0000, 8, 1, 0},
    {+0.011, +0.0000, 11, 0, 0},
    {+0.010, +0.0000, 5, 1, 0},
    {-0.010, +0.0000, 20, 0, 0},
}};

// Apogee, parallax (cosines), arc-seconds.
constexpr std::array<ApsisTerm, 17> kApogeeParallaxTerms{{
    {-9.147, +0.0000, 2, 0, 0},
    {-0.841, +0.0000, 1, 0, 0},
    {+0.697, +0.0000, 0, 0, 2},
    {-0.656, +0.0016, 0, 1, 0},
    {+0.355, +0.0000, 4, 0, 0},
    {+0.159, +0.0000, 2, -1, 0},
    {+0.127, +0.0000, 1, 1, 0},
    {+0.065, +0.0000, 4, -1, 0},
    {+0.052, +0.0000, 6, 0, 0},
    {+0.043, +0.0000, 2, 1, 0},
    {+0.031, +0.0000, 2, 0, 2},
    {-0.023, +0.0000, 2, 0, -2},
    {+0.022, +0.0000, 2, -2, 0},
    {+0.019, +0.0000, 2, 2, 0},
    {-0.016, +0.0000, 0, 2, 0},
    {+0.014, +0.0000, 6, -1, 0},
    {+0.010, +0.0000, 8, 0, 0},
}};

// Every row of the tables given, first and last terms as printed.
static_assert(kPerigeeTimeTerms.front().coefficient == -1.6769 && kPerigeeTimeTerms.back().coefficient == -0.0004);
// A std::array given fewer rows than its size still compiles and fills the rest with zeros. The
// check on back() catches that, since a missing last row would have coefficient 0; surplus rows
// are refused by the compiler anyway. A wrong value in a middle row passes these checks.
static_assert(kApogeeTimeTerms.front().coefficient == +0.4392 && kApogeeTimeTerms.back().coefficient == -0.0003);
static_assert(kPerigeeParallaxTerms.front().coefficient == +63.224
              && kPerigeeParallaxTerms.back().coefficient == -0.010);
static_assert(kApogeeParallaxTerms.front().coefficient == -9.147 && kApogeeParallaxTerms.back().coefficient == +0.010);

// Mean arguments of one passage, radians.
struct ApsisArguments {
    // Julian centuries from the epoch of k = 0. It is kept next to the angles because the sums
    // need it for the perCentury part of each coefficient.
    double t;
    double d;
    double m;
    double f;
};

// One set of polynomials serves both kinds of passage; a fractional k simply lands between two
// perigees. The linear parts are in degrees per unit of k, whereas the higher powers use t in
// centuries, so the two variables must not be exchanged.
ApsisArguments apsisArguments(double k)
{
    const double t = k / kPassagesPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    ApsisArguments a{};
    a.t = t;
    // Moon's mean elongation.
    a.d = Conv(171.9179 + 335.9106046 * k - 0.0100250 * t2 - 0.00001156 * t3 + 0.000000055 * t4);
    // Sun's mean anomaly.
    a.m = Conv(347.3477 + 27.1577721 * k - 0.0008323 * t2 - 0.0000010 * t3);
    // Moon's argument of latitude.
    a.f = Conv(316.6109 + 364.5287911 * k - 0.0125131 * t2 - 0.0000148 * t3);
    return a;
}

// The size is a template parameter so that the 60 perigee rows and the 32 apogee rows go through
// the same loop.
template <std::size_t N>
double sumOfSines(const std::array<ApsisTerm, N>& terms, const ApsisArguments& a)
{
    double sum = 0.0;
    // For k = 0 the first perigee row gives -1.6769 * sin(2 * 171.9179 deg) = +0.467 day, so a
    // single term can move the passage by many hours.
    for (const ApsisTerm& term : terms)
        sum += (term.coefficient + term.perCentury * a.t) * std::sin(term.d * a.d + term.m * a.m + term.f * a.f);
    return sum;
}

// The parallax counterpart of sumOfSines: the same angles, but with cosines and coefficients in
// arc-seconds, so the result is added to a mean parallax and not to a date.
template <std::size_t N>
double sumOfCosines(const std::array<ApsisTerm, N>& terms, const ApsisArguments& a)
{
    double sum = 0.0;
    for (const ApsisTerm& term : terms)
        sum += (term.coefficient + term.perCentury * a.t) * std::cos(term.d * a.d + term.m * a.m + term.f * a.f);
    return sum;
}

}  // namespace

// The comparison has no tolerance: 12.0 is a perigee, while 12.5 and even 12.0001 count as
// apogees. A k that picked up a rounding error would therefore take its corrections from the wrong
// tables.
ApsisKind apsisKind(double k)
{
    return std::floor(k) == k ? ApsisKind::Perigee : ApsisKind::Apogee;
}

// The mean passage advances by 27.55454988 days for each unit of k, and the periodic terms then
// shift it. The result is a Julian date in dynamical time; no delta T is taken off here, so a
// caller that shows universal time has to do it.
double apsisJde(double k)
{
    const double t = k / kPassagesPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    // Mean passage (48.1), 1st edition.
    const double jde0 = 2451534.6698 + 27.55454988 * k - 0.0006886 * t2 - 0.000001098 * t3 + 0.0000000052 * t4;
    const ApsisArguments a = apsisArguments(k);
    // Both tables hold days, so the sum is added to the mean passage without conversion. The
    // perigee corrections are much larger, with a leading term of 1.6769 days against 0.4392 for
    // the apogee.
    const double correction = apsisKind(k) == ApsisKind::Perigee ? sumOfSines(kPerigeeTimeTerms, a)
                                                                 : sumOfSines(kApogeeTimeTerms, a);
    return jde0 + correction;
}

// Uses the same arguments as apsisJde but stays independent of its result: the parallax is
// evaluated from k, not from the corrected time of the passage.
double apsisParallaxArcsec(double k)
{
    const ApsisArguments a = apsisArguments(k);
    // The mean value and the cosine table have to be of the same kind, which is why one test
    // chooses both.
    if (apsisKind(k) == ApsisKind::Perigee)
        return kPerigeeMeanParallaxArcsec + sumOfCosines(kPerigeeParallaxTerms, a);
    return kApogeeMeanParallaxArcsec + sumOfCosines(kApogeeParallaxTerms, a);
}

double distanceFromParallaxKm(double parallaxArcsec)
{
    // Arc-seconds become degrees and then radians, as std::sin expects. This inverts the parallax
    // formula of moonSeries, the arcsine of Earth radius over distance. The parallax must be above
    // 0, since at 0 the divisor vanishes.
    return kEarthRadiusKm / std::sin(Conv(parallaxArcsec / kArcsecPerDegree));
}

ApsisEvent apsisEvent(double k)
{
    return ApsisEvent{k, apsisJde(k), distanceFromParallaxKm(apsisParallaxArcsec(k)), apsisKind(k)};
}

double roundApsisK(double k)
{
    if (k >= 0.0) {
        const double n = std::floor(k);
        return k - n >= kApsisStepK ? n : n + kApsisStepK;
    }
    // A negative k is split by its magnitude, because std::floor on k itself would move away from
    // zero. For k = -10.0, n is 10, the remainder is 0 and the result is -10.
    const double n = std::floor(-k);
    // A remainder below one step is dropped, and a larger one is cut down to exactly one step. In
    // both cases the result is not below k.
    return -k - n < kApsisStepK ? -n : -(n + kApsisStepK);
}

double firstApsisK(double year, double month, double day)
{
    const double start = lunarSeriesYear(year, month, day);
    // Years since the epoch times passages per year give k. A start of 2000.0 gives (2000.0 -
    // 0.1644 - 1999.97) * 13.2555, about -1.78, which is then put on the grid by roundApsisK. The
    // lead makes the series begin before the date asked for.
    return roundApsisK((start - kSeriesLeadYears - kApsisEpochYear) * kPassagesPerYear);
}

ApsisEventTable Distanza(double year, double month, double day)
{
    ApsisEventTable table{};
    double k = firstApsisK(year, month, day);
    // The number of rows is fixed by the table type, not by a closing date, so each call fills the
    // whole table.
    for (ApsisEvent& row : table) {
        row = apsisEvent(k);
        // Only k is carried from row to row; the kind, time and distance are worked out again from
        // it, so an error in one event cannot build up in the next.
        k += kApsisStepK;
    }
    return table;
}

}  // namespace orvo
